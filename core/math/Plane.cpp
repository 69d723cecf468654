// Plane construction from points, side tests and normalising.
#include "core/math/Plane.h"

#include "core/math/AxisAlignedBox.h"
#include "core/math/Matrix3.h"

#include <ostream>

namespace VMath {

// The direction of the normal follows the order of the points: (0,0,0), (1,0,0), (0,1,0) give
// (0,0,1), and swapping the last two gives (0,0,-1). The normal is scaled to unit length before d
// is taken from it, so both belong to the same scale.
void Plane::redefine(const Vector3& p0, const Vector3& p1, const Vector3& p2)
{
    normal = (p1 - p0).crossProduct(p2 - p0);
    normal.normalise();
    d = -normal.dotProduct(p0);
}

Plane::Side Plane::getSide(const Vector3& point) const
{
    const double distance = getDistance(point);
    if (distance < 0.0)
        return NEGATIVE_SIDE;
    if (distance > 0.0)
        return POSITIVE_SIDE;
    return NO_SIDE;
}

Plane::Side Plane::getSide(const Vector3& centre, const Vector3& halfSize) const
{
    const double dist = getDistance(centre);
    // The half extents projected on the normal give the box's reach towards the plane. With normal
    // (0,0,1), d = 0 and a half height of 2, a centre at z = 3 is on the positive side, while one
    // at z = 2 only touches and counts as BOTH_SIDE.
    const double maxAbsDist = normal.absDotProduct(halfSize);
    if (dist < -maxAbsDist)
        return NEGATIVE_SIDE;
    if (dist > maxAbsDist)
        return POSITIVE_SIDE;
    return BOTH_SIDE;
}

Plane::Side Plane::getSide(const AxisAlignedBox& box) const
{
    if (box.isNull())
        return NO_SIDE;
    if (box.isInfinite())
        return BOTH_SIDE;
    return getSide(box.getCenter(), box.getHalfSize());
}

Vector3 Plane::projectVector(const Vector3& v) const
{
    // (I - n n^T) v
    Matrix3 xform;
    // Takes away the part of v along the normal: with normal (0,0,1), (1,2,3) becomes (1,2,0).
    xform[0][0] = 1.0 - normal.x * normal.x;
    xform[0][1] = -normal.x * normal.y;
    xform[0][2] = -normal.x * normal.z;
    xform[1][0] = -normal.y * normal.x;
    xform[1][1] = 1.0 - normal.y * normal.y;
    xform[1][2] = -normal.y * normal.z;
    xform[2][0] = -normal.z * normal.x;
    xform[2][1] = -normal.z * normal.y;
    xform[2][2] = 1.0 - normal.z * normal.z;
    return xform * v;
}

double Plane::normalise()
{
    const double length = normal.length();
    // A normal too short to divide by leaves the plane unchanged. Otherwise d shrinks with the
    // normal so that the plane stays where it is: normal (0,0,2) with d = -4 becomes (0,0,1) with
    // d = -2, and 2 is returned.
    if (length > static_cast<double>(1e-08f)) {
        const double invLength = 1.0 / length;
        normal *= invLength;
        d *= invLength;
    }
    return length;
}

std::ostream& operator<<(std::ostream& o, const Plane& plane)
{
    o << "Plane(normal=" << plane.normal << ", d=" << plane.d << ")";
    return o;
}

}  // namespace VMath
