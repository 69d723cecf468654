// Built without kernel headers and without VelGeom: only virtual calls and inline members are used.

#include "NodeUser.h"

#include "geom/VTopoShape.h"
#include "geom/VTopoVisitor.h"

namespace {

class CountingVisitor : public Ostrel::VTopoVisitor {
public:
    int count = 0;
    bool OnVisit(Ostrel::VTopoVertex*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoEdge*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoWire*) override { return ++count > 0; }
    bool OnVisit(Ostrel::VTopoFace*) override { return ++count > 0; }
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
