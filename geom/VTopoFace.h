// A face node: its wires, then edges and vertices that lie outside them.
// Children are built from the wrapped kernel shape by Build and owned by this node.
#pragma once

#include "geom/VTopoChildList.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoFace : public VTopoShape {
public:
    static constexpr TopoShapeType NodeKind = TOPO_FACE;

    VTopoFace();
    ~VTopoFace() override;

    void Visit(VTopoVisitor* visitor) override;
    void SelfVisit(VTopoVisitor* visitor) override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list.
    void AddWire(VTopoWire* wire);
    void AddEdge(VTopoEdge* edge);
    void AddVertex(VTopoVertex* vertex);

protected:
    bool doBuild() override;
    bool doBuildFace() override;
    void Clear() override;

private:
    VTopoChildList<VTopoWire> m_wires;
    VTopoChildList<VTopoEdge> m_edges;
    VTopoChildList<VTopoVertex> m_vertices;
};

}  // namespace Ostrel
