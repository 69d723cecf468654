// Copying of a constraint.
#include "geomex/VConstraint.h"

namespace Ostrel {

// Copies parameters between constraints but not the id, so the target keeps its place in its list.
VConstraint& VConstraint::operator=(const VConstraint& other)
{
    CopyFrom(other);
    return *this;
}

VConstraint* VConstraint::Clone() const
{
    return nullptr;
}

bool VConstraint::CopyFrom(const VConstraint& other)
{
    CopyParametersFrom(other);
    return true;
}

}  // namespace Ostrel
