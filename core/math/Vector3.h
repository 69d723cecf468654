// A 3D point or direction of doubles. The layout is exactly x, y, z, so an array of Vector3 is an
// array of doubles that other libraries hand around as point lists.
#pragma once

#include "core/math/Radian.h"

#include <cmath>
#include <cstddef>
#include <iosfwd>

namespace VMath {

// Provides 3D arithmetic on three plain doubles, mostly inline. Operators between two vectors work
// component by component, and lengths, distances and reflection are built from them. The
// operations that need random numbers or rotations are only declared here, so a forward
// declaration of the quaternion type is enough. Several methods assume unit-length input without
// checking it.
class Quaternion;

class Vector3 {
public:
    // Indexing, ptr() and the use of arrays as point lists all rely on these being the only data,
    // in this order. Another data member or a virtual method would break them.
    double x, y, z;

    // Set every component before reading any; use ZERO where a defined start value is needed.
    Vector3() = default;  // leaves the components uninitialised
    constexpr Vector3(double fX, double fY, double fZ) : x(fX), y(fY), z(fZ) {}
    constexpr explicit Vector3(double scalar) : x(scalar), y(scalar), z(scalar) {}
    constexpr explicit Vector3(const double values[3]) : x(values[0]), y(values[1]), z(values[2]) {}
    constexpr explicit Vector3(const int values[3])
        : x(static_cast<double>(values[0])), y(static_cast<double>(values[1])),
          z(static_cast<double>(values[2]))
    {
    }

    Vector3& operator=(double scalar) { x = y = z = scalar; return *this; }

    // The index is not checked and must be 0, 1 or 2.
    double operator[](size_t i) const { return *(&x + i); }
    double& operator[](size_t i) { return *(&x + i); }
    double* ptr() { return &x; }
    const double* ptr() const { return &x; }

    bool operator==(const Vector3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vector3& v) const { return !(*this == v); }
    // True only if all three components are smaller, so two different vectors can be neither < nor
    // >. That suits a test against box corners, not sorting.
    bool operator<(const Vector3& v) const { return x < v.x && y < v.y && z < v.z; }
    bool operator>(const Vector3& v) const { return x > v.x && y > v.y && z > v.z; }

    Vector3 operator+(const Vector3& v) const { return Vector3(x + v.x, y + v.y, z + v.z); }
    Vector3 operator-(const Vector3& v) const { return Vector3(x - v.x, y - v.y, z - v.z); }
    Vector3 operator*(double s) const { return Vector3(x * s, y * s, z * s); }
    Vector3 operator*(const Vector3& v) const { return Vector3(x * v.x, y * v.y, z * v.z); }
    // Multiplies by the reciprocal, so the last bit may differ from a direct division. A zero s
    // gives infinities or NaN.
    Vector3 operator/(double s) const { const double inv = 1.0 / s; return Vector3(x * inv, y * inv, z * inv); }
    Vector3 operator/(const Vector3& v) const { return Vector3(x / v.x, y / v.y, z / v.z); }
    const Vector3& operator+() const { return *this; }
    Vector3 operator-() const { return Vector3(-x, -y, -z); }

    Vector3& operator+=(const Vector3& v) { x += v.x; y += v.y; z += v.z; return *this; }
    Vector3& operator-=(const Vector3& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    Vector3& operator*=(const Vector3& v) { x *= v.x; y *= v.y; z *= v.z; return *this; }
    Vector3& operator/=(const Vector3& v) { x /= v.x; y /= v.y; z /= v.z; return *this; }
    Vector3& operator+=(double s) { x += s; y += s; z += s; return *this; }
    Vector3& operator-=(double s) { x -= s; y -= s; z -= s; return *this; }
    Vector3& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(double s) { const double inv = 1.0 / s; x *= inv; y *= inv; z *= inv; return *this; }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    double squaredLength() const { return x * x + y * y + z * z; }
    double distance(const Vector3& v) const { return (*this - v).length(); }
    double squaredDistance(const Vector3& v) const { return (*this - v).squaredLength(); }
    double dotProduct(const Vector3& v) const { return x * v.x + y * v.y + z * v.z; }
    // Sums the sizes of the three products, so terms of opposite sign do not cancel. For (1, -2,
    // 3) and (1, 1, 1) it gives 6, where dotProduct gives 2; it is never below the absolute dot
    // product.
    double absDotProduct(const Vector3& v) const
    {
        return std::fabs(x * v.x) + std::fabs(y * v.y) + std::fabs(z * v.z);
    }
    Vector3 crossProduct(const Vector3& v) const
    {
        // The order of operands sets the sign: UNIT_X with UNIT_Y gives UNIT_Z, the reverse gives
        // its negative. Parallel vectors give zero, which perpendicular() has to work around.
        return Vector3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
    }
    Vector3 midPoint(const Vector3& v) const { return (*this + v) * 0.5; }

    // Lowers each component on its own, so the result may equal neither input: (1, 5, 2) with (3,
    // 4, 2) gives (1, 4, 2). Applied over a set of points, this and makeCeil give the corners of
    // their bounding box.
    void makeFloor(const Vector3& v)
    {
        if (v.x < x) x = v.x;
        if (v.y < y) y = v.y;
        if (v.z < z) z = v.z;
    }
    void makeCeil(const Vector3& v)
    {
        if (v.x > x) x = v.x;
        if (v.y > y) y = v.y;
        if (v.z > z) z = v.z;
    }

    // Scales only vectors longer than 1e-8; returns the length found before scaling.
    double normalise()
    {
        const double len = length();
        // Shorter vectors stay unscaled, so the result is not always of unit length; callers that
        // depend on it can check the returned length.
        if (len > 1e-8) {
            const double inv = 1.0 / len;
            x *= inv;
            y *= inv;
            z *= inv;
        }
        return len;
    }
    Vector3 normalisedCopy() const { Vector3 v = *this; v.normalise(); return v; }
    // Compares the squared length, so the limit is a length of 1e-6, coarser than the one in
    // normalise.
    bool isZeroLength() const { return squaredLength() < 1e-12; }
    // Flips the part along the normal, which must have unit length: (1, -1, 0) against UNIT_Y
    // gives (1, 1, 0).
    Vector3 reflect(const Vector3& normal) const { return *this - normal * (2.0 * dotProduct(normal)); }

    Vector3 perpendicular() const;
    // An up equal to ZERO, the default, makes the method choose a perpendicular itself.
    Vector3 randomDeviant(const Radian& angle, const Vector3& up = ZERO) const;
    Radian angleBetween(const Vector3& dest) const;
    // Shortest arc turning this direction into dest; opposite vectors turn by PI about fallbackAxis
    // or, when that is ZERO, about an axis perpendicular to this vector.
    Quaternion getRotationTo(const Vector3& dest, const Vector3& fallbackAxis = ZERO) const;

    bool positionEquals(const Vector3& v, double tolerance = 1e-3) const
    {
        // An absolute test for each axis, so points may lie farther apart than the tolerance: an
        // offset of 0.001 on all three axes is a distance of about 0.0017.
        return std::fabs(x - v.x) <= tolerance && std::fabs(y - v.y) <= tolerance &&
               std::fabs(z - v.z) <= tolerance;
    }
    bool positionCloses(const Vector3& v, double tolerance = 1e-3) const
    {
        // A relative test: the allowed gap grows with distance from the origin. (10, 0, 0) and
        // (10.4, 0, 0) pass, as 0.16 is below 208.16 * 0.001, while (0, 0, 0) and (0.4, 0, 0) do
        // not.
        return squaredDistance(v) <= (squaredLength() + v.squaredLength()) * tolerance;
    }
    // Both vectors must have unit length, since their dot product is taken directly as the cosine.
    bool directionEquals(const Vector3& v, const Radian& tolerance) const;

    static const Vector3 ZERO;
    static const Vector3 UNIT_X;
    static const Vector3 UNIT_Y;
    static const Vector3 UNIT_Z;
    static const Vector3 NEGATIVE_UNIT_X;
    static const Vector3 NEGATIVE_UNIT_Y;
    static const Vector3 NEGATIVE_UNIT_Z;
    static const Vector3 UNIT_SCALE;
};

// Constant initialisation makes these usable from the initialisers of other static objects,
// whatever order those run in.
inline constexpr Vector3 Vector3::ZERO{0.0, 0.0, 0.0};
inline constexpr Vector3 Vector3::UNIT_X{1.0, 0.0, 0.0};
inline constexpr Vector3 Vector3::UNIT_Y{0.0, 1.0, 0.0};
inline constexpr Vector3 Vector3::UNIT_Z{0.0, 0.0, 1.0};
inline constexpr Vector3 Vector3::NEGATIVE_UNIT_X{-1.0, 0.0, 0.0};
inline constexpr Vector3 Vector3::NEGATIVE_UNIT_Y{0.0, -1.0, 0.0};
inline constexpr Vector3 Vector3::NEGATIVE_UNIT_Z{0.0, 0.0, -1.0};
inline constexpr Vector3 Vector3::UNIT_SCALE{1.0, 1.0, 1.0};

// Writes "Vector3(x, y, z)" in the stream's current number format.
std::ostream& operator<<(std::ostream& o, const Vector3& v);

}  // namespace VMath
