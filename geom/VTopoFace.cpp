// Building and visiting the children of a face node.

#include "geom/VTopoFace.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoFace::VTopoFace() = default;

VTopoFace::~VTopoFace()
{
    Clear();
}

void VTopoFace::Visit(VTopoVisitor* visitor)
{
    m_wires.Visit(visitor);
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoFace::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoFace::AddWire(VTopoWire* wire)
{
    m_wires.Add(wire, this);
}

void VTopoFace::AddEdge(VTopoEdge* edge)
{
    m_edges.Add(edge, this);
}

void VTopoFace::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoFace::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_wires, TOPO_SHAPE, true);
    ExploreChildren(m_edges, TOPO_WIRE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoFace::doBuildFace()
{
    return true;
}

void VTopoFace::Clear()
{
    m_wires.Clear();
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
