// A compound shape: any mix of shapes, listed by kind from compsolids down to lone vertices.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsCompSolid;
class VPrsSolid;
class VPrsShell;
class VPrsFace;
class VPrsWire;
class VPrsEdge;
class VPrsVertex;

class VPrsCompound : public TPrsNode<VPrsCompound, PRS_COMPOUND, VPrsCompSolid, VPrsSolid, VPrsShell, VPrsFace,
                                     VPrsWire, VPrsEdge, VPrsVertex> {
public:
    VPrsCompound();
    ~VPrsCompound() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddCompSolid(VPrsCompSolid* compsolid);
    void AddSolid(VPrsSolid* solid);
    void AddShell(VPrsShell* shell);
    void AddFace(VPrsFace* face);
    void AddWire(VPrsWire* wire);
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);
};

}  // namespace Ostrel
