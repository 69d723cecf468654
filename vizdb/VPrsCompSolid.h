// A compsolid shape: its solids, then shells, faces, wires, edges and vertices that lie outside them.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsSolid;
class VPrsShell;
class VPrsFace;
class VPrsWire;
class VPrsEdge;
class VPrsVertex;

class VPrsCompSolid
    : public TPrsNode<VPrsCompSolid, PRS_COMPSOLID, VPrsSolid, VPrsShell, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex> {
public:
    VPrsCompSolid();
    ~VPrsCompSolid() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddSolid(VPrsSolid* solid);
    void AddShell(VPrsShell* shell);
    void AddFace(VPrsFace* face);
    void AddWire(VPrsWire* wire);
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);
};

}  // namespace Ostrel
