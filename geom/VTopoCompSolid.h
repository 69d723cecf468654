// A compsolid node: solids sharing faces, then whatever lies outside them. Made only inside VelGeom.
// Children are built from the wrapped kernel shape by Build and owned by this node.
#pragma once

#include "geom/VTopoChildList.h"
#include "geom/VTopoShape.h"

namespace Ostrel {

class VTopoSolid;
class VTopoShell;
class VTopoFace;
class VTopoWire;
class VTopoEdge;
class VTopoVertex;

class VTopoCompSolid : public VTopoShape {
public:
    static constexpr TopoShapeType NodeKind = TOPO_COMPSOLID;

    VTopoCompSolid();
    ~VTopoCompSolid() override;

    void Visit(VTopoVisitor* visitor) override;
    void SelfVisit(VTopoVisitor* visitor) override;

protected:
    bool doBuild() override;
    bool doBuildFace() override;
    void Clear() override;

private:
    VTopoChildList<VTopoSolid> m_solids;
    VTopoChildList<VTopoShell> m_shells;
    VTopoChildList<VTopoFace> m_faces;
    VTopoChildList<VTopoWire> m_wires;
    VTopoChildList<VTopoEdge> m_edges;
    VTopoChildList<VTopoVertex> m_vertices;
};

}  // namespace Ostrel
