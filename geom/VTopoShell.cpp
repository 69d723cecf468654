// Building and visiting the children of a shell node.

#include "geom/VTopoShell.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoShell::VTopoShell() = default;

VTopoShell::~VTopoShell()
{
    Clear();
}

void VTopoShell::Visit(VTopoVisitor* visitor)
{
    m_faces.Visit(visitor);
    m_wires.Visit(visitor);
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoShell::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoShell::AddFace(VTopoFace* face)
{
    m_faces.Add(face, this);
}

void VTopoShell::AddWire(VTopoWire* wire)
{
    m_wires.Add(wire, this);
}

void VTopoShell::AddEdge(VTopoEdge* edge)
{
    m_edges.Add(edge, this);
}

void VTopoShell::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoShell::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_faces, TOPO_SHAPE, true);
    ExploreChildren(m_wires, TOPO_FACE, true);
    ExploreChildren(m_edges, TOPO_WIRE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoShell::doBuildFace()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_faces, TOPO_SHAPE, false);
    return true;
}

void VTopoShell::Clear()
{
    m_faces.Clear();
    m_wires.Clear();
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
