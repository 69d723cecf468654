// The face node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoFace.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"

namespace Ostrel {

template class TTopoNode<VTopoFace, TOPO_FACE, VTopoWire, VTopoEdge, VTopoVertex>;

VTopoFace::VTopoFace() = default;

VTopoFace::~VTopoFace() = default;

void VTopoFace::AddWire(VTopoWire* wire)
{
    AddChild(wire);
}

void VTopoFace::AddEdge(VTopoEdge* edge)
{
    AddChild(edge);
}

void VTopoFace::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
