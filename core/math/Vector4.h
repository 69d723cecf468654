// A 4D vector of doubles: homogeneous points and plane equations.
#pragma once

#include "core/math/Vector3.h"

#include <cstddef>
#include <iosfwd>

namespace VMath {

// Does arithmetic on four doubles component by component, w included; nothing here divides by w or
// normalises. Taking a Vector3 sets w to 1, while the scalar forms put the scalar in w too. The
// binary operators return a new vector, and the compound ones change this object and return it for
// chaining.
class Vector4 {
public:
    // Keep this order: operator[] and ptr() count from x, so index 3 is w. Callers must keep the
    // index below 4.
    double x, y, z, w;

    Vector4() = default;  // leaves the components uninitialised
    constexpr Vector4(double fX, double fY, double fZ, double fW) : x(fX), y(fY), z(fZ), w(fW) {}
    constexpr explicit Vector4(double scalar) : x(scalar), y(scalar), z(scalar), w(scalar) {}
    constexpr explicit Vector4(const double values[4])
        : x(values[0]), y(values[1]), z(values[2]), w(values[3])
    {
    }
    constexpr explicit Vector4(const int values[4])
        : x(static_cast<double>(values[0])), y(static_cast<double>(values[1])),
          z(static_cast<double>(values[2])), w(static_cast<double>(values[3]))
    {
    }
    // A point: w = 1.
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(1.0) {}

    Vector4& operator=(double scalar) { x = y = z = w = scalar; return *this; }
    Vector4& operator=(const Vector3& v) { x = v.x; y = v.y; z = v.z; w = 1.0; return *this; }

    double operator[](size_t i) const { return *(&x + i); }
    double& operator[](size_t i) { return *(&x + i); }
    double* ptr() { return &x; }
    const double* ptr() const { return &x; }

    bool operator==(const Vector4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
    bool operator!=(const Vector4& v) const { return !(*this == v); }

    Vector4 operator+(const Vector4& v) const { return Vector4(x + v.x, y + v.y, z + v.z, w + v.w); }
    // w takes part: point minus point has w = 1 - 1 = 0, a direction, while point plus point has w
    // = 2.
    Vector4 operator-(const Vector4& v) const { return Vector4(x - v.x, y - v.y, z - v.z, w - v.w); }
    Vector4 operator*(const Vector4& v) const { return Vector4(x * v.x, y * v.y, z * v.z, w * v.w); }
    Vector4 operator/(const Vector4& v) const { return Vector4(x / v.x, y / v.y, z / v.z, w / v.w); }
    Vector4 operator*(double s) const { return Vector4(x * s, y * s, z * s, w * s); }
    Vector4 operator/(double s) const
    {
        // One division, then four products: with s = 4, inv is 0.25 and 8 becomes 2. A zero s
        // makes inv infinite, and zero components then turn into NaN.
        const double inv = 1.0 / s;
        return Vector4(x * inv, y * inv, z * inv, w * inv);
    }
    const Vector4& operator+() const { return *this; }
    Vector4 operator-() const { return Vector4(-x, -y, -z, -w); }

    Vector4& operator+=(const Vector4& v) { x += v.x; y += v.y; z += v.z; w += v.w; return *this; }
    Vector4& operator-=(const Vector4& v) { x -= v.x; y -= v.y; z -= v.z; w -= v.w; return *this; }
    Vector4& operator*=(const Vector4& v) { x *= v.x; y *= v.y; z *= v.z; w *= v.w; return *this; }
    Vector4& operator/=(const Vector4& v) { x /= v.x; y /= v.y; z /= v.z; w /= v.w; return *this; }
    Vector4& operator+=(double s) { x += s; y += s; z += s; w += s; return *this; }
    Vector4& operator-=(double s) { x -= s; y -= s; z -= s; w -= s; return *this; }
    Vector4& operator*=(double s) { x *= s; y *= s; z *= s; w *= s; return *this; }
    Vector4& operator/=(double s)
    {
        const double inv = 1.0 / s;
        x *= inv; y *= inv; z *= inv; w *= inv;
        return *this;
    }

    // With a plane and a point this is the plane equation: (0, 0, 1, -5) and (2, 3, 7, 1) give 7 -
    // 5 = 2.
    double dotProduct(const Vector4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }

    // Only declared here, as the class is still incomplete; the constexpr definition follows it.
    static const Vector4 ZERO;
};

inline constexpr Vector4 Vector4::ZERO{0.0, 0.0, 0.0, 0.0};

// Writes "Vector4(x, y, z, w)".
std::ostream& operator<<(std::ostream& o, const Vector4& v);

}  // namespace VMath
