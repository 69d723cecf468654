// The compound node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoCompound.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

// Compiles the shared node template for compounds and forwards each typed adder to AddChild, where
// the pointer's type tells the kinds apart. The instantiation needs the child headers included
// above, since the class header only forward-declares those types.
template class TTopoNode<VTopoCompound, TOPO_COMPOUND, VTopoCompSolid, VTopoSolid, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex>;

VTopoCompound::VTopoCompound() = default;

// Defined here because destroying owned children needs their complete types.
VTopoCompound::~VTopoCompound() = default;

void VTopoCompound::AddCompSolid(VTopoCompSolid* compsolid)
{
    AddChild(compsolid);
}

void VTopoCompound::AddSolid(VTopoSolid* solid)
{
    AddChild(solid);
}

void VTopoCompound::AddShell(VTopoShell* shell)
{
    AddChild(shell);
}

void VTopoCompound::AddFace(VTopoFace* face)
{
    AddChild(face);
}

void VTopoCompound::AddWire(VTopoWire* wire)
{
    AddChild(wire);
}

void VTopoCompound::AddEdge(VTopoEdge* edge)
{
    AddChild(edge);
}

void VTopoCompound::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
