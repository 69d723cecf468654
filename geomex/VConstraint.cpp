// Copying of a constraint.
#include "geomex/VConstraint.h"

namespace Ostrel {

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
    if (&other != this)
        GetParameterManager() = other.GetParameterManager();
    return true;
}

}  // namespace Ostrel
