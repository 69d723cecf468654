// A sphere given by its radius and centre.
#pragma once

#include "core/math/Plane.h"
#include "core/math/Vector3.h"

#include <cmath>

namespace VMath {

// Holds a centre and a radius and answers overlap queries; the inline tests count mere touching as
// overlap.
class AxisAlignedBox;

class Sphere {
public:
    constexpr Sphere() : mRadius(1.0), mCenter(0.0, 0.0, 0.0) {}
    constexpr Sphere(const Vector3& center, double radius) : mRadius(radius), mCenter(center) {}

    double getRadius() const { return mRadius; }
    void setRadius(double radius) { mRadius = radius; }
    const Vector3& getCenter() const { return mCenter; }
    void setCenter(const Vector3& center) { mCenter = center; }

    bool intersects(const Sphere& s) const
    {
        // Comparing squares avoids a square root: radii 1 and 2 with centres 3 apart give 9 <= 9,
        // a hit.
        return (s.mCenter - mCenter).squaredLength() <= (s.mRadius + mRadius) * (s.mRadius + mRadius);
    }
    bool intersects(const AxisAlignedBox& box) const;
    bool intersects(const Plane& plane) const
    {
        // This is a true distance only for a unit-length normal; a normal of length 2 would double
        // it.
        return std::fabs(plane.normal.dotProduct(mCenter) + plane.d) <= mRadius;
    }
    bool intersects(const Vector3& point) const
    {
        return (point - mCenter).squaredLength() <= mRadius * mRadius;
    }

private:
    double mRadius;
    Vector3 mCenter;
};

}  // namespace VMath
