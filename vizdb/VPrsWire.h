// A wire shape: its edges, then vertices that lie outside them.
#pragma once

#include "vizdb/TPrsNode.h"

namespace Ostrel {

class VPrsEdge;
class VPrsVertex;

class VPrsWire : public TPrsNode<VPrsWire, PRS_WIRE, VPrsEdge, VPrsVertex> {
public:
    VPrsWire();
    ~VPrsWire() override;

    // Each adder takes ownership and appends to the end of its list; null is ignored.
    void AddEdge(VPrsEdge* edge);
    void AddVertex(VPrsVertex* vertex);
};

}  // namespace Ostrel
