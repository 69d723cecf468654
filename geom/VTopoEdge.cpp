// Building and visiting the children of a edge node.

#include "geom/VTopoEdge.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoEdge::VTopoEdge() = default;

VTopoEdge::~VTopoEdge()
{
    Clear();
}

void VTopoEdge::Visit(VTopoVisitor* visitor)
{
    m_vertices.Visit(visitor);
}

void VTopoEdge::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoEdge::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoEdge::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_vertices, TOPO_SHAPE, true);
    return true;
}

bool VTopoEdge::doBuildFace()
{
    return true;
}

void VTopoEdge::Clear()
{
    m_vertices.Clear();
}

}  // namespace Ostrel
