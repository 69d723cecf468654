// A solid shape: its shells, then faces, wires, edges and vertices that lie outside them.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsShell;
class VPrsFace;
class VPrsWire;
class VPrsEdge;
class VPrsVertex;

class VPrsSolid : public TPrsNode<VPrsSolid, PRS_SOLID, VPrsShell, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex> {
public:
    VPrsSolid();
    ~VPrsSolid() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddShell(VPrsShell* shell);
    void AddFace(VPrsFace* face);
    void AddWire(VPrsWire* wire);
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);
};

}  // namespace Ostrel
