// Completes a direction into two axes perpendicular to it.
#pragma once

#include "core/math/Vector3.h"

namespace Ostrel {

class VmMathUtil {
public:
    // xAxis is a unit vector perpendicular to direction, yAxis = direction x xAxis (its length is
    // the direction's). False when yAxis vanishes (a zero direction).
    static bool computeCoordinate(const VMath::Vector3& direction, VMath::Vector3& xAxis,
                                  VMath::Vector3& yAxis);
};

}  // namespace Ostrel
