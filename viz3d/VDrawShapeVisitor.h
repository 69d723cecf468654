// Walks a presentation shape and draws it into a frame: transparent shapes are set aside for the
// transparent pass, solids in outline mode become a yellow outline, the rest goes to the frame's
// shape drawer.
#pragma once

#include "vizdb/VPrsVisitor.h"

namespace Ostrel {

class VPrsShape;
class VRenderContext;

class VDrawShapeVisitor : public VPrsVisitor {
public:
    explicit VDrawShapeVisitor(VRenderContext& context) : m_context(&context) {}

    bool OnVisit(VPrsImage* image) override;
    bool OnVisit(VPrsVertex* vertex) override;
    bool OnVisit(VPrsEdge* edge) override;
    bool OnVisit(VPrsWire* wire) override;
    bool OnVisit(VPrsFace* face) override;
    bool OnVisit(VPrsShell* shell) override;
    bool OnVisit(VPrsSolid* solid) override;
    bool OnVisit(VPrsCompSolid* compsolid) override;
    bool OnVisit(VPrsCompound* compound) override;

private:
    // True when the shape went to the context's transparent list.
    bool SetAside(VPrsShape* shape);
    void VisitChildren(VPrsShape* shape);

    VRenderContext* m_context;
};

}  // namespace Ostrel
