// The solid node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoSolid.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

// Compiles the TTopoNode members for solids in this source, where the template bodies and the
// complete child classes are included; the adders pass their argument straight to AddChild.
template class TTopoNode<VTopoSolid, TOPO_SOLID, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex>;

VTopoSolid::VTopoSolid() = default;

// Defined here because the header only forward-declares the child classes.
VTopoSolid::~VTopoSolid() = default;

void VTopoSolid::AddShell(VTopoShell* shell)
{
    AddChild(shell);
}

void VTopoSolid::AddFace(VTopoFace* face)
{
    AddChild(face);
}

void VTopoSolid::AddWire(VTopoWire* wire)
{
    AddChild(wire);
}

void VTopoSolid::AddEdge(VTopoEdge* edge)
{
    AddChild(edge);
}

void VTopoSolid::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
