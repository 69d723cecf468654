// A 4x4 matrix of doubles, row-major (m[row][col]), acting on column vectors. A transform keeps its
// rotation and scale in the upper 3x3, its translation in the last column and (0, 0, 0, 1) in the
// last row; A * B applies B first.
#pragma once

#include "core/math/Matrix3.h"
#include "core/math/Quaternion.h"
#include "core/math/SimdPair.h"
#include "core/math/Vector3.h"
#include "core/math/Vector4.h"

#include <cstddef>
#include <iosfwd>

namespace VMath {

class Plane;

class Matrix4 {
public:
    Matrix4() = default;  // leaves the elements uninitialised
    constexpr Matrix4(double m00, double m01, double m02, double m03,
                      double m10, double m11, double m12, double m13,
                      double m20, double m21, double m22, double m23,
                      double m30, double m31, double m32, double m33)
        : m{{m00, m01, m02, m03}, {m10, m11, m12, m13}, {m20, m21, m22, m23}, {m30, m31, m32, m33}}
    {
    }
    explicit Matrix4(const Matrix3& m3x3);
    explicit Matrix4(const Quaternion& rotation);

    // Replaces the upper 3x3 only.
    Matrix4& operator=(const Matrix3& m3x3);

    double* operator[](size_t row) { return m[row]; }
    const double* operator[](size_t row) const { return m[row]; }

    Matrix4 concatenate(const Matrix4& m2) const
    {
        using namespace SimdPair;
        // Row i of the product: the rows of m2 weighted by row i of this, two columns per lane pair.
        const Pair b0l = load(m2.m[0]), b0h = load(m2.m[0] + 2);
        const Pair b1l = load(m2.m[1]), b1h = load(m2.m[1] + 2);
        const Pair b2l = load(m2.m[2]), b2h = load(m2.m[2] + 2);
        const Pair b3l = load(m2.m[3]), b3h = load(m2.m[3] + 2);
        Matrix4 r;
        for (size_t i = 0; i < 4; ++i) {
            const Pair a0 = splat(m[i][0]), a1 = splat(m[i][1]), a2 = splat(m[i][2]), a3 = splat(m[i][3]);
            store(r.m[i], a0 * b0l + a1 * b1l + a2 * b2l + a3 * b3l);
            store(r.m[i] + 2, a0 * b0h + a1 * b1h + a2 * b2h + a3 * b3h);
        }
        return r;
    }
    Matrix4 operator*(const Matrix4& m2) const { return concatenate(m2); }

    // The point with w = 1, divided by the resulting w (not guarded against 0).
    Vector3 operator*(const Vector3& v) const
    {
        const double invW = 1.0 / (m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3]);
        return Vector3((m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3]) * invW,
                       (m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3]) * invW,
                       (m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]) * invW);
    }
    Vector4 operator*(const Vector4& v) const
    {
        return Vector4(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
                       m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w);
    }
    // Transforms the plane by the inverse transpose and renormalises it.
    Plane operator*(const Plane& p) const;
    Matrix4 operator*(double scalar) const;
    Matrix4 operator+(const Matrix4& m2) const;
    Matrix4 operator-(const Matrix4& m2) const;

    bool operator==(const Matrix4& m2) const;
    bool operator!=(const Matrix4& m2) const { return !(*this == m2); }

    Matrix4 transpose() const;

    Vector3 getTrans() const { return Vector3(m[0][3], m[1][3], m[2][3]); }
    void setTrans(const Vector3& v) { m[0][3] = v.x; m[1][3] = v.y; m[2][3] = v.z; }
    void makeTrans(const Vector3& v) { makeTrans(v.x, v.y, v.z); }
    void makeTrans(double tx, double ty, double tz);
    static Matrix4 getTrans(const Vector3& v) { return getTrans(v.x, v.y, v.z); }
    static Matrix4 getTrans(double tx, double ty, double tz);
    void setScale(const Vector3& v) { m[0][0] = v.x; m[1][1] = v.y; m[2][2] = v.z; }
    static Matrix4 getScale(const Vector3& v) { return getScale(v.x, v.y, v.z); }
    static Matrix4 getScale(double sx, double sy, double sz);

    void extract3x3Matrix(Matrix3& m3x3) const;
    Quaternion extractQuaternion() const;  // scale is not removed
    bool hasScale() const;
    bool hasNegativeScale() const { return determinant() < 0.0; }
    bool isAffine() const { return m[3][0] == 0 && m[3][1] == 0 && m[3][2] == 0 && m[3][3] == 1; }

    Matrix4 adjoint() const;
    double determinant() const;
    // No test for a zero determinant: a singular matrix gives non-finite elements.
    Matrix4 inverse() const;
    // The last row is taken as (0, 0, 0, 1) without a check.
    Matrix4 inverseAffine() const;
    Matrix4 concatenateAffine(const Matrix4& m2) const;

    // The first three rows only: no division by w.
    Vector3 transformAffine(const Vector3& v) const
    {
        return Vector3(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3],
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3],
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3]);
    }
    Vector4 transformAffine(const Vector4& v) const
    {
        return Vector4(m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
                       m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
                       m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w, v.w);
    }

    // translation * rotation * scale, and its inverse.
    void makeTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation);
    void makeInverseTransform(const Vector3& position, const Vector3& scale,
                              const Quaternion& orientation);

    static const Matrix4 ZERO;
    static const Matrix4 IDENTITY;
    static const Matrix4 CLIPSPACE2DTOIMAGESPACE;

protected:
    double m[4][4];
};

inline constexpr Matrix4 Matrix4::ZERO{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
inline constexpr Matrix4 Matrix4::IDENTITY{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
inline constexpr Matrix4 Matrix4::CLIPSPACE2DTOIMAGESPACE{0.5, 0, 0, 0.5, 0, -0.5, 0, 0.5,
                                                          0, 0, 1, 0, 0, 0, 0, 1};

// Writes "Matrix4(" then " row<i>{" with each element followed by a space and "}" per row, then ")".
std::ostream& operator<<(std::ostream& o, const Matrix4& matrix);

}  // namespace VMath
