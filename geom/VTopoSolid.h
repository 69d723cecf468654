// A solid node: its shells, then faces, wires, edges and vertices that lie outside them.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoSolid;
class VTopoShell;
class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoSolid : public TTopoNode<VTopoSolid, TOPO_SOLID, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex> {
public:
    VTopoSolid();
    ~VTopoSolid() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddShell(VTopoShell* shell);
    void AddFace(VTopoFace* face);
    void AddWire(VTopoWire* wire);
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
