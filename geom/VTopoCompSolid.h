// A compsolid node: solids sharing faces, then whatever lies outside them. Made only inside VelGeom,
// so it has no adders.
#pragma once

#include "geom/TTopoNode.h"

namespace Ostrel {

class VTopoCompSolid;
class VTopoSolid;
class VTopoShell;
class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoCompSolid : public TTopoNode<VTopoCompSolid, TOPO_COMPSOLID, VTopoSolid, VTopoShell, VTopoFace, VTopoWire, VTopoEdge, VTopoVertex> {
public:
    VTopoCompSolid();
    ~VTopoCompSolid() override;
};

}  // namespace Ostrel
