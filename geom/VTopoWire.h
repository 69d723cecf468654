// A wire node: its edges, then vertices that lie outside them.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoWire : public TTopoNode<VTopoWire, TOPO_WIRE, VTopoEdge, VTopoVertex> {
public:
    VTopoWire();
    ~VTopoWire() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
