// Matrix4 construction, inversion, determinants and transform building.
#include "core/math/Matrix4.h"

#include "core/math/Plane.h"
#include "core/math/SimdPair.h"

#include <ostream>

namespace VMath {

using namespace SimdPair;

namespace {

// Determinant of the 3x3 submatrix picked by three rows and three columns, expanded along row r0.
// Swapping two row or two column arguments flips the sign, so callers pass the indices in
// ascending order and apply the cofactor sign themselves.
double minor3(const Matrix4& m, size_t r0, size_t r1, size_t r2, size_t c0, size_t c1, size_t c2)
{
    return m[r0][c0] * (m[r1][c1] * m[r2][c2] - m[r2][c1] * m[r1][c2]) -
           m[r0][c1] * (m[r1][c0] * m[r2][c2] - m[r2][c0] * m[r1][c2]) +
           m[r0][c2] * (m[r1][c0] * m[r2][c1] - m[r2][c0] * m[r1][c1]);
}

}  // namespace

// The assignment from a Matrix3 writes the upper 3x3 block alone, so IDENTITY has to go in first
// to give the last row and column their values.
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

// Row 3 and column 3 keep their old contents, so a translation already in the matrix survives. The
// constructors and makeInverseTransform rely on this and load IDENTITY beforehand.
Matrix4& Matrix4::operator=(const Matrix3& m3x3)
{
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            m[i][j] = m3x3[i][j];
    return *this;
}

// Scales all sixteen elements, the bottom row included: an affine matrix times 2 ends with m[3][3]
// = 2 and no longer meets the precondition of inverseAffine or concatenateAffine.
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

// Exact comparison without tolerance: results that differ by rounding are unequal, and a matrix
// holding a NaN is not even equal to itself.
bool Matrix4::operator==(const Matrix4& m2) const
{
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = 0; j < 4; ++j)
            if (m[i][j] != m2.m[i][j])
                return false;
    return true;
}

// Planes transform by the inverse transpose, so the matrix must be invertible. With a translation
// of 5 along z, the plane (0, 0, 1, -2) becomes (0, 0, 1, -7): points at z = 2 now lie at z = 7.
Plane Matrix4::operator*(const Plane& p) const
{
    const Matrix4 invTrans = inverse().transpose();
    const Vector4 v = invTrans * Vector4(p.normal.x, p.normal.y, p.normal.z, p.d);
    Plane ret;
    ret.normal = Vector3(v.x, v.y, v.z);
    // normalise() returns the length from before the division, so this one call makes the normal
    // unit length and rescales d by the same factor, which keeps the plane itself unchanged.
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

// No scale is divided out, so the upper 3x3 block should already be a pure rotation; hasScale can
// test the column lengths beforehand.
Quaternion Matrix4::extractQuaternion() const
{
    Matrix3 m3x3;
    extract3x3Matrix(m3x3);
    return Quaternion(m3x3);
}

// Compares squared column lengths with 1, which avoids a square root. A factor of 1.0001 gives
// 1.0002 and counts as scale, while 1.00004 gives 1.00008 and does not. A mirrored axis (factor
// -1) also goes unreported, because squaring drops the sign.
bool Matrix4::hasScale() const
{
    for (size_t col = 0; col < 3; ++col) {
        const double t = m[0][col] * m[0][col] + m[1][col] * m[1][col] + m[2][col] * m[2][col];
        if (std::fabs(t - 1.0) > 1e-04)
            return true;
    }
    return false;
}

// Transposed cofactor matrix: this matrix times its adjoint is the determinant times the identity.
// Nothing is divided, so it is defined for singular matrices too.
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
            // For i = 0, j = 1 the rows are 0, 2, 3 and the columns 1, 2, 3; i + j is odd, so the
            // minor is negated.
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
    const double* r0 = m[0];
    const double* r1 = m[1];
    const double* r2 = m[2];
    const double* r3 = m[3];

    // 2x2 determinants of rows 2 and 3; they give the cofactors of rows 1 and 0, computed side by
    // side in the two lanes (row 1 in lane 0, row 0 in lane 1).
    const double v0 = r2[0] * r3[1] - r2[1] * r3[0];
    // v0 to v5 cover the column pairs 01, 02, 03, 12, 13 and 23 in that order; w0 to w5 below
    // follow the same order.
    const double v1 = r2[0] * r3[2] - r2[2] * r3[0];
    const double v2 = r2[0] * r3[3] - r2[3] * r3[0];
    const double v3 = r2[1] * r3[2] - r2[2] * r3[1];
    const double v4 = r2[1] * r3[3] - r2[3] * r3[1];
    const double v5 = r2[2] * r3[3] - r2[3] * r3[2];
    const Pair x0{r1[0], r0[0]}, x1{r1[1], r0[1]}, x2{r1[2], r0[2]}, x3{r1[3], r0[3]};
    // c0 to c3 are unsigned minors, each leaving out the column of its number. Lane 0 takes its
    // elements from row 1 and so omits row 0; lane 1 omits row 1. The alternating signs come
    // later.
    const Pair c0 = splat(v5) * x1 - splat(v4) * x2 + splat(v3) * x3;
    const Pair c1 = splat(v5) * x0 - splat(v2) * x2 + splat(v1) * x3;
    const Pair c2 = splat(v4) * x0 - splat(v2) * x1 + splat(v0) * x3;
    const Pair c3 = splat(v3) * x0 - splat(v1) * x1 + splat(v0) * x2;

    // The first column of the adjugate, and with it the determinant by row 0.
    const double t00 = c0[0], t10 = -c1[0], t20 = c2[0], t30 = -c3[0];
    // For a diagonal matrix (2, 4, 5, 1), t00 is 20 and the determinant 40, so the first element
    // of the result is 20 / 40 = 0.5.
    const double invDet = 1.0 / (t00 * r0[0] + t10 * r0[1] + t20 * r0[2] + t30 * r0[3]);

    // 2x2 determinants of rows 1 and 3 (lane 0) and rows 1 and 2 (lane 1), for the cofactors of
    // rows 2 and 3.
    const Pair y0{r3[0], r2[0]}, y1{r3[1], r2[1]}, y2{r3[2], r2[2]}, y3{r3[3], r2[3]};
    const Pair w0 = splat(r1[0]) * y1 - splat(r1[1]) * y0;
    const Pair w1 = splat(r1[0]) * y2 - splat(r1[2]) * y0;
    const Pair w2 = splat(r1[0]) * y3 - splat(r1[3]) * y0;
    const Pair w3 = splat(r1[1]) * y2 - splat(r1[2]) * y1;
    const Pair w4 = splat(r1[1]) * y3 - splat(r1[3]) * y1;
    const Pair w5 = splat(r1[2]) * y3 - splat(r1[3]) * y2;
    // As with c0 to c3, but lane 0 omits row 2 and lane 1 omits row 3, which fill columns 2 and 3
    // of the result.
    const Pair e0 = w5 * splat(r0[1]) - w4 * splat(r0[2]) + w3 * splat(r0[3]);
    const Pair e1 = w5 * splat(r0[0]) - w2 * splat(r0[2]) + w1 * splat(r0[3]);
    const Pair e2 = w4 * splat(r0[0]) - w2 * splat(r0[1]) + w0 * splat(r0[3]);
    const Pair e3 = w3 * splat(r0[0]) - w1 * splat(r0[1]) + w0 * splat(r0[2]);

    // No test for a zero determinant: a singular matrix gives non-finite elements.
    return Matrix4(t00 * invDet, -c0[1] * invDet, e0[0] * invDet, -e0[1] * invDet,
                   t10 * invDet, c1[1] * invDet, -e1[0] * invDet, e1[1] * invDet,
                   t20 * invDet, -c2[1] * invDet, e2[0] * invDet, -e2[1] * invDet,
                   t30 * invDet, c3[1] * invDet, -e3[0] * invDet, e3[1] * invDet);
}

// Requires a bottom row of (0, 0, 0, 1), which is neither read nor checked. Inverts the upper 3x3
// block by cofactors, then derives the translation from it.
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
    // The inverse translation is the negated old one passed through the inverted block. With a
    // scale of 2 and a translation of 6 along x, r00 is 0.5 and r03 is -3.
    const double r03 = -(r00 * m03 + r01 * m13 + r02 * m23);
    const double r13 = -(r10 * m03 + r11 * m13 + r12 * m23);
    const double r23 = -(r20 * m03 + r21 * m13 + r22 * m23);

    return Matrix4(r00, r01, r02, r03, r10, r11, r12, r13, r20, r21, r22, r23, 0, 0, 0, 1);
}

// Product this * m2 for two matrices whose bottom rows are (0, 0, 0, 1); neither row is checked.
// Leaving those rows out of the sums saves work over a full product.
Matrix4 Matrix4::concatenateAffine(const Matrix4& m2) const
{
    Matrix4 r;
    for (size_t i = 0; i < 3; ++i) {
        for (size_t j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * m2.m[0][j] + m[i][1] * m2.m[1][j] + m[i][2] * m2.m[2][j];
        // The lone m[i][3] stands for m[i][3] * m2.m[3][3], with the latter taken as 1.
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
        // Scale multiplies columns, so a column vector is scaled along its own axes first, then
        // rotated, then moved. Every element gets written, so no IDENTITY is needed.
        m[i][0] = rot[i][0] * scale.x;
        m[i][1] = rot[i][1] * scale.y;
        m[i][2] = rot[i][2] * scale.z;
        m[i][3] = position[i];
    }
    m[3][0] = m[3][1] = m[3][2] = 0.0;
    m[3][3] = 1.0;
}

// Undoes makeTransform in reverse order: move back, rotate back, then divide by the scale. Each
// scale component must be non-zero.
void Matrix4::makeInverseTransform(const Vector3& position, const Vector3& scale,
                                   const Quaternion& orientation)
{
    Matrix3 invRot;
    orientation.Inverse().ToRotationMatrix(invRot);
    const Vector3 invScale(1.0 / scale.x, 1.0 / scale.y, 1.0 / scale.z);
    Matrix3 upper;
    // Here the scale multiplies rows, not columns, because inverting rotation * scale reverses the
    // order of the factors.
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            upper[i][j] = invScale[i] * invRot[i][j];
    // The inverse translation is applied after the block, so -position must pass through it:
    // position 6 and scale 2 along x, unrotated, give -3.
    const Vector3 invTranslate = upper * (-position);
    *this = IDENTITY;
    *this = upper;
    // Has to follow the IDENTITY assignment, which would clear the translation again.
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
