/*
 * Checks the 3x3 and 4x4 matrix types against values worked out by hand and against identities
 * such as matrix times inverse. Results that are exact in double arithmetic are compared with
 * EXPECT_EQ, while those that pass through division or trigonometry go through the expectNear
 * overloads with an absolute tolerance. The tests are independent; what they share is the constant
 * kGeneral. Together they fix the conventions that callers depend on: column vectors on the right,
 * translation in the last column, and the right-hand factor applied first.
 */
#include "core/math/Matrix3.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace VMath;

namespace {

// The three overloads are chosen by argument type. The tolerance is absolute, so it suits the
// small magnitudes used here and would be too strict for large coordinates.
void expectNear(const Vector3& a, const Vector3& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

void expectNear(const Matrix4& a, const Matrix4& b, double tol = 1e-12)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], tol) << "element " << i << "," << j;
}

void expectNear(const Matrix3& a, const Matrix3& b, double tol = 1e-12)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], tol) << "element " << i << "," << j;
}

// The last row is deliberately not 0 0 0 1, so code that assumes an affine matrix gives a
// different result from the full computation. Changing these values means recomputing the literals
// in the concatenateAffine check.
const Matrix4 kGeneral(2, 0.5, -1, 3, 0.25, 3, 0.5, -2, -0.5, 1, 4, 1, 0.1, -0.2, 0.3, 1.5);

}  // namespace

TEST(Matrix3, ProductsAndRowVector)
{
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    EXPECT_EQ(a * Vector3(1, 0, 0), Vector3(1, 4, 7));        // column vector: first column
    EXPECT_EQ(Vector3(1, 0, 0) * a, Vector3(1, 2, 3));        // row vector: first row
    EXPECT_EQ((a * Matrix3::IDENTITY), a);
    EXPECT_EQ(a.Transpose()[0][2], 7.0);
    // Expanding along the first row gives 1*(50-48) - 2*(40-42) + 3*(32-35) = 2 + 4 - 9 = -3.
    EXPECT_DOUBLE_EQ(a.Determinant(), -3.0);
    EXPECT_EQ(a.GetColumn(1), Vector3(2, 5, 8));
    Matrix3 t;
    // Element [i][j] is the i-th component of the first vector times the j-th of the second, so
    // row 1 is 2*(4, 5, 6) = (8, 10, 12). Swapping the arguments would transpose the result.
    Matrix3::TensorProduct(Vector3(1, 2, 3), Vector3(4, 5, 6), t);
    EXPECT_EQ(t, Matrix3(4, 5, 6, 8, 10, 12, 12, 15, 18));
    const double raw[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    EXPECT_EQ(Matrix3(raw), Matrix3(1, 0, 0, 0, 2, 0, 0, 0, 3));
}

TEST(Matrix3, InverseAndSingular)
{
    const Matrix3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    Matrix3 inv;
    ASSERT_TRUE(a.Inverse(inv, 1e-6));
    expectNear(a * inv, Matrix3::IDENTITY);
    // The second row is twice the first, so the determinant is -2 - 4 + 6 = 0 and falls under the
    // 1e-6 tolerance.
    const Matrix3 singular(1, 2, 3, 2, 4, 6, 0, 1, 1);
    EXPECT_FALSE(singular.Inverse(inv, 1e-6));
    // The failed form leaves the adjugate behind; the value form gives ZERO.
    EXPECT_EQ(inv[0][0], 4.0 * 1 - 6.0 * 1);
    EXPECT_EQ(singular.Inverse(1e-6), Matrix3::ZERO);
    EXPECT_FALSE(Matrix3::IDENTITY.hasScale());
    EXPECT_TRUE(Matrix3(1, 0, 0, 0, 1.01, 0, 0, 0, 1).hasScale());
}

TEST(Matrix4, PointTransformDividesByW)
{
    EXPECT_EQ(Matrix4::IDENTITY * Vector3(1, 2, 3), Vector3(1, 2, 3));
    EXPECT_EQ(Matrix4::getTrans(1, 2, 3) * Vector3::ZERO, Vector3(1, 2, 3));
    Matrix4 halve = Matrix4::IDENTITY;
    // With 2 in the corner, w becomes 2 for a point, and the Vector3 product divides by it: (2, 4,
    // 6) / 2 = (1, 2, 3).
    halve[3][3] = 2.0;
    EXPECT_EQ(halve * Vector3(2, 4, 6), Vector3(1, 2, 3));
    EXPECT_EQ(halve.transformAffine(Vector3(2, 4, 6)), Vector3(2, 4, 6));  // no division
    const Vector4 v = halve * Vector4(2, 4, 6, 1);
    EXPECT_EQ(v, Vector4(2, 4, 6, 2));
    // The affine form passes w through as 5, where the full product would give 2*5 = 10.
    EXPECT_EQ(halve.transformAffine(Vector4(1, 1, 1, 5)).w, 5.0);
}

TEST(Matrix4, ProductAppliesRightOperandFirst)
{
    const Matrix4 t = Matrix4::getTrans(10, 0, 0);
    const Matrix4 s = Matrix4::getScale(2, 2, 2);
    // Here the point is scaled to 2 and then moved to 12. In the other order it is moved to 11
    // first and then doubled to 22.
    EXPECT_EQ((t * s) * Vector3(1, 1, 1), Vector3(12, 2, 2));
    EXPECT_EQ((s * t) * Vector3(1, 1, 1), Vector3(22, 2, 2));
    EXPECT_EQ(t.concatenate(s), t * s);
    // The translation column is the upper 3x3 times (10, 0, 0) plus the old column: 2*10 + 3 = 23,
    // 0.25*10 - 2 = 0.5, -0.5*10 + 1 = -4. The last row is written as 0 0 0 1 and the one in
    // kGeneral is ignored, so this call fits affine operands.
    expectNear(kGeneral.concatenateAffine(t), Matrix4(2, 0.5, -1, 23, 0.25, 3, 0.5, 0.5, -0.5, 1, 4, -4, 0, 0, 0, 1));
}

TEST(Matrix4, ProductMatchesPlainSumsExactly)
{
    // The product runs two columns per SSE register; it must round exactly as the plain sums do.
    const Matrix4 b(0.3, -1.7, 2.2, 0.1, 1e-3, 5.5, -0.25, 7, 3.3, 0.6, -2, 1.25, -0.4, 0.9, 1.1, 2);
    // The sums below are added from left to right. Another order of addition could round
    // differently in the last bit and fail the exact comparison.
    const Matrix4 p = kGeneral * b;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(p[i][j], kGeneral[i][0] * b[0][j] + kGeneral[i][1] * b[1][j] +
                                   kGeneral[i][2] * b[2][j] + kGeneral[i][3] * b[3][j]);
}

TEST(Matrix4, ConstructionFromRotation)
{
    EXPECT_EQ(Matrix4(Quaternion::IDENTITY), Matrix4::IDENTITY);
    const Quaternion q(Radian(0.5), Vector3::UNIT_Z);
    const Matrix4 m(q);
    expectNear(m * Vector3::UNIT_X, q * Vector3::UNIT_X);
    EXPECT_EQ(m[3][3], 1.0);
    EXPECT_EQ(m.getTrans(), Vector3::ZERO);
    const Quaternion back = m.extractQuaternion();
    // A dot product of 1 asks for the same sign as well as the same rotation; the negated
    // quaternion would give -1.
    EXPECT_NEAR(back.Dot(q), 1.0, 1e-12);
    Matrix4 keep = Matrix4::getTrans(1, 2, 3);
    keep = Matrix3(2, 0, 0, 0, 2, 0, 0, 0, 2);  // only the upper 3x3 changes
    EXPECT_EQ(keep, Matrix4(2, 0, 0, 1, 0, 2, 0, 2, 0, 0, 2, 3, 0, 0, 0, 1));
}

TEST(Matrix4, InverseDeterminantAdjoint)
{
    const Matrix4 inv = kGeneral.inverse();
    expectNear(kGeneral * inv, Matrix4::IDENTITY);
    expectNear(inv * kGeneral, Matrix4::IDENTITY);
    // Cross-checks three methods at once, since the adjoint divided by the determinant is the
    // inverse.
    expectNear(kGeneral.adjoint() * (1.0 / kGeneral.determinant()), inv);
    EXPECT_DOUBLE_EQ(Matrix4::getScale(2, 3, 4).determinant(), 24.0);
    EXPECT_TRUE(Matrix4::getScale(-1, 1, 1).hasNegativeScale());
    // A singular matrix is not guarded: the result is not finite.
    EXPECT_FALSE(std::isfinite(Matrix4::ZERO.inverse()[0][0]));
}

TEST(Matrix4, TransformAndInverseWithNonUniformScale)
{
    const Vector3 position(1, -2, 3), scale(2, 0.5, 3);
    const Quaternion orientation(Radian(0.8), Vector3(1, 1, 0).normalisedCopy());
    Matrix4 forward, backward;
    // The transform scales, then rotates, then translates. The inverse has to undo these steps in
    // reverse order, and with unequal scale factors a wrong order shows up in the product.
    forward.makeTransform(position, scale, orientation);
    backward.makeInverseTransform(position, scale, orientation);
    expectNear(forward * backward, Matrix4::IDENTITY);
    expectNear(forward.inverse(), backward);
    // inverseAffine is valid here because makeTransform leaves the last row at 0 0 0 1, as the
    // next check confirms.
    expectNear(forward.inverseAffine(), backward);
    EXPECT_TRUE(forward.isAffine());
    expectNear(forward * Vector3(1, 0, 0), position + orientation * Vector3(2, 0, 0));
}

TEST(Matrix4, ScaleAndAffineFlags)
{
    EXPECT_TRUE(Matrix4::CLIPSPACE2DTOIMAGESPACE.isAffine());
    EXPECT_FALSE(kGeneral.isAffine());
    EXPECT_TRUE(Matrix4::getScale(2, 1, 1).hasScale());
    EXPECT_FALSE(Matrix4(Quaternion(Radian(1.0), Vector3::UNIT_Y)).hasScale());
    Matrix4 m = Matrix4::IDENTITY;
    m.setScale(Vector3(2, 3, 4));
    // setTrans keeps the scale set before it, so (1, 1, 1) maps to (2+5, 3+6, 4+7). makeTrans
    // further down replaces the whole matrix, and the scale is lost.
    m.setTrans(Vector3(5, 6, 7));
    EXPECT_EQ(m * Vector3(1, 1, 1), Vector3(7, 9, 11));
    m.makeTrans(Vector3(1, 1, 1));
    EXPECT_EQ(m, Matrix4::getTrans(1, 1, 1));
    EXPECT_EQ(m.transpose()[3][0], 1.0);
}

TEST(Matrix4, TransformsPlaneByInverseTranspose)
{
    const Plane p(Vector3::UNIT_Z, 2.0);  // z = 2
    // The stored d satisfies normal.p + d = 0, so the plane z = 2 has d = -2, and moving it to z =
    // 5 gives -5.
    const Plane moved = Matrix4::getTrans(0, 0, 3) * p;
    expectNear(moved.normal, Vector3::UNIT_Z);
    EXPECT_NEAR(moved.d, -5.0, 1e-12);
    // The inverse transpose turns (0, 0, 1, -2) into (0, 0, 1/4, -2). Dividing by the normal's
    // length of 1/4 restores a unit normal and gives d = -8, the plane z = 8.
    const Plane scaled = Matrix4::getScale(1, 1, 4) * p;
    expectNear(scaled.normal, Vector3::UNIT_Z);
    EXPECT_NEAR(scaled.d, -8.0, 1e-12);
}

TEST(Matrix4, StreamText)
{
    std::ostringstream out;
    out << Matrix4::IDENTITY;
    // A space follows each number, including the last in a row, so the text must match to the
    // character.
    EXPECT_EQ(out.str(),
              "Matrix4( row0{1 0 0 0 } row1{0 1 0 0 } row2{0 0 1 0 } row3{0 0 0 1 })");
}
