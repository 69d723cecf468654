// An axis-aligned bounding box that is null (empty), finite or infinite. Only a finite box has
// meaningful corners; the array of all eight corners is allocated on first request only.
#pragma once

#include "core/math/Vector3.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

namespace VMath {

class Matrix4;
class Plane;
class Sphere;

class AxisAlignedBox {
public:
    enum Extent : int32_t { EXTENT_NULL = 0, EXTENT_FINITE = 1, EXTENT_INFINITE = 2 };

    // Indices of getCorner and positions in getAllCorners: 0 to 3 lie on the minimum-z face.
    enum CornerEnum {
        FAR_LEFT_BOTTOM = 0,
        FAR_LEFT_TOP = 1,
        FAR_RIGHT_TOP = 2,
        FAR_RIGHT_BOTTOM = 3,
        NEAR_RIGHT_TOP = 4,
        NEAR_LEFT_TOP = 5,
        NEAR_LEFT_BOTTOM = 6,
        NEAR_RIGHT_BOTTOM = 7
    };

    constexpr AxisAlignedBox() : AxisAlignedBox(EXTENT_NULL) {}
    constexpr explicit AxisAlignedBox(Extent extent)
        : mMinimum(-0.5, -0.5, -0.5), mMaximum(0.5, 0.5, 0.5), mExtent(extent)
    {
    }
    AxisAlignedBox(const Vector3& min, const Vector3& max)
        : mMinimum(min), mMaximum(max), mExtent(EXTENT_FINITE)
    {
    }
    AxisAlignedBox(double minX, double minY, double minZ, double maxX, double maxY, double maxZ)
        : mMinimum(minX, minY, minZ), mMaximum(maxX, maxY, maxZ), mExtent(EXTENT_FINITE)
    {
    }
    // A copy never takes over the corner array.
    AxisAlignedBox(const AxisAlignedBox& other);
    AxisAlignedBox& operator=(const AxisAlignedBox& other);
    ~AxisAlignedBox() = default;

    const Vector3& getMinimum() const { return mMinimum; }
    const Vector3& getMaximum() const { return mMaximum; }
    void setMinimum(const Vector3& v) { mExtent = EXTENT_FINITE; mMinimum = v; }
    void setMinimum(double x, double y, double z) { setMinimum(Vector3(x, y, z)); }
    void setMaximum(const Vector3& v) { mExtent = EXTENT_FINITE; mMaximum = v; }
    void setMaximum(double x, double y, double z) { setMaximum(Vector3(x, y, z)); }
    void setMinimumX(double v) { mMinimum.x = v; }
    void setMinimumY(double v) { mMinimum.y = v; }
    void setMinimumZ(double v) { mMinimum.z = v; }
    void setMaximumX(double v) { mMaximum.x = v; }
    void setMaximumY(double v) { mMaximum.y = v; }
    void setMaximumZ(double v) { mMaximum.z = v; }
    void setExtents(const Vector3& min, const Vector3& max)
    {
        mExtent = EXTENT_FINITE;
        mMinimum = min;
        mMaximum = max;
    }
    void setExtents(double minX, double minY, double minZ, double maxX, double maxY, double maxZ)
    {
        setExtents(Vector3(minX, minY, minZ), Vector3(maxX, maxY, maxZ));
    }

    void setNull() { mExtent = EXTENT_NULL; }
    void setInfinite() { mExtent = EXTENT_INFINITE; }
    bool isNull() const { return mExtent == EXTENT_NULL; }
    bool isFinite() const { return mExtent == EXTENT_FINITE; }
    bool isInfinite() const { return mExtent == EXTENT_INFINITE; }

    // Corner 0 to 7 (a CornerEnum), computed from the stored corners whatever the extent kind.
    Vector3 getCorner(int corner) const;
    // Refills the box's own array; the pointer stays valid for the life of the box. Not safe to call
    // concurrently on one box.
    const Vector3* getAllCorners() const;
    Vector3 getCenter() const { return (mMinimum + mMaximum) * 0.5; }
    Vector3 getSize() const;
    Vector3 getHalfSize() const;
    double volume() const;

    void merge(const AxisAlignedBox& other);
    void merge(const Vector3& point);
    // General transform: the eight corners are transformed (with division by w) and merged.
    void transform(const Matrix4& matrix);
    void transformAffine(const Matrix4& matrix);
    AxisAlignedBox intersection(const AxisAlignedBox& other) const;
    void scale(const Vector3& factors);

    bool intersects(const AxisAlignedBox& other) const;
    bool intersects(const Sphere& sphere) const;
    bool intersects(const Plane& plane) const;
    bool intersects(const Vector3& point) const;
    bool contains(const Vector3& point) const { return intersects(point); }
    bool contains(const AxisAlignedBox& other) const;

    bool operator==(const AxisAlignedBox& other) const;
    bool operator!=(const AxisAlignedBox& other) const { return !(*this == other); }

    static const AxisAlignedBox BOX_NULL;
    static const AxisAlignedBox BOX_INFINITE;

private:
    Vector3 mMinimum;
    Vector3 mMaximum;
    Extent mExtent;
    mutable std::unique_ptr<Vector3[]> mpCorners;
};

inline const AxisAlignedBox AxisAlignedBox::BOX_NULL{AxisAlignedBox::EXTENT_NULL};
inline const AxisAlignedBox AxisAlignedBox::BOX_INFINITE{AxisAlignedBox::EXTENT_INFINITE};

// "AxisAlignedBox(null)", "AxisAlignedBox(min=..., max=...)" or "AxisAlignedBox(infinite)".
std::ostream& operator<<(std::ostream& o, const AxisAlignedBox& box);

}  // namespace VMath
