// Removes from a map the pairs of the nodes it visits and of everything below them.
#pragma once

#include "geom/VTopoVisitor.h"

namespace Ostrel {

class VTopoVizBimapDB;

class DeleteTopoShapeVisitor : public VTopoVisitor {
public:
    explicit DeleteTopoShapeVisitor(VTopoVizBimapDB& map) : m_map(&map) {}

    // Children first, then the node's own pair; always true, so every child is reached.
    bool OnVisit(VTopoVertex* node) override;
    bool OnVisit(VTopoEdge* node) override;
    bool OnVisit(VTopoWire* node) override;
    bool OnVisit(VTopoFace* node) override;
    bool OnVisit(VTopoShell* node) override;
    bool OnVisit(VTopoSolid* node) override;
    bool OnVisit(VTopoCompSolid* node) override;
    bool OnVisit(VTopoCompound* node) override;

private:
    bool Remove(VTopoShape* node, bool withChildren);

    VTopoVizBimapDB* m_map;
};

}  // namespace Ostrel
