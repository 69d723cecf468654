// Working-plane hits.
#include "vizdb/VDrawPlane.h"

#include <cmath>

namespace Ostrel {

using VMath::Vector3;

// Puts a ray on the working plane by cutting it or, when there is no usable cut, by dropping its
// origin perpendicularly; only m_plane takes part in this.
VDrawPlane::VDrawPlane()
    : m_plane(Vector3::UNIT_Z, 0.0), m_origin(Vector3::ZERO), m_xAxis(Vector3::UNIT_X), m_yAxis(Vector3::UNIT_Y)
{
}

Vector3 VDrawPlane::Interset(const VMath::Ray& ray, bool intersect) const
{
    const Vector3& normal = m_plane.normal;
    const Vector3& origin = ray.getOrigin();
    const double normalLength2 = normal.squaredLength();
    if (!(normalLength2 > 0.0))
        return origin;
    const double offset = normal.dotProduct(origin) + m_plane.d;
    if (intersect) {
        const Vector3& direction = ray.getDirection();
        const double along = normal.dotProduct(direction);
        // Parallel within what a double can tell apart from zero for these lengths.
        if (std::abs(along) > 1e-12 * std::sqrt(normalLength2 * direction.squaredLength())) {
            const Vector3 hit = origin + direction * (-offset / along);
            if (std::isfinite(hit.x) && std::isfinite(hit.y) && std::isfinite(hit.z))
                return hit;
        }
    }
    // The normal need not be a unit vector, as the squared length cancels its scale. Normal (0, 0,
    // 2) with d -10 is the plane z = 5; an origin at z = 8 has offset 6 and lands at 8 - 2 * 6 / 4
    // = 5.
    return origin - normal * (offset / normalLength2);
}

}  // namespace Ostrel
