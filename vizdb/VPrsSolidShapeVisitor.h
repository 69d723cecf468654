// Gathers every face below a shape (through compounds, compsolids, solids and shells), in tree order,
// for drawing them together.
#pragma once

#include <list>

#include "vizdb/VPrsVisitor.h"

namespace Ostrel {

class VPrsShape;

class VPrsSolidShapeVisitor : public VPrsVisitor {
public:
    VPrsSolidShapeVisitor() = default;

    // The shape itself and everything below it; a face given directly is listed too.
    void Collect(VPrsShape* shape);

    bool OnVisit(VPrsFace* face) override;
    bool OnVisit(VPrsShell* shell) override;
    bool OnVisit(VPrsSolid* solid) override;
    bool OnVisit(VPrsCompSolid* compsolid) override;
    bool OnVisit(VPrsCompound* compound) override;
    // Wires, edges and vertices hold no faces; answering true lets the walk go on.
    bool OnVisit(VPrsWire*) override { return true; }
    bool OnVisit(VPrsEdge*) override { return true; }
    bool OnVisit(VPrsVertex*) override { return true; }

    std::list<VPrsFace*>& GetFaces() { return m_faces; }

private:
    std::list<VPrsFace*> m_faces;
};

}  // namespace Ostrel
