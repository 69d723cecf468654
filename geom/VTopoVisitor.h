// Visitor of the shape tree: a node hands each of its direct children to the overload of the child's kind.
// Header-only, so visitors can be written in libraries that do not link VelGeom.
#pragma once

namespace Ostrel {

class VTopoVertex;
class VTopoEdge;
class VTopoWire;
class VTopoFace;
class VTopoShell;
class VTopoSolid;
class VTopoCompSolid;
class VTopoCompound;

class VTopoVisitor {
public:
    virtual ~VTopoVisitor() = 0;

    // Returning false stops the walk of the current child list; the next list is still visited.
    virtual bool OnVisit(VTopoVertex*) { return false; }
    virtual bool OnVisit(VTopoEdge*) { return false; }
    virtual bool OnVisit(VTopoWire*) { return false; }
    virtual bool OnVisit(VTopoFace*) { return false; }
    virtual bool OnVisit(VTopoShell*) { return false; }
    virtual bool OnVisit(VTopoSolid*) { return false; }
    virtual bool OnVisit(VTopoCompSolid*) { return false; }
    virtual bool OnVisit(VTopoCompound*) { return false; }
};

inline VTopoVisitor::~VTopoVisitor() {}

}  // namespace Ostrel
