// A shell node: its faces, then wires, edges and vertices that lie outside them.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoShell;
class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoShell : public TTopoNode<VTopoShell, TOPO_SHELL, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex> {
public:
    VTopoShell();
    ~VTopoShell() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddFace(VTopoFace* face);
    void AddWire(VTopoWire* wire);
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
