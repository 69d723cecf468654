// Perpendicular axes of a direction.
#include "core/math/VmMathUtil.h"

#include <cmath>

namespace Ostrel {

// Builds the first axis by a quarter turn within the plane of the two larger components, then gets
// the second from a cross product. Direction (0, 0, 2) drops y and gives xAxis (1, 0, 0) and yAxis
// (0, 2, 0). direction must not be the same object as xAxis, which is written before direction is
// read again.
bool VmMathUtil::computeCoordinate(const VMath::Vector3& direction, VMath::Vector3& xAxis,
                                   VMath::Vector3& yAxis)
{
    const double ax = std::fabs(direction.x), ay = std::fabs(direction.y), az = std::fabs(direction.z);
    // Drop the smallest component; swap the other two and negate one of them.
    size_t dropped;
    if (ax >= ay && ay <= az)
        dropped = 1;
    else if (ax <= ay && ax <= az)
        dropped = 0;
    else
        dropped = 2;
    const size_t first = dropped == 0 ? 1 : 0;
    const size_t second = dropped == 2 ? 1 : 2;
    const double a = direction[first], b = direction[second];

    VMath::Vector3 perpendicular(0.0, 0.0, 0.0);
    if (std::fabs(a) > std::fabs(b)) {
        perpendicular[first] = -b;
        perpendicular[second] = a;
    } else {
        perpendicular[first] = b;
        perpendicular[second] = -a;
    }
    // Keeping the larger components makes this tiny only when the whole direction is.
    const double length = perpendicular.length();
    if (length >= 1e-7)
        perpendicular *= 1.0 / length;
    xAxis = perpendicular;
    yAxis = direction.crossProduct(xAxis);
    return !(std::fabs(yAxis.x) < 1e-7 && std::fabs(yAxis.y) < 1e-7 && std::fabs(yAxis.z) < 1e-7);
}

}  // namespace Ostrel
