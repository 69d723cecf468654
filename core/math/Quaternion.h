// A rotation as a unit quaternion, stored and constructed scalar first: w, x, y, z.
#pragma once

#include "core/math/Radian.h"
#include "core/math/Vector3.h"

#include <cstddef>
#include <iosfwd>

namespace VMath {

class Matrix3;

class Quaternion {
public:
    // The order of declaration matters: operator[] and ptr() step through memory from w, so index
    // 0 is w and index 3 is z.
    double w, x, y, z;

    // The default is the identity rotation, not zero.
    constexpr Quaternion() : w(1.0), x(0.0), y(0.0), z(0.0) {}
    constexpr Quaternion(double fW, double fX, double fY, double fZ) : w(fW), x(fX), y(fY), z(fZ) {}
    // Reads four values, w first; arrays that store the scalar last must be reordered beforehand.
    explicit Quaternion(const double* values) : w(values[0]), x(values[1]), y(values[2]), z(values[3]) {}
    Quaternion(const Radian& angle, const Vector3& axis) { FromAngleAxis(angle, axis); }
    Quaternion(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis)
    {
        FromAxes(xAxis, yAxis, zAxis);
    }
    explicit Quaternion(const Vector3* axes) { FromAxes(axes); }
    explicit Quaternion(const Matrix3& rotation) { FromRotationMatrix(rotation); }

    // The index is not checked and must be 0 to 3.
    double operator[](size_t i) const { return *(&w + i); }
    double& operator[](size_t i) { return *(&w + i); }
    double* ptr() { return &w; }
    const double* ptr() const { return &w; }

    // Compares exactly, component by component, so q and -q differ here; use equals() to compare
    // rotations with a tolerance.
    bool operator==(const Quaternion& q) const { return w == q.w && x == q.x && y == q.y && z == q.z; }
    bool operator!=(const Quaternion& q) const { return !(*this == q); }

    Quaternion operator+(const Quaternion& q) const { return Quaternion(w + q.w, x + q.x, y + q.y, z + q.z); }
    Quaternion operator-(const Quaternion& q) const { return Quaternion(w - q.w, x - q.x, y - q.y, z - q.z); }
    Quaternion operator-() const { return Quaternion(-w, -x, -y, -z); }
    Quaternion operator*(double s) const { return Quaternion(s * w, s * x, s * y, s * z); }

    // Hamilton product: q is applied first.
    Quaternion operator*(const Quaternion& q) const
    {
        // Order matters: (0, 1, 0, 0) * (0, 0, 1, 0) is (0, 0, 0, 1), while the swapped product is
        // (0, 0, 0, -1).
        return Quaternion(w * q.w - x * q.x - y * q.y - z * q.z,
                          w * q.x + x * q.w + y * q.z - z * q.y,
                          w * q.y + y * q.w + z * q.x - x * q.z,
                          w * q.z + z * q.w + x * q.y - y * q.x);
    }

    Vector3 operator*(const Vector3& v) const
    {
        // Rotates without building a matrix, which holds for unit quaternions only. For a quarter
        // turn about Z and v = (1,0,0), uv is (0,0.7071,0) and uuv is (-0.5,0,0), so the sum is
        // (0,1,0).
        const Vector3 u(x, y, z);
        const Vector3 uv = u.crossProduct(v);
        const Vector3 uuv = u.crossProduct(uv);
        return v + uv * (2.0 * w) + uuv * 2.0;
    }

    double Dot(const Quaternion& q) const { return w * q.w + x * q.x + y * q.y + z * q.z; }
    // This is the squared length, not the length; normalise() and Inverse() rely on that.
    double Norm() const { return w * w + x * x + y * y + z * z; }
    // Returns the squared length from before; a zero quaternion is not guarded against.
    double normalise();
    Quaternion Inverse() const;
    // Skips the division by Norm(), so it equals Inverse() only at unit length.
    Quaternion UnitInverse() const { return Quaternion(w, -x, -y, -z); }
    Quaternion Exp() const;
    Quaternion Log() const;
    // q and -q count as the same rotation.
    bool equals(const Quaternion& q, const Radian& tolerance) const;

    void FromAngleAxis(const Radian& angle, const Vector3& axis);
    void ToAngleAxis(Radian& angle, Vector3& axis) const;
    void ToAngleAxis(Degree& angle, Vector3& axis) const;
    void FromRotationMatrix(const Matrix3& rotation);
    void ToRotationMatrix(Matrix3& rotation) const;
    void FromAxes(const Vector3& xAxis, const Vector3& yAxis, const Vector3& zAxis);
    void FromAxes(const Vector3* axes);
    void ToAxes(Vector3& xAxis, Vector3& yAxis, Vector3& zAxis) const;
    void ToAxes(Vector3* axes) const;
    Vector3 xAxis() const;
    Vector3 yAxis() const;
    Vector3 zAxis() const;

    // Roll, pitch and yaw are angles about Z, X and Y. By default each is measured on one rotated
    // axis projected on a plane; passing false selects Euler-style formulas.
    Radian getRoll(bool reprojectAxis = true) const;
    Radian getPitch(bool reprojectAxis = true) const;
    Radian getYaw(bool reprojectAxis = true) const;

    // With shortestPath left false, q is used with the sign it has, so the path may take the
    // longer way round.
    static Quaternion Slerp(double t, const Quaternion& p, const Quaternion& q, bool shortestPath = false);
    static Quaternion SlerpExtraSpins(double t, const Quaternion& p, const Quaternion& q, int extraSpins);
    // Computes the inner control quaternions at q1 from its neighbours, for use as a or b in
    // Squad(). The inputs must be of unit length.
    static void Intermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2,
                             Quaternion& a, Quaternion& b);
    static Quaternion Squad(double t, const Quaternion& p, const Quaternion& a, const Quaternion& b,
                            const Quaternion& q, bool shortestPath = false);
    static Quaternion nlerp(double t, const Quaternion& p, const Quaternion& q, bool shortestPath = false);

    // Compared with a sine in Exp() and Log(), an angle in SlerpExtraSpins() and a cosine in
    // Slerp(), so its reach differs: Slerp() turns to the linear blend at a dot product of 0.999,
    // about 2.6 degrees.
    static constexpr double ms_fEpsilon = 1e-3;
    // Not a rotation; Inverse() returns it for input without length.
    static const Quaternion ZERO;
    static const Quaternion IDENTITY;
};

// Defined after the class because a constexpr object needs a complete type, which Quaternion is
// not inside its own body.
inline constexpr Quaternion Quaternion::ZERO{0.0, 0.0, 0.0, 0.0};
inline constexpr Quaternion Quaternion::IDENTITY{1.0, 0.0, 0.0, 0.0};

// Lets the scalar stand on the left, as the weighted sums in the interpolation code write it.
inline Quaternion operator*(double s, const Quaternion& q) { return q * s; }

// Writes "Quaternion(w, x, y, z)".
std::ostream& operator<<(std::ostream& o, const Quaternion& q);

}  // namespace VMath
