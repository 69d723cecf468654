// A compound node: any mix of shapes, listed by kind from compsolids down to lone vertices.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoCompound;
class VTopoCompSolid;
class VTopoSolid;
class VTopoShell;
class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoCompound : public TTopoNode<VTopoCompound, TOPO_COMPOUND, VTopoCompSolid, VTopoSolid, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex> {
public:
    VTopoCompound();
    ~VTopoCompound() override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list; the child's
    // parent is set only if it has none.
    void AddCompSolid(VTopoCompSolid* compsolid);
    void AddSolid(VTopoSolid* solid);
    void AddShell(VTopoShell* shell);
    void AddFace(VTopoFace* face);
    void AddWire(VTopoWire* wire);
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);
};

}  // namespace Ostrel
