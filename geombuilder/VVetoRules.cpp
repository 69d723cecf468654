// Value checks shared by the veto hooks of the plug-in's kinds.
#include "geombuilder/VVetoRules.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"

namespace Ostrel {

// Stateless predicates that read an item's value and compare it with a limit. The caller must pass
// an item of the matching type, a double or a vector. A NaN compares false and is therefore
// refused.
bool VVetoRules::IsPositive(const VrParameterItem& item)
{
    return GetItemValue<double>(&item) > 0.0;
}

bool VVetoRules::IsNotNegative(const VrParameterItem& item)
{
    return GetItemValue<double>(&item) >= 0.0;
}

bool VVetoRules::IsPositiveSize(const VrParameterItem& item)
{
    const VMath::Vector3& size = GetItemValue<VMath::Vector3>(&item);
    return size.x > 0.0 && size.y > 0.0 && size.z > 0.0;
}

bool VVetoRules::IsDirection(const VrParameterItem& item)
{
    // The small threshold, rather than zero, also refuses vectors too short to normalise reliably.
    return GetItemValue<VMath::Vector3>(&item).length() > 1e-8;
}

bool VVetoRules::IsTurnAngle(const VrParameterItem& item)
{
    const double angle = GetItemValue<double>(&item);
    return angle >= 0.0 && angle <= 360.0;
}

}  // namespace Ostrel
