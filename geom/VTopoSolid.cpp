// Building and visiting the children of a solid node.

#include "geom/VTopoSolid.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoSolid::VTopoSolid() = default;

VTopoSolid::~VTopoSolid()
{
    Clear();
}

void VTopoSolid::Visit(VTopoVisitor* visitor)
{
    m_shells.Visit(visitor);
    m_faces.Visit(visitor);
    m_wires.Visit(visitor);
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoSolid::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoSolid::AddShell(VTopoShell* shell)
{
    m_shells.Add(shell, this);
}

void VTopoSolid::AddFace(VTopoFace* face)
{
    m_faces.Add(face, this);
}

void VTopoSolid::AddWire(VTopoWire* wire)
{
    m_wires.Add(wire, this);
}

void VTopoSolid::AddEdge(VTopoEdge* edge)
{
    m_edges.Add(edge, this);
}

void VTopoSolid::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoSolid::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_shells, TOPO_SHAPE, true);
    ExploreChildren(m_faces, TOPO_SHELL, true);
    ExploreChildren(m_wires, TOPO_FACE, true);
    ExploreChildren(m_edges, TOPO_WIRE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoSolid::doBuildFace()
{
    if (GetShapeType() != NodeKind)
        return false;
    // Only faces outside the solid's shells: a closed solid gives none.
    ExploreChildren(m_faces, TOPO_SHELL, false);
    return true;
}

void VTopoSolid::Clear()
{
    m_shells.Clear();
    m_faces.Clear();
    m_wires.Clear();
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
