// A face node: its wires, then edges and vertices that lie outside them.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoFace : public TTopoNode<VTopoFace, TOPO_FACE, VTopoWire, VTopoEdge, VTopoVertex> {
public:
    VTopoFace();
    ~VTopoFace() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddWire(VTopoWire* wire);
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
