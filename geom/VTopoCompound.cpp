// Building and visiting the children of a compound node.

#include "geom/VTopoCompound.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoCompound::VTopoCompound() = default;

VTopoCompound::~VTopoCompound()
{
    Clear();
}

void VTopoCompound::Visit(VTopoVisitor* visitor)
{
    m_compsolids.Visit(visitor);
    m_solids.Visit(visitor);
    m_shells.Visit(visitor);
    m_faces.Visit(visitor);
    m_wires.Visit(visitor);
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoCompound::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

void VTopoCompound::AddCompSolid(VTopoCompSolid* compsolid)
{
    m_compsolids.Add(compsolid, this);
}

void VTopoCompound::AddSolid(VTopoSolid* solid)
{
    m_solids.Add(solid, this);
}

void VTopoCompound::AddShell(VTopoShell* shell)
{
    m_shells.Add(shell, this);
}

void VTopoCompound::AddFace(VTopoFace* face)
{
    m_faces.Add(face, this);
}

void VTopoCompound::AddWire(VTopoWire* wire)
{
    m_wires.Add(wire, this);
}

void VTopoCompound::AddEdge(VTopoEdge* edge)
{
    m_edges.Add(edge, this);
}

void VTopoCompound::AddVertex(VTopoVertex* vertex)
{
    m_vertices.Add(vertex, this);
}

bool VTopoCompound::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_compsolids, TOPO_SHAPE, true);
    ExploreChildren(m_solids, TOPO_COMPSOLID, true);
    ExploreChildren(m_shells, TOPO_SOLID, true);
    ExploreChildren(m_faces, TOPO_SHELL, true);
    ExploreChildren(m_wires, TOPO_FACE, true);
    ExploreChildren(m_edges, TOPO_WIRE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoCompound::doBuildFace()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_faces, TOPO_SHAPE, false);
    return true;
}

void VTopoCompound::Clear()
{
    m_compsolids.Clear();
    m_solids.Clear();
    m_shells.Clear();
    m_faces.Clear();
    m_wires.Clear();
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
