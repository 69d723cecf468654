// The shell node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoShell.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

template class TTopoNode<VTopoShell, TOPO_SHELL, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex>;

VTopoShell::VTopoShell() = default;

VTopoShell::~VTopoShell() = default;

void VTopoShell::AddFace(VTopoFace* face)
{
    AddChild(face);
}

void VTopoShell::AddWire(VTopoWire* wire)
{
    AddChild(wire);
}

void VTopoShell::AddEdge(VTopoEdge* edge)
{
    AddChild(edge);
}

void VTopoShell::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
