// A plane: the points p with normal . p + d = 0. With a unit normal, normal . p + d is the signed
// distance of p.
#pragma once

#include "core/math/Vector3.h"

#include <iosfwd>

namespace VMath {

class AxisAlignedBox;

class Plane {
public:
    enum Side { NO_SIDE = 0, POSITIVE_SIDE = 1, NEGATIVE_SIDE = 2, BOTH_SIDE = 3 };

    Vector3 normal;
    double d;

    constexpr Plane() : normal(0.0, 0.0, 0.0), d(0.0) {}
    constexpr Plane(double a, double b, double c, double fD) : normal(a, b, c), d(fD) {}
    // The plane normal . p = constant.
    constexpr Plane(const Vector3& rkNormal, double constant) : normal(rkNormal), d(-constant) {}
    Plane(const Vector3& rkNormal, const Vector3& point) { redefine(rkNormal, point); }
    Plane(const Vector3& p0, const Vector3& p1, const Vector3& p2) { redefine(p0, p1, p2); }

    void redefine(const Vector3& rkNormal, const Vector3& point)
    {
        normal = rkNormal;
        d = -rkNormal.dotProduct(point);
    }
    void redefine(const Vector3& p0, const Vector3& p1, const Vector3& p2);

    double getDistance(const Vector3& point) const { return normal.dotProduct(point) + d; }
    Side getSide(const Vector3& point) const;
    Side getSide(const Vector3& centre, const Vector3& halfSize) const;
    Side getSide(const AxisAlignedBox& box) const;
    // The normal is taken to be of unit length.
    Vector3 projectVector(const Vector3& v) const;
    double normalise();

    bool operator==(const Plane& rhs) const { return rhs.d == d && rhs.normal == normal; }
    bool operator!=(const Plane& rhs) const { return !(*this == rhs); }
};

// Writes "Plane(normal=Vector3(...), d=...)".
std::ostream& operator<<(std::ostream& o, const Plane& plane);

}  // namespace VMath
