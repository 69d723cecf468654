// Building and visiting the children of a wire node.

#include "geom/VTopoWire.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoWire::VTopoWire() = default;

VTopoWire::~VTopoWire()
{
    Clear();
}

void VTopoWire::Visit(VTopoVisitor* visitor)
{
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoWire::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoWire::AddEdge(VTopoEdge* edge)
{
    m_edges.Add(edge, this);
}

void VTopoWire::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoWire::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_edges, TOPO_SHAPE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoWire::doBuildFace()
{
    return true;
}

void VTopoWire::Clear()
{
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
