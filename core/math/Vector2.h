// A 2D vector of doubles: screen positions and sizes, and the 2D point-in-triangle test.
#pragma once

#include <cmath>
#include <cstddef>
#include <iosfwd>

namespace VMath {

// Provides 2D arithmetic on a plain pair of doubles. Operators between two vectors work component
// by component, and the compound forms change the vector in place while the others return a new
// one. Lengths, products and reflection build on these operations. Division is unchecked;
// normalise is the operation that guards against a tiny length.
class Vector2 {
public:
    double x, y;

    Vector2() = default;  // leaves the components uninitialised
    constexpr Vector2(double fX, double fY) : x(fX), y(fY) {}
    constexpr explicit Vector2(double scalar) : x(scalar), y(scalar) {}
    // The array must hold at least two elements; nothing checks this.
    constexpr explicit Vector2(const double values[2]) : x(values[0]), y(values[1]) {}
    constexpr explicit Vector2(const int values[2])
        : x(static_cast<double>(values[0])), y(static_cast<double>(values[1]))
    {
    }

    Vector2& operator=(double scalar) { x = y = scalar; return *this; }

    // Counts on y lying directly after x. The index is not checked and must be 0 or 1.
    double operator[](size_t i) const { return *(&x + i); }
    double& operator[](size_t i) { return *(&x + i); }
    double* ptr() { return &x; }
    const double* ptr() const { return &x; }

    bool operator==(const Vector2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vector2& v) const { return !(*this == v); }
    // True only if both components are smaller. For (1, 5) and (2, 3) neither < nor > holds, so
    // this is no ordering to sort or key a container by.
    bool operator<(const Vector2& v) const { return x < v.x && y < v.y; }
    bool operator>(const Vector2& v) const { return x > v.x && y > v.y; }

    Vector2 operator+(const Vector2& v) const { return Vector2(x + v.x, y + v.y); }
    Vector2 operator-(const Vector2& v) const { return Vector2(x - v.x, y - v.y); }
    Vector2 operator*(const Vector2& v) const { return Vector2(x * v.x, y * v.y); }
    Vector2 operator/(const Vector2& v) const { return Vector2(x / v.x, y / v.y); }
    Vector2 operator*(double s) const { return Vector2(x * s, y * s); }
    // One division and two multiplications; the result may differ in the last bit from dividing
    // each component. A zero s gives infinities or NaN.
    Vector2 operator/(double s) const { const double inv = 1.0 / s; return Vector2(x * inv, y * inv); }
    const Vector2& operator+() const { return *this; }
    Vector2 operator-() const { return Vector2(-x, -y); }

    Vector2& operator+=(const Vector2& v) { x += v.x; y += v.y; return *this; }
    Vector2& operator-=(const Vector2& v) { x -= v.x; y -= v.y; return *this; }
    Vector2& operator*=(const Vector2& v) { x *= v.x; y *= v.y; return *this; }
    Vector2& operator/=(const Vector2& v) { x /= v.x; y /= v.y; return *this; }
    Vector2& operator+=(double s) { x += s; y += s; return *this; }
    Vector2& operator-=(double s) { x -= s; y -= s; return *this; }
    Vector2& operator*=(double s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(double s) { const double inv = 1.0 / s; x *= inv; y *= inv; return *this; }

    double length() const { return std::sqrt(x * x + y * y); }
    double squaredLength() const { return x * x + y * y; }
    double dotProduct(const Vector2& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product: (1, 0) with (0, 1) gives 1, and swapping the
    // operands gives -1. Parallel vectors give 0.
    double crossProduct(const Vector2& v) const { return x * v.y - y * v.x; }
    Vector2 midPoint(const Vector2& v) const { return (*this + v) * 0.5; }

    void makeFloor(const Vector2& v)
    {
        if (v.x < x) x = v.x;
        if (v.y < y) y = v.y;
    }
    void makeCeil(const Vector2& v)
    {
        if (v.x > x) x = v.x;
        if (v.y > y) y = v.y;
    }

    // Scales only vectors longer than 1e-8; returns the length found before scaling.
    double normalise()
    {
        const double len = length();
        // Shorter vectors, zero included, stay as they are, which avoids dividing by zero.
        // Example: (3, 4) becomes (0.6, 0.8) and 5 is returned.
        if (len > 1e-8) {
            const double inv = 1.0 / len;
            x *= inv;
            y *= inv;
        }
        return len;
    }
    Vector2 normalisedCopy() const { Vector2 v = *this; v.normalise(); return v; }
    // The limit is on the squared length, so it means a length below 1e-6. A vector of length 1e-7
    // counts as zero here, yet normalise still scales it.
    bool isZeroLength() const { return squaredLength() < 1e-12; }
    Vector2 perpendicular() const { return Vector2(-y, x); }
    Vector2 randomDeviant(double angle) const;
    // The normal must have unit length: (1, -1) against (0, 1) has dot product -1 and gives (1,
    // 1).
    Vector2 reflect(const Vector2& normal) const { return *this - normal * (2.0 * dotProduct(normal)); }

    static const Vector2 ZERO;
    static const Vector2 UNIT_X;
    static const Vector2 UNIT_Y;
    static const Vector2 NEGATIVE_UNIT_X;
    static const Vector2 NEGATIVE_UNIT_Y;
    static const Vector2 UNIT_SCALE;
};

// Defined after the class because a constexpr object needs the complete type; inline lets each
// including source file share one definition.
inline constexpr Vector2 Vector2::ZERO{0.0, 0.0};
inline constexpr Vector2 Vector2::UNIT_X{1.0, 0.0};
inline constexpr Vector2 Vector2::UNIT_Y{0.0, 1.0};
inline constexpr Vector2 Vector2::NEGATIVE_UNIT_X{-1.0, 0.0};
inline constexpr Vector2 Vector2::NEGATIVE_UNIT_Y{0.0, -1.0};
inline constexpr Vector2 Vector2::UNIT_SCALE{1.0, 1.0};

// Writes "Vector2(x, y)".
std::ostream& operator<<(std::ostream& o, const Vector2& v);

}  // namespace VMath
