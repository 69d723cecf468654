// The vertex node: nothing to build or visit below it.

#include "geom/VTopoVertex.h"

#include "geom/VTopoVisitor.h"

namespace Ostrel {

VTopoVertex::VTopoVertex() = default;

VTopoVertex::~VTopoVertex() = default;

void VTopoVertex::Visit(VTopoVisitor*) {}

void VTopoVertex::SelfVisit(VTopoVisitor* visitor)
{
    visitor->OnVisit(this);
}

bool VTopoVertex::doBuild()
{
    return true;
}

bool VTopoVertex::doBuildFace()
{
    return true;
}

void VTopoVertex::Clear() {}

}  // namespace Ostrel
