// The edge node: its building and visiting compiled from TTopoNode, and its adders.

#include "geom/VTopoEdge.h"

#include "geom/TTopoNodeImpl.h"
#include "geom/VTopoVertex.h"

namespace Ostrel {

template class TTopoNode<VTopoEdge, TOPO_EDGE, VTopoVertex>;

VTopoEdge::VTopoEdge() = default;

VTopoEdge::~VTopoEdge() = default;

void VTopoEdge::AddVertex(VTopoVertex* vertex)
{
    AddChild(vertex);
}

}  // namespace Ostrel
