// A shell shape: its faces, then wires, edges and vertices that lie outside them.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsFace;
class VPrsWire;
class VPrsEdge;
class VPrsVertex;

class VPrsShell : public TPrsNode<VPrsShell, PRS_SHELL, VPrsFace, VPrsWire, VPrsEdge, VPrsVertex> {
public:
    VPrsShell();
    ~VPrsShell() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddFace(VPrsFace* face);
    void AddWire(VPrsWire* wire);
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);
};

}  // namespace Ostrel
