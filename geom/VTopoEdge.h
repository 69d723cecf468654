// An edge node: its vertices.
// Children are built from the wrapped kernel shape by Build and owned by this node.
#pragma once

#include "geom/VTopoChildList.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

class VTopoVertex;

class VTopoEdge : public VTopoShape {
public:
    static constexpr TopoShapeType NodeKind = TOPO_EDGE;

    VTopoEdge();
    ~VTopoEdge() override;

    void Visit(VTopoVisitor* visitor) override;
    void SelfVisit(VTopoVisitor* visitor) override;

    // Each adder ignores null, takes ownership and appends the child to the end of its list.
    void AddVertex(VTopoVertex* vertex);

protected:
    bool doBuild() override;
    bool doBuildFace() override;
    void Clear() override;

private:
    VTopoChildList<VTopoVertex> m_vertices;
};

}  // namespace Ostrel
