// Matrix4 construction, inversion, determinants and transform building.
#include "core/math/Matrix4.h"

#include "core/math/Plane.h"

#include <ostream>

namespace VMath {

namespace {

double minor3(const Matrix4& m, size_t r0, size_t r1, size_t r2, size_t c0, size_t c1, size_t c2)
{
    return m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r2][c1] * m[r1][c2]) -
           m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r2][c0] * m[r1][c2]) +
           m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r2][c0] * m[r1][c1]);
}

}  // namespace

Matrix4::Matrix4(const Matrix3& m3x3)
{
    *this = IDENTITY;
    *this = m3x3;
}

Matrix4::Matrix4(const Quaternion& rotation)
{
    Matrix3 m3x3;
    rotation.ToRotationMatrix(m3x3);
    *this = IDENTITY;
    *this = m3x3;
}

Matrix4& Matrix4::operator=(const Matrix3& m3x3)
{
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            m[i][j] = m3x3[i][j];
    return *this;
}

Matrix4 Matrix4::operator*(double scalar) const
{
    Matrix4 r;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            r.m[i][j] = scalar * m[i][j];
    return r;
}

Matrix4 Matrix4::operator+(const Matrix4& m2) const
{
    Matrix4 r;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            r.m[i][j] = m[i][j] + m2.m[i][j];
    return r;
}

Matrix4 Matrix4::operator-(const Matrix4& m2) const
{
    Matrix4 r;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            r.m[i][j] = m[i][j] - m2.m[i][j];
    return r;
}

bool Matrix4::operator==(const Matrix4& m2) const
{
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            if (m[i][j] != m2.m[i][j])
                return false;
    return true;
}

Plane Matrix4::operator*(const Plane& p) const
{
    const Matrix4 invTrans = inverse().transpose();
    const Vector4 v = invTrans * Vector4(p.normal.x, p.normal.y, p.normal.z, p.d);
    Plane ret;
    ret.normal = Vector3(v.x, v.y, v.z);
    ret.d = v.w / ret.normal.normalise();
    return ret;
}

Matrix4 Matrix4::transpose() const
{
    Matrix4 r;
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            r.m[i][j] = m[j][i];
    return r;
}

void Matrix4::makeTrans(double tx, double ty, double tz)
{
    *this = IDENTITY;
    m[0][3] = tx;
    m[1][3] = ty;
    m[2][3] = tz;
}

Matrix4 Matrix4::getTrans(double tx, double ty, double tz)
{
    Matrix4 r;
    r.makeTrans(tx, ty, tz);
    return r;
}

Matrix4 Matrix4::getScale(double sx, double sy, double sz)
{
    Matrix4 r = IDENTITY;
    r.m[0][0] = sx;
    r.m[1][1] = sy;
    r.m[2][2] = sz;
    return r;
}

void Matrix4::extract3x3Matrix(Matrix3& m3x3) const
{
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            m3x3[i][j] = m[i][j];
}

Quaternion Matrix4::extractQuaternion() const
{
    Matrix3 m3x3;
    extract3x3Matrix(m3x3);
    return Quaternion(m3x3);
}

bool Matrix4::hasScale() const
{
    for (size_t col = 0; col < 3; ++col) {
        const double t = m[0][col] * m[0][col] + m[1][col] * m[1][col] + m[2][col] * m[2][col];
        if (std::fabs(t - 1.0) > 1e-04)
            return true;
    }
    return false;
}

Matrix4 Matrix4::adjoint() const
{
    Matrix4 r;
    for (size_t i = 0; i < 4; ++i) {
        for (size_t j = 0; j < 4; ++j) {
            // Minor without row j and column i.
            size_t rows[3], cols[3];
            for (size_t k = 0, n = 0; k < 4; ++k)
                if (k != j)
                    rows[n++] = k;
            for (size_t k = 0, n = 0; k < 4; ++k)
                if (k != i)
                    cols[n++] = k;
            const double minor = minor3(*this, rows[0], rows[1], rows[2], cols[0], cols[1], cols[2]);
            r.m[i][j] = ((i + j) % 2 == 0) ? minor : -minor;
        }
    }
    return r;
}

double Matrix4::determinant() const
{
    return m[0][0] * minor3(*this, 1, 2, 3, 1, 2, 3) - m[0][1] * minor3(*this, 1, 2, 3, 0, 2, 3) +
           m[0][2] * minor3(*this, 1, 2, 3, 0, 1, 3) - m[0][3] * minor3(*this, 1, 2, 3, 0, 1, 2);
}

Matrix4 Matrix4::inverse() const
{
    const double m00 = m[0][0], m01 = m[0][1], m02 = m[0][2], m03 = m[0][3];
    const double m10 = m[1][0], m11 = m[1][1], m12 = m[1][2], m13 = m[1][3];
    const double m20 = m[2][0], m21 = m[2][1], m22 = m[2][2], m23 = m[2][3];
    const double m30 = m[3][0], m31 = m[3][1], m32 = m[3][2], m33 = m[3][3];

    // 2x2 determinants of rows 2 and 3, shared by the cofactors of rows 0 and 1.
    double v0 = m20 * m31 - m21 * m30;
    double v1 = m20 * m32 - m22 * m30;
    double v2 = m20 * m33 - m23 * m30;
    double v3 = m21 * m32 - m22 * m31;
    double v4 = m21 * m33 - m23 * m31;
    double v5 = m22 * m33 - m23 * m32;

    const double t00 = +(v5 * m11 - v4 * m12 + v3 * m13);
    const double t10 = -(v5 * m10 - v2 * m12 + v1 * m13);
    const double t20 = +(v4 * m10 - v2 * m11 + v0 * m13);
    const double t30 = -(v3 * m10 - v1 * m11 + v0 * m12);

    const double invDet = 1.0 / (t00 * m00 + t10 * m01 + t20 * m02 + t30 * m03);

    const double d00 = t00 * invDet;
    const double d10 = t10 * invDet;
    const double d20 = t20 * invDet;
    const double d30 = t30 * invDet;

    const double d01 = -(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const double d11 = +(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const double d21 = -(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const double d31 = +(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    // Rows 1 and 3.
    v0 = m10 * m31 - m11 * m30;
    v1 = m10 * m32 - m12 * m30;
    v2 = m10 * m33 - m13 * m30;
    v3 = m11 * m32 - m12 * m31;
    v4 = m11 * m33 - m13 * m31;
    v5 = m12 * m33 - m13 * m32;

    const double d02 = +(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const double d12 = -(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const double d22 = +(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const double d32 = -(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    // Rows 1 and 2.
    v0 = m21 * m10 - m20 * m11;
    v1 = m22 * m10 - m20 * m12;
    v2 = m23 * m10 - m20 * m13;
    v3 = m22 * m11 - m21 * m12;
    v4 = m23 * m11 - m21 * m13;
    v5 = m23 * m12 - m22 * m13;

    const double d03 = -(v5 * m01 - v4 * m02 + v3 * m03) * invDet;
    const double d13 = +(v5 * m00 - v2 * m02 + v1 * m03) * invDet;
    const double d23 = -(v4 * m00 - v2 * m01 + v0 * m03) * invDet;
    const double d33 = +(v3 * m00 - v1 * m01 + v0 * m02) * invDet;

    return Matrix4(d00, d01, d02, d03, d10, d11, d12, d13, d20, d21, d22, d23, d30, d31, d32, d33);
}

Matrix4 Matrix4::inverseAffine() const
{
    const double m10 = m[1][0], m11 = m[1][1], m12 = m[1][2];
    const double m20 = m[2][0], m21 = m[2][1], m22 = m[2][2];

    double t00 = m22 * m11 - m21 * m12;
    double t10 = m20 * m12 - m22 * m10;
    double t20 = m21 * m10 - m20 * m11;

    const double invDet = 1.0 / (m[0][0] * t00 + m[0][1] * t10 + m[0][2] * t20);
    t00 *= invDet;
    t10 *= invDet;
    t20 *= invDet;

    // Every remaining cofactor holds exactly one element of row 0, so scaling row 0 divides it.
    const double m00 = m[0][0] * invDet, m01 = m[0][1] * invDet, m02 = m[0][2] * invDet;

    const double r00 = t00;
    const double r01 = m02 * m21 - m01 * m22;
    const double r02 = m01 * m12 - m02 * m11;
    const double r10 = t10;
    const double r11 = m00 * m22 - m02 * m20;
    const double r12 = m02 * m10 - m00 * m12;
    const double r20 = t20;
    const double r21 = m01 * m20 - m00 * m21;
    const double r22 = m00 * m11 - m01 * m10;

    const double m03 = m[0][3], m13 = m[1][3], m23 = m[2][3];
    const double r03 = -(r00 * m03 + r01 * m13 + r02 * m23);
    const double r13 = -(r10 * m03 + r11 * m13 + r12 * m23);
    const double r23 = -(r20 * m03 + r21 * m13 + r22 * m23);

    return Matrix4(r00, r01, r02, r03, r10, r11, r12, r13, r20, r21, r22, r23, 0, 0, 0, 1);
}

Matrix4 Matrix4::concatenateAffine(const Matrix4& m2) const
{
    Matrix4 r;
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * m2.m[0][j] + m[i][1] * m2.m[1][j] + m[i][2] * m2.m[2][j];
        r.m[i][3] = m[i][0] * m2.m[0][3] + m[i][1] * m2.m[1][3] + m[i][2] * m2.m[2][3] + m[i][3];
    }
    r.m[3][0] = r.m[3][1] = r.m[3][2] = 0.0;
    r.m[3][3] = 1.0;
    return r;
}

void Matrix4::makeTransform(const Vector3& position, const Vector3& scale, const Quaternion& orientation)
{
    Matrix3 rot;
    orientation.ToRotationMatrix(rot);
    for (size_t i = 0; i < 3; ++i) {
        m[i][0] = rot[i][0] * scale.x;
        m[i][1] = rot[i][1] * scale.y;
        m[i][2] = rot[i][2] * scale.z;
        m[i][3] = position[i];
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0;
    m[3][3] = 1.0;
}

void Matrix4::makeInverseTransform(const Vector3& position, const Vector3& scale,
                                   const Quaternion& orientation)
{
    Matrix3 invRot;
    orientation.Inverse().ToRotationMatrix(invRot);
    const Vector3 invScale(1.0 / scale.x, 1.0 / scale.y, 1.0 / scale.z);
    Matrix3 upper;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            upper[i][j] = invScale[i] * invRot[i][j];
    const Vector3 invTranslate = upper * (-position);
    *this = IDENTITY;
    *this = upper;
    setTrans(invTranslate);
}

std::ostream& operator<<(std::ostream& o, const Matrix4& matrix)
{
    o << "Matrix4(";
    for (size_t i = 0; i < 4; ++i) {
        o << " row" << static_cast<unsigned>(i) << "{";
        for (size_t j = 0; j < 4; ++j)
            o << matrix[i][j] << " ";
        o << "}";
    }
    o << ")";
    return o;
}

}  // namespace VMath
