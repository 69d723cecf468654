// Value checks shared by the veto hooks of the plug-in's kinds: lengths, heights, radii and
// distances of 0 or less are refused, and so are directions a kernel frame cannot be built on.
#pragma once

namespace Ostrel {

class VrParameterItem;

struct VVetoRules {
    // The item's double is above 0.
    static bool IsPositive(const VrParameterItem& item);
    // The item's double is 0 or more.
    static bool IsNotNegative(const VrParameterItem& item);
    // Every component of the item's vector is above 0.
    static bool IsPositiveSize(const VrParameterItem& item);
    // The item's vector is longer than 1e-8.
    static bool IsDirection(const VrParameterItem& item);
    // The item's double lies in [0, 360]: 0 and 360 are the full turn.
    static bool IsTurnAngle(const VrParameterItem& item);
};

}  // namespace Ostrel
