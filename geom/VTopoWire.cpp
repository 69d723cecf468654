// The wire node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoWire.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

template class TTopoNode<VTopoWire, TOPO_WIRE, VTopoEdge, VTopoVertex>;

VTopoWire::VTopoWire() = default;

VTopoWire::~VTopoWire() = default;

void VTopoWire::AddEdge(VTopoEdge* edge)
{
    AddChild(edge);
}

void VTopoWire::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
