/*
 * Draws a list of topology shapes by giving them to a stable shape and sending a drawing visitor
 * through it.
 */
#include "designdata/VmTopoNode.h"

#include "geom/VTopoShape.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "vizbridge/VStableShape.h"

namespace Ostrel {

VmTopoNode::VmTopoNode() : m_shape(std::make_unique<VStableShape>()) {}

VmTopoNode::VmTopoNode(VTopoShape* shape) : VmTopoNode(std::list<VTopoShape*>{shape}) {}

VmTopoNode::VmTopoNode(const std::list<VTopoShape*>& shapes)
    : m_topology(shapes), m_shape(std::make_unique<VStableShape>())
{
    // The shapes go in first because the bounding box on the next line is taken from the stable
    // shape.
    m_shape->SetTopoShape(m_topology);
    SetBBox(m_shape->GetBBox());
}

VmTopoNode::~VmTopoNode()
{
    m_shape.reset();
    for (VTopoShape* shape : m_topology)
        delete shape;
}

void VmTopoNode::doRender(VRenderContext& context)
{
    VDrawShapeVisitor visitor(context);
    m_shape->Visit(&visitor);
}

}  // namespace Ostrel
