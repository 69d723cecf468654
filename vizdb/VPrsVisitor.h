// Visitor of presentation shapes: a shape hands each of its direct children to the overload of the
// child's kind. Header-only.
#pragma once

namespace Ostrel {

class VPrsImage;
class VPrsVertex;
class VPrsEdge;
class VPrsWire;
class VPrsFace;
class VPrsShell;
class VPrsSolid;
class VPrsCompSolid;
class VPrsCompound;

class VPrsVisitor {
public:
    virtual ~VPrsVisitor() = 0;

    // Returning false stops the walk of the current child list; the next list is still visited.
    virtual bool OnVisit(VPrsImage*) { return false; }
    virtual bool OnVisit(VPrsVertex*) { return false; }
    virtual bool OnVisit(VPrsEdge*) { return false; }
    virtual bool OnVisit(VPrsWire*) { return false; }
    virtual bool OnVisit(VPrsFace*) { return false; }
    virtual bool OnVisit(VPrsShell*) { return false; }
    virtual bool OnVisit(VPrsSolid*) { return false; }
    virtual bool OnVisit(VPrsCompSolid*) { return false; }
    virtual bool OnVisit(VPrsCompound*) { return false; }
};

inline VPrsVisitor::~VPrsVisitor() {}

}  // namespace Ostrel
