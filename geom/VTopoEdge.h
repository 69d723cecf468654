// An edge node: its vertices.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoEdge;
class VTopoVertex;

class VTopoEdge : public TTopoNode<VTopoEdge, TOPO_EDGE, VTopoVertex> {
public:
    VTopoEdge();
    ~VTopoEdge() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
