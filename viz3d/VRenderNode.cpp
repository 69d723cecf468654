/*
 * Nodes are drawn and picked by one pattern: compose the node's transform into the context, call
 * the doRender or doSelect hook, then put the context back, so the next sibling starts from the
 * parent's transform. For shapes both hooks pass a visitor to the shape's SelfVisit, which leads
 * it through the drawing or picking.
 */
#include "viz3d/VRenderNode.h"

#include <GL/glew.h>

#include "viz3d/RenderModeFlags.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectShapeVisitor.h"
#include "viz3d/VShapeDrawer.h"
#include "vizdb/VPrsShape.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

int VRenderNode::Select(VSelectContext&)
{
    return 0;
}

void VInstanceItem::Render(VRenderContext& context)
{
    // Read before SetInstance changes the current instance, because the closing call restores
    // instance and status as a pair.
    const VItemStatus* previousStatus = context.GetInstanceStatus();
    VInstanceItem* previous = context.SetInstance(this);
    glPushMatrix();
    VMath::Matrix4 world;
    context.MultMatrix(GetTransform().transpose(), true, &world);
    doRender(context);
    context.WorldMatrix(world);
    glPopMatrix();
    context.SetInstance(previous, previousStatus);
}

int VInstanceItem::Select(VSelectContext& context)
{
    const VMath::Matrix4 world = context.WorldMatrix();
    context.WorldMatrix(world * GetTransform());
    // With an enclosing shift of 10 in x and a node shift of 5, a box spanning 0 to 1 is tested at
    // 15 to 16.
    VMath::AxisAlignedBox box = GetBBox();
    box.transformAffine(context.WorldMatrix());
    const int count = context.OnTestBBox(box).first ? doSelect(context) : 0;
    context.WorldMatrix(world);
    return count;
}

void VShapeInstance::SetRenderItem(VPrsShape* shape)
{
    m_shape = shape;
    // A null shape leaves the earlier box and scale in place.
    if (shape) {
        SetBBox(shape->GetBBox());
        Scale(VMath::Vector3(1.0, 1.0, 1.0));
    }
}

void VShapeInstance::doRender(VRenderContext& context)
{
    // Box mode is decided before the null check, so a node without a shape still shows its box.
    if (context.GetRenderMode() & RENDER_MODE_BBOX) {
        context.Drawer().DrawBBox(GetBBox(), context);
        return;
    }
    if (!m_shape)
        return;
    // The node's colour is its own: the layer's face colour is put back for the nodes after it.
    const VMath::ColourValue face = context.Style().GetFaceColor();
    context.Style().SetFaceColor(IsSelected() ? VRenderStyle::SelectedFaceColor : GetFaceColor());
    VDrawShapeVisitor visitor(context);
    m_shape->SelfVisit(&visitor);
    context.Style().SetFaceColor(face);
}

int VShapeInstance::doSelect(VSelectContext& context)
{
    if (!m_shape)
        return 0;
    VSelectShapeVisitor visitor(context);
    m_shape->SelfVisit(&visitor);
    return visitor.GetCount();
}

VShapeOwnerItem::~VShapeOwnerItem()
{
    delete m_shape;
}

}  // namespace Ostrel
