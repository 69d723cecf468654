// Ray tests forward to the intersection functions of Math.
#include "core/math/Ray.h"

#include "core/math/Math.h"
#include "core/math/PlaneBoundedVolume.h"

namespace VMath {

// Hands each query to a Math overload with this ray as first argument, and returns the hit flag
// and distance unchanged.
std::pair<bool, double> Ray::intersects(const Plane& plane) const { return Math::intersects(*this, plane); }

std::pair<bool, double> Ray::intersects(const PlaneBoundedVolume& volume) const
{
    // Only the planes go along; the flag is true exactly when the volume's outside is
    // POSITIVE_SIDE.
    return Math::intersects(*this, volume.planes, volume.outside == Plane::POSITIVE_SIDE);
}

std::pair<bool, double> Ray::intersects(const Sphere& sphere) const
{
    return Math::intersects(*this, sphere, true);
}

std::pair<bool, double> Ray::intersects(const AxisAlignedBox& box) const { return Math::intersects(*this, box); }

}  // namespace VMath
