// Building and visiting the children of a compsolid node.

#include "geom/VTopoCompSolid.h"

#include "geom/VTopoExplore.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

VTopoCompSolid::VTopoCompSolid() = default;

VTopoCompSolid::~VTopoCompSolid()
{
    Clear();
}

void VTopoCompSolid::Visit(VTopoVisitor* visitor)
{
    m_solids.Visit(visitor);
    m_shells.Visit(visitor);
    m_faces.Visit(visitor);
    m_wires.Visit(visitor);
    m_edges.Visit(visitor);
    m_vertices.Visit(visitor);
}

void VTopoCompSolid::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

bool VTopoCompSolid::doBuild()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_solids, TOPO_SHAPE, true);
    ExploreChildren(m_shells, TOPO_SOLID, true);
    ExploreChildren(m_faces, TOPO_SHELL, true);
    ExploreChildren(m_wires, TOPO_FACE, true);
    ExploreChildren(m_edges, TOPO_WIRE, true);
    ExploreChildren(m_vertices, TOPO_EDGE, true);
    return true;
}

bool VTopoCompSolid::doBuildFace()
{
    if (GetShapeType() != NodeKind)
        return false;
    ExploreChildren(m_faces, TOPO_SHAPE, false);
    return true;
}

void VTopoCompSolid::Clear()
{
    m_solids.Clear();
    m_shells.Clear();
    m_faces.Clear();
    m_wires.Clear();
    m_edges.Clear();
    m_vertices.Clear();
}

}  // namespace Ostrel
