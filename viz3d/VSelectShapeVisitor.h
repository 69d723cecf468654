// Picks the parts of a presentation shape: a shape whose box the ray misses is skipped, one below the
// filter's level is opened and its children tried, one at or above it becomes a VSelectedShape of the
// select context. VHitTestShapeVisitor records the hits by distance instead.
#pragma once

#include <map>
#include <utility>

#include "vizdb/VPrsVisitor.h"

namespace Ostrel {

class VPrsShape;
class VSelectContext;

class VSelectShapeVisitor : public VPrsVisitor {
public:
    explicit VSelectShapeVisitor(VSelectContext& context) : m_context(&context) {}

    bool OnVisit(VPrsImage* image) override;
    bool OnVisit(VPrsVertex* vertex) override;
    bool OnVisit(VPrsEdge* edge) override;
    bool OnVisit(VPrsWire* wire) override;
    bool OnVisit(VPrsFace* face) override;
    bool OnVisit(VPrsShell* shell) override;
    bool OnVisit(VPrsSolid* solid) override;
    bool OnVisit(VPrsCompSolid* compsolid) override;
    bool OnVisit(VPrsCompound* compound) override;

    virtual void SelectShape(VPrsShape* shape, const std::pair<bool, double>& hit);

    // The shapes picked, those of opened shapes included.
    int GetCount() const { return m_count; }

protected:
    // Tries the children of a shape below the filter's level.
    virtual void OpenShape(VPrsShape* shape);
    void Pick(VPrsShape* shape, unsigned level);

    VSelectContext* m_context;
    int m_count = 0;
};

class VHitTestShapeVisitor : public VSelectShapeVisitor {
public:
    using HitMap = std::map<double, VPrsShape*>;

    explicit VHitTestShapeVisitor(VSelectContext& context) : VSelectShapeVisitor(context) {}

    // Records the shape under its distance; a later hit at the same distance replaces it.
    void SelectShape(VPrsShape* shape, const std::pair<bool, double>& hit) override;
    // The nearest hit, or the map's end.
    HitMap::const_iterator GetSelectedShape() const { return m_hits.begin(); }
    HitMap::const_iterator End() const { return m_hits.end(); }

protected:
    // Opened shapes' children are recorded in this visitor's map too.
    void OpenShape(VPrsShape* shape) override;

private:
    HitMap m_hits;
};

}  // namespace Ostrel
