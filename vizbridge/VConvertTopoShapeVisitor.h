// Converts the first topology node it is handed into a presentation tree of the same structure,
// tessellating faces and sampling edges, and records every pair in a map.
#pragma once

#include "geom/VTopoVisitor.h"

namespace Ostrel {

class VTopoShape;
class VTopoFace;
class VTopoEdge;
class VPrsShape;
class VPrsFace;
class VPrsEdge;
class VTopoVizDB;

class VConvertTopoShapeVisitor : public VTopoVisitor {
public:
    explicit VConvertTopoShapeVisitor(VTopoVizDB& map) : m_map(&map) {}

    // Each makes the presentation shape of the node's kind with its whole subtree; false once a
    // result exists, or when a face or edge cannot be tessellated (no result then).
    bool OnVisit(VTopoVertex* node) override;
    bool OnVisit(VTopoEdge* node) override;
    bool OnVisit(VTopoWire* node) override;
    bool OnVisit(VTopoFace* node) override;
    bool OnVisit(VTopoShell* node) override;
    bool OnVisit(VTopoSolid* node) override;
    bool OnVisit(VTopoCompSolid* node) override;
    bool OnVisit(VTopoCompound* node) override;

    // The converted tree, owned by whoever takes it; null until a conversion succeeded.
    VPrsShape* GetPrsShape() const { return m_result; }
    VTopoVizDB* GetTopoVizDB() const { return m_map; }

    // The face's mesh (points, triangles, normals) or the edge's polyline; false when the kernel
    // gives none.
    static bool GetFaceData(VPrsFace* face, VTopoFace* node);
    static bool GetEdgeData(VPrsEdge* edge, VTopoEdge* node);

protected:
    // The pair is recorded; the top shape also becomes the result. Boxes come from the shapes' own
    // meshes, polylines and points, merged upwards: a kernel box for each of a large tree's nodes
    // would cost about a sixth of the whole conversion.
    void BindTopLevel(VTopoShape* node, VPrsShape* shape);
    void BindChildLevel(VTopoShape* node, VPrsShape* shape);

private:
    template <class Prs, class Topo>
    bool ConvertTop(Topo* node);

    VPrsShape* m_result = nullptr;
    VTopoVizDB* m_map;
};

}  // namespace Ostrel
