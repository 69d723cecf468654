// Merging, transforming and testing axis-aligned boxes.
#include "core/math/AxisAlignedBox.h"

#include "core/math/Math.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"
#include "core/math/Sphere.h"

#include <ostream>

namespace VMath {

// Keeps a box as two corners plus a kind, and lets the kind decide whether the corners count. Null
// and infinite boxes still carry corner values, either defaults or leftovers, so the measuring,
// combining and testing methods settle those kinds before they compare coordinates. Merging treats
// null as the empty start and infinite as the end state, and the general transform builds its
// result by merging points into a box it has just emptied.
AxisAlignedBox::AxisAlignedBox(const AxisAlignedBox& other)
    : mMinimum(other.mMinimum), mMaximum(other.mMaximum), mExtent(other.mExtent)
{
    // The stored corners are copied whatever the kind, so a copied null or infinite box holds
    // defined values too.
}

AxisAlignedBox& AxisAlignedBox::operator=(const AxisAlignedBox& other)
{
    // From a null or infinite source only the kind is taken. This box then keeps its old corners,
    // which getCorner() would still return.
    if (other.isFinite()) {
        mMinimum = other.mMinimum;
        mMaximum = other.mMaximum;
    }
    mExtent = other.mExtent;
    return *this;
}

Vector3 AxisAlignedBox::getCorner(int corner) const
{
    // LEFT, BOTTOM and FAR select the minimum of x, y and z. For a box from (0,0,0) to (1,2,3),
    // corner 1 is (0,2,0) and corner 4 is (1,2,3). The numbering is not a bit pattern, unlike the
    // loop in transform().
    switch (corner) {
    case FAR_LEFT_BOTTOM: return mMinimum;
    case FAR_LEFT_TOP: return Vector3(mMinimum.x, mMaximum.y, mMinimum.z);
    case FAR_RIGHT_TOP: return Vector3(mMaximum.x, mMaximum.y, mMinimum.z);
    case FAR_RIGHT_BOTTOM: return Vector3(mMaximum.x, mMinimum.y, mMinimum.z);
    case NEAR_RIGHT_TOP: return mMaximum;
    case NEAR_LEFT_TOP: return Vector3(mMinimum.x, mMaximum.y, mMaximum.z);
    case NEAR_LEFT_BOTTOM: return Vector3(mMinimum.x, mMinimum.y, mMaximum.z);
    case NEAR_RIGHT_BOTTOM: return Vector3(mMaximum.x, mMinimum.y, mMaximum.z);
    default: return mMinimum;  // out of range
    }
}

const Vector3* AxisAlignedBox::getAllCorners() const
{
    if (!mpCorners)
        mpCorners.reset(new Vector3[8]);
    // The array is refilled on each call, so a pointer obtained earlier shows the new corners as
    // well.
    for (int i = 0; i < 8; ++i)
        mpCorners[i] = getCorner(i);
    return mpCorners.get();
}

Vector3 AxisAlignedBox::getSize() const
{
    // The kind must be checked first: a default null box stores corners at -0.5 and 0.5 and would
    // otherwise measure 1 along each axis.
    switch (mExtent) {
    case EXTENT_FINITE: return mMaximum - mMinimum;
    case EXTENT_INFINITE: return Vector3(Math::POS_INFINITY);
    default: return Vector3::ZERO;
    }
}

Vector3 AxisAlignedBox::getHalfSize() const
{
    switch (mExtent) {
    case EXTENT_FINITE: return (mMaximum - mMinimum) * 0.5;
    case EXTENT_INFINITE: return Vector3(Math::POS_INFINITY);
    default: return Vector3::ZERO;
    }
}

double AxisAlignedBox::volume() const
{
    switch (mExtent) {
    case EXTENT_FINITE: {
        const Vector3 diff = mMaximum - mMinimum;
        return diff.x * diff.y * diff.z;
    }
    case EXTENT_INFINITE: return Math::POS_INFINITY;
    default: return 0.0;
    }
}

void AxisAlignedBox::merge(const AxisAlignedBox& other)
{
    // A null box adds nothing, and its leftover corners must not leak into the result. An infinite
    // box cannot grow.
    if (other.isNull() || isInfinite())
        return;
    if (other.isInfinite()) {
        mExtent = EXTENT_INFINITE;
    } else if (isNull()) {
        setExtents(other.mMinimum, other.mMaximum);
    } else {
        // Takes the smaller minimum and the larger maximum per axis: (0,0,0)-(1,1,1) merged with
        // (2,-1,0)-(3,0,5) gives (0,-1,0)-(3,1,5).
        Vector3 min = mMinimum;
        Vector3 max = mMaximum;
        min.makeFloor(other.mMinimum);
        max.makeCeil(other.mMaximum);
        setExtents(min, max);
    }
}

void AxisAlignedBox::merge(const Vector3& point)
{
    switch (mExtent) {
    case EXTENT_NULL:
        // The first point yields a finite box of zero size, which later points then stretch.
        setExtents(point, point);
        return;
    case EXTENT_FINITE:
        mMinimum.makeFloor(point);
        mMaximum.makeCeil(point);
        return;
    default:
        return;
    }
}

void AxisAlignedBox::transform(const Matrix4& matrix)
{
    if (!isFinite())
        return;
    // The corners are copied because the first merge below overwrites the members.
    const Vector3 oldMin = mMinimum;
    const Vector3 oldMax = mMaximum;
    // Emptying the box makes the first transformed corner replace the old extents instead of
    // extending them.
    setNull();
    // Bits 0, 1 and 2 of i choose the maximum of x, y and z, so i = 5 is (max x, min y, max z).
    // All eight are needed because a rotation can make any corner the extreme one.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner((i & 1) ? oldMax.x : oldMin.x, (i & 2) ? oldMax.y : oldMin.y,
                             (i & 4) ? oldMax.z : oldMin.z);
        merge(matrix * corner);
    }
}

void AxisAlignedBox::transformAffine(const Matrix4& m)
{
    if (!isFinite())
        return;
    const Vector3 centre = m.transformAffine(getCenter());
    const Vector3 half = getHalfSize();
    // Each new half extent is the old one weighted by the absolute values of a matrix row, which
    // gives the tightest box around the transformed one without visiting corners. A quarter turn
    // about z changes half sizes (1,2,3) to (2,1,3). The fourth matrix row plays no part here, so
    // a perspective matrix needs transform().
    const Vector3 newHalf(std::fabs(m[0][0]) * half.x + std::fabs(m[0][1]) * half.y + std::fabs(m[0][2]) * half.z,
                          std::fabs(m[1][0]) * half.x + std::fabs(m[1][1]) * half.y + std::fabs(m[1][2]) * half.z,
                          std::fabs(m[2][0]) * half.x + std::fabs(m[2][1]) * half.y + std::fabs(m[2][2]) * half.z);
    setExtents(centre - newHalf, centre + newHalf);
}

AxisAlignedBox AxisAlignedBox::intersection(const AxisAlignedBox& other) const
{
    // Null is tested before infinite, so null with infinite gives null.
    if (isNull() || other.isNull())
        return AxisAlignedBox();
    if (isInfinite())
        return other;
    if (other.isInfinite())
        return *this;
    Vector3 lo = mMinimum;
    Vector3 hi = mMaximum;
    // The roles are reversed compared with merge(): the larger minimum and the smaller maximum
    // remain. On one axis, 0 to 2 with 1 to 3 leaves 1 to 2.
    lo.makeCeil(other.mMinimum);
    hi.makeFloor(other.mMaximum);
    // Touching boxes share no volume: their intersection is null.
    if (lo.x < hi.x && lo.y < hi.y && lo.z < hi.z)
        return AxisAlignedBox(lo, hi);
    return AxisAlignedBox();
}

void AxisAlignedBox::scale(const Vector3& factors)
{
    if (!isFinite())
        return;
    // Scaling is about the origin, not the box centre: 1 to 2 on an axis with factor 2 becomes 2
    // to 4, so the box moves as well as grows.
    setExtents(mMinimum * factors, mMaximum * factors);
}

bool AxisAlignedBox::intersects(const AxisAlignedBox& other) const
{
    if (isNull() || other.isNull())
        return false;
    if (isInfinite() || other.isInfinite())
        return true;
    // The boxes are apart if a gap exists on at least one axis. The comparisons are strict, so
    // touching boxes intersect here although intersection() returns null for them.
    return !(mMaximum.x < other.mMinimum.x || mMaximum.y < other.mMinimum.y ||
             mMaximum.z < other.mMinimum.z || mMinimum.x > other.mMaximum.x ||
             mMinimum.y > other.mMaximum.y || mMinimum.z > other.mMaximum.z);
}

bool AxisAlignedBox::intersects(const Sphere& sphere) const { return Math::intersects(sphere, *this); }

bool AxisAlignedBox::intersects(const Plane& plane) const
{
    // A box lying wholly on one side of the plane does not count as intersecting.
    return plane.getSide(*this) == Plane::BOTH_SIDE;
}

bool AxisAlignedBox::intersects(const Vector3& point) const
{
    switch (mExtent) {
    case EXTENT_NULL: return false;
    case EXTENT_INFINITE: return true;
    default:
        // Points on the faces count as inside; contains(point) shares this rule.
        return mMinimum.x <= point.x && point.x <= mMaximum.x && mMinimum.y <= point.y &&
               point.y <= mMaximum.y && mMinimum.z <= point.z && point.z <= mMaximum.z;
    }
}

bool AxisAlignedBox::contains(const AxisAlignedBox& other) const
{
    // A null box is contained in every box, a null one included. Testing this pair first also lets
    // an infinite box contain another infinite one.
    if (other.isNull() || isInfinite())
        return true;
    if (isNull() || other.isInfinite())
        return false;
    return mMinimum.x <= other.mMinimum.x && mMinimum.y <= other.mMinimum.y &&
           mMinimum.z <= other.mMinimum.z && other.mMaximum.x <= mMaximum.x &&
           other.mMaximum.y <= mMaximum.y && other.mMaximum.z <= mMaximum.z;
}

bool AxisAlignedBox::operator==(const AxisAlignedBox& other) const
{
    if (mExtent != other.mExtent)
        return false;
    // Equal kinds suffice here, since corners left over in null or infinite boxes carry no
    // meaning.
    if (!isFinite())
        return true;
    return mMinimum == other.mMinimum && mMaximum == other.mMaximum;
}

std::ostream& operator<<(std::ostream& o, const AxisAlignedBox& box)
{
    if (box.isNull())
        o << "AxisAlignedBox(null)";
    else if (box.isFinite())
        o << "AxisAlignedBox(min=" << box.getMinimum() << ", max=" << box.getMaximum() << ")";
    else
        o << "AxisAlignedBox(infinite)";
    return o;
}

}  // namespace VMath
