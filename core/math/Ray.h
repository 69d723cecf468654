// A ray from an origin along a direction. The direction need not be of unit length; hit distances
// are then in units of its length.
#pragma once

#include "core/math/Vector3.h"

#include <utility>

namespace VMath {

class AxisAlignedBox;
class Plane;
class PlaneBoundedVolume;
class Sphere;

class Ray {
public:
    constexpr Ray() : mOrigin(0.0, 0.0, 0.0), mDirection(0.0, 0.0, 1.0) {}
    constexpr Ray(const Vector3& origin, const Vector3& direction)
        : mOrigin(origin), mDirection(direction)
    {
    }

    const Vector3& getOrigin() const { return mOrigin; }
    void setOrigin(const Vector3& origin) { mOrigin = origin; }
    const Vector3& getDirection() const { return mDirection; }
    void setDirection(const Vector3& direction) { mDirection = direction; }
    Vector3 getPoint(double t) const { return mOrigin + mDirection * t; }

    // Each gives (hit, distance along the ray).
    std::pair<bool, double> intersects(const Plane& plane) const;
    std::pair<bool, double> intersects(const PlaneBoundedVolume& volume) const;
    std::pair<bool, double> intersects(const Sphere& sphere) const;
    std::pair<bool, double> intersects(const AxisAlignedBox& box) const;

private:
    Vector3 mOrigin;
    Vector3 mDirection;
};

}  // namespace VMath
