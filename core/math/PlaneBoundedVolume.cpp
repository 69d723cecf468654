// Box, sphere and ray tests against a convex plane-bounded volume.
#include "core/math/PlaneBoundedVolume.h"

#include "core/math/AxisAlignedBox.h"
#include "core/math/Math.h"
#include "core/math/Ray.h"
#include "core/math/Sphere.h"

namespace VMath {

bool PlaneBoundedVolume::intersects(const AxisAlignedBox& box) const
{
    if (box.isNull())
        return false;
    if (box.isInfinite())
        return true;
    const Vector3 centre = box.getCenter();
    const Vector3 halfSize = box.getHalfSize();
    // One plane with the whole box on its outer side is enough to reject. A true result is
    // conservative: near a corner of the volume, a box can miss it without being fully outside one
    // single plane.
    for (const Plane& plane : planes)
        if (plane.getSide(centre, halfSize) == outside)
            return false;
    return true;
}

bool PlaneBoundedVolume::intersects(const Sphere& sphere) const
{
    for (const Plane& plane : planes) {
        double d = plane.getDistance(sphere.getCenter());
        // Turns the sign so that a positive d means outwards for either setting. The comparison
        // with the radius needs unit normals; a sphere that just touches from outside still
        // intersects.
        if (outside == Plane::NEGATIVE_SIDE)
            d = -d;
        if (d - sphere.getRadius() > 0.0)
            return false;
    }
    return true;
}

std::pair<bool, double> PlaneBoundedVolume::intersects(const Ray& ray) const
{
    return Math::intersects(ray, planes, outside == Plane::POSITIVE_SIDE);
}

}  // namespace VMath
