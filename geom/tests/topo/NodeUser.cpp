// Built without kernel headers and without VelGeom: only virtual calls and inline members are used.

#include "NodeUser.h"

#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "geom/VTopoVisitor.h"

namespace {

class CountingVisitor : public Ostrel::VTopoVisitor {
public:
    int count = 0;
    bool OnVisit(Ostrel::VTopoVertex*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoEdge*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoWire*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoFace* face) override
    {
        // The kind's own header is usable too: a face's children are counted through its own Visit.
        CountingVisitor inner;
        face->Visit(&inner);
        return ++count + inner.count > 0;
    }
    bool OnVisit(Ostrel::VTopoShell*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoSolid*) override { return ++count > 0; }
};

}  // namespace

int CountDirectChildren(Ostrel::VTopoShape* node)
{
    CountingVisitor visitor;
    node->Visit(&visitor);
    return node->IsModified() ? -1 : visitor.count;
}

void DeleteNode(Ostrel::VTopoShape* node)
{
    delete node;
}
