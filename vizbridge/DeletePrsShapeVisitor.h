// Removes from a map the pairs of the presentation shapes it visits and of everything below them.
#pragma once

#include "vizdb/VPrsVisitor.h"

namespace Ostrel {

class VPrsShape;
class VTopoVizBimapDB;

class DeletePrsShapeVisitor : public VPrsVisitor {
public:
    explicit DeletePrsShapeVisitor(VTopoVizBimapDB& map) : m_map(&map) {}

    // Children first, then the shape's own pair; always true. Images keep the default: they are
    // never converted from topology.
    bool OnVisit(VPrsVertex* shape) override;
    bool OnVisit(VPrsEdge* shape) override;
    bool OnVisit(VPrsWire* shape) override;
    bool OnVisit(VPrsFace* shape) override;
    bool OnVisit(VPrsShell* shape) override;
    bool OnVisit(VPrsSolid* shape) override;
    bool OnVisit(VPrsCompSolid* shape) override;
    bool OnVisit(VPrsCompound* shape) override;

private:
    bool Remove(VPrsShape* shape);

    VTopoVizBimapDB* m_map;
};

}  // namespace Ostrel
