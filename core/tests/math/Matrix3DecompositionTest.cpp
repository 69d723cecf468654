#include "core/math/Matrix3.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace VMath;

namespace {

void expectNear(const Matrix3& a, const Matrix3& b, double tol)
{
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(a[i][j], b[i][j], tol) << "element " << i << "," << j;
}

void expectOrthogonal(const Matrix3& m, double tol)
{
    expectNear(m * m.Transpose(), Matrix3::IDENTITY, tol);
}

Matrix3 pseudoRandomMatrix(unsigned seed)
{
    std::srand(seed);
    Matrix3 m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = 4.0 * std::rand() / RAND_MAX - 2.0;
    return m;
}

using ToEuler = bool (Matrix3::*)(Radian&, Radian&, Radian&) const;
using FromEuler = void (Matrix3::*)(const Radian&, const Radian&, const Radian&);
struct EulerOrder { const char* name; ToEuler to; FromEuler from; };
const EulerOrder kOrders[] = {
    {"XYZ", &Matrix3::ToEulerAnglesXYZ, &Matrix3::FromEulerAnglesXYZ},
    {"XZY", &Matrix3::ToEulerAnglesXZY, &Matrix3::FromEulerAnglesXZY},
    {"YXZ", &Matrix3::ToEulerAnglesYXZ, &Matrix3::FromEulerAnglesYXZ},
    {"YZX", &Matrix3::ToEulerAnglesYZX, &Matrix3::FromEulerAnglesYZX},
    {"ZXY", &Matrix3::ToEulerAnglesZXY, &Matrix3::FromEulerAnglesZXY},
    {"ZYX", &Matrix3::ToEulerAnglesZYX, &Matrix3::FromEulerAnglesZYX},
};

}  // namespace

TEST(Matrix3Rotation, AxisAngle)
{
    Vector3 axis;
    Radian angle;
    Matrix3::IDENTITY.ToAxisAngle(axis, angle);
    EXPECT_EQ(angle.valueRadians(), 0.0);
    EXPECT_EQ(axis, Vector3::UNIT_X);

    Matrix3 m;
    m.FromAxisAngle(Vector3::UNIT_Z, Radian(Math::HALF_PI));
    const Vector3 image = m * Vector3::UNIT_X;
    EXPECT_NEAR(image.x, 0.0, 1e-15);
    EXPECT_NEAR(image.y, 1.0, 1e-15);

    const Vector3 unit = Vector3(1, -2, 2) / 3.0;
    m.FromAxisAngle(unit, Radian(1.3));
    m.ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle.valueRadians(), 1.3, 1e-12);
    EXPECT_NEAR(axis.distance(unit), 0.0, 1e-12);
    Degree degrees;
    m.ToAxisAngle(axis, degrees);
    EXPECT_NEAR(degrees.valueDegrees(), 1.3 * Math::fRad2Deg, 1e-9);
}

TEST(Matrix3Rotation, AxisAngleAtPiEachLargestDiagonal)
{
    // Half turns 2 n n^T - I, written exactly so the trace is exactly -1; each case takes another
    // branch of the largest diagonal element.
    struct Case { Matrix3 m; Vector3 axis; };
    const Case cases[] = {
        {Matrix3(1, 0, 0, 0, -1, 0, 0, 0, -1), Vector3::UNIT_X},
        {Matrix3(-1, 0, 0, 0, 1, 0, 0, 0, -1), Vector3::UNIT_Y},
        {Matrix3(-1, 0, 0, 0, -1, 0, 0, 0, 1), Vector3::UNIT_Z},
        {Matrix3(0.28, 0, 0.96, 0, -1, 0, 0.96, 0, -0.28), Vector3(0.8, 0, 0.6)},    // x first
        {Matrix3(-0.28, 0, 0.96, 0, -1, 0, 0.96, 0, 0.28), Vector3(0.6, 0, 0.8)},    // z, m00 >= m11
        {Matrix3(-0.28, 0.96, 0, 0.96, 0.28, 0, 0, 0, -1), Vector3(0.6, 0.8, 0)},    // y first
        {Matrix3(-1, 0, 0, 0, -0.28, 0.96, 0, 0.96, 0.28), Vector3(0, 0.6, 0.8)},    // z, m11 > m00
    };
    for (const Case& c : cases) {
        Vector3 axis;
        Radian angle;
        c.m.ToAxisAngle(axis, angle);
        EXPECT_EQ(angle.valueRadians(), Math::PI) << c.axis;
        // Single-precision half factor: the axis is accurate to float precision.
        EXPECT_NEAR(axis.distance(c.axis), 0.0, 1e-7) << c.axis;
    }
    // A computed half turn: its trace rounds to just above -1, so the angle comes out a little
    // below PI and the antisymmetric part is pure rounding noise.
    const Vector3 unit = Vector3(-0.791085, 0.174946, -0.586155).normalisedCopy();
    Matrix3 halfTurn;
    halfTurn.FromAxisAngle(unit, Radian(Math::PI));
    Vector3 axis;
    Radian angle;
    halfTurn.ToAxisAngle(axis, angle);
    EXPECT_NEAR(angle.valueRadians(), Math::PI, 1e-7);
    EXPECT_NEAR(std::fabs(axis.dotProduct(unit)), 1.0, 1e-6);
}

TEST(Matrix3Rotation, EulerRoundTripAllOrders)
{
    for (const EulerOrder& order : kOrders) {
        Matrix3 m;
        (m.*order.from)(Radian(0.1), Radian(0.2), Radian(0.3));
        Radian a, b, c;
        EXPECT_TRUE((m.*order.to)(a, b, c)) << order.name;
        EXPECT_NEAR(a.valueRadians(), 0.1, 1e-12) << order.name;
        EXPECT_NEAR(b.valueRadians(), 0.2, 1e-12) << order.name;
        EXPECT_NEAR(c.valueRadians(), 0.3, 1e-12) << order.name;
    }
}

TEST(Matrix3Rotation, EulerGimbalLockAllOrders)
{
    // In gimbal lock the first angle takes the whole turn about the locked axis: the angles still
    // rebuild the matrix, whatever the third angle was.
    for (const EulerOrder& order : kOrders) {
        for (double middle : {Math::HALF_PI, -Math::HALF_PI}) {
            for (double third : {0.0, 0.3}) {
                Matrix3 m;
                (m.*order.from)(Radian(0.4), Radian(middle), Radian(third));
                Radian a, b, c;
                EXPECT_FALSE((m.*order.to)(a, b, c)) << order.name << " " << middle;
                EXPECT_EQ(c.valueRadians(), 0.0) << order.name;
                EXPECT_EQ(b.valueRadians(), middle) << order.name;
                Matrix3 rebuilt;
                (rebuilt.*order.from)(a, b, c);
                expectNear(rebuilt, m, 1e-12);
            }
        }
    }
    Matrix3 lock(0, 0, 1, 0, 1, 0, -1, 0, 0);  // m02 = 1
    Radian a, b, c;
    EXPECT_FALSE(lock.ToEulerAnglesXYZ(a, b, c));
    EXPECT_EQ(c.valueRadians(), 0.0);
    EXPECT_EQ(b.valueRadians(), Math::HALF_PI);
}

TEST(Matrix3Rotation, FromEulerIsProductInLetterOrder)
{
    Matrix3 rx, ry, rz, xyz;
    rx.FromAxisAngle(Vector3::UNIT_X, Radian(0.5));
    ry.FromAxisAngle(Vector3::UNIT_Y, Radian(-0.7));
    rz.FromAxisAngle(Vector3::UNIT_Z, Radian(1.1));
    xyz.FromEulerAnglesXYZ(Radian(0.5), Radian(-0.7), Radian(1.1));
    expectNear(xyz, rx * ry * rz, 1e-14);
    xyz.FromEulerAnglesZYX(Radian(1.1), Radian(-0.7), Radian(0.5));
    expectNear(xyz, rz * ry * rx, 1e-14);
}

TEST(Matrix3Decomposition, Orthonormalize)
{
    Matrix3 m(0, 3, 0, 2, 0, 0, 0, 0, 4);  // orthogonal columns of lengths 2, 3, 4
    m.Orthonormalize();
    expectNear(m, Matrix3(0, 1, 0, 1, 0, 0, 0, 0, 1), 1e-7);
    Matrix3 skew(1, 0.3, 0.1, 0.2, 1, 0.4, 0.1, 0.2, 1);
    skew.Orthonormalize();
    expectOrthogonal(skew, 1e-6);
    // Column lengths whose squares no float holds.
    for (double scale : {1e20, 1e-20}) {
        Matrix3 big = Matrix3(0, 3, 0, 2, 0, 0, 0, 0, 4) * scale;
        big.Orthonormalize();
        expectNear(big, Matrix3(0, 1, 0, 1, 0, 0, 0, 0, 1), 1e-7);
    }
}

TEST(Matrix3Decomposition, QDU)
{
    Matrix3 Q;
    Vector3 D, U;
    Matrix3(2, 0, 0, 0, 3, 0, 0, 0, 4).QDUDecomposition(Q, D, U);
    expectNear(Q, Matrix3::IDENTITY, 1e-7);
    EXPECT_NEAR(D.distance(Vector3(2, 3, 4)), 0.0, 1e-6);
    EXPECT_NEAR(U.length(), 0.0, 1e-7);

    const Matrix3 m(1, 0.5, -0.2, 0.3, 2, 0.1, -0.4, 0.2, 1.5);
    m.QDUDecomposition(Q, D, U);
    expectOrthogonal(Q, 1e-6);
    EXPECT_GT(Q.Determinant(), 0.0);
    const Matrix3 shear(1, U.x, U.y, 0, 1, U.z, 0, 0, 1);
    const Matrix3 scale(D.x, 0, 0, 0, D.y, 0, 0, 0, D.z);
    expectNear(Q * scale * shear, m, 1e-6);
}

TEST(Matrix3Decomposition, SvdRebuildsMatrix)
{
    std::vector<Matrix3> cases = {
        Matrix3(1, 2, 3, 4, 5, 6, 7, 8, 10),
        Matrix3(2, 0, 0, 0, 3, 0, 0, 0, 4),    // already diagonal
        Matrix3(1, 1e-6, 0, 0, 2, 1, 0, 0, 3),  // upper block split off
        Matrix3(1, 1, 0, 0, 2, 1e-6, 0, 0, 3),  // lower block split off
        Matrix3(-1, 0, 0, 0, 2, 0, 0, 0, -3),   // negative values flip rows of R
        Matrix3(1, 2, 3, 2, 4, 6, 1, 0, 1),     // rank 2
        Matrix3(1, 0, 0, 0, 0, 0, 0, 0, 2),     // a zero singular value
        Matrix3(1, 2, 3, 2, 4, 6, 3, 6, 9),     // rank 1
        Matrix3(1, 1, 0, 0, 0, 1, 0, 0, 1),     // zero in the middle of the diagonal
        Matrix3::ZERO,
    };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        cases.push_back(pseudoRandomMatrix(seed));
        if (seed <= 5)
            cases.push_back(pseudoRandomMatrix(seed) * Matrix3(1, 0, 0, 0, 0, 0, 0, 0, 1));
    }
    // Squares of these elements leave the range of floats, where the rotations' single-precision
    // inverse square roots would be 0 or infinite.
    cases.push_back(pseudoRandomMatrix(3) * 1e12);
    cases.push_back(pseudoRandomMatrix(4) * 1e-24);
    for (const Matrix3& m : cases) {
        Matrix3 L, R;
        Vector3 S(-1.0);
        m.SingularValueDecomposition(L, S, R);
        EXPECT_GE(S.x, 0.0);
        EXPECT_GE(S.y, 0.0);
        EXPECT_GE(S.z, 0.0);
        expectOrthogonal(L, 1e-5);
        expectOrthogonal(R, 1e-5);
        Matrix3 rebuilt;
        rebuilt.SingularValueComposition(L, S, R);
        expectNear(rebuilt, m, 1e-4 * (1.0 + m.SpectralNorm()));
    }
}

TEST(Matrix3Decomposition, SvdOutOfPassesStillFillsResult)
{
    // NaN never passes the convergence tests, so every pass is used up.
    const double nan = std::nan("");
    Matrix3 L, R;
    Vector3 S(-1.0);
    Matrix3(nan, 0, 0, 0, 1, 0, 0, 0, 1).SingularValueDecomposition(L, S, R);
    EXPECT_NE(S.y, -1.0);
    EXPECT_NE(S.z, -1.0);
}

TEST(Matrix3Decomposition, SpectralNorm)
{
    EXPECT_NEAR(Matrix3(1, 0, 0, 0, 5, 0, 0, 0, 2).SpectralNorm(), 5.0, 1e-9);
    EXPECT_NEAR(Matrix3(3, 0, 0, 0, 3, 0, 0, 0, 3).SpectralNorm(), 3.0, 1e-9);  // triple root
    EXPECT_EQ(Matrix3::ZERO.SpectralNorm(), 0.0);
    Matrix3 rot;
    rot.FromAxisAngle(Vector3::UNIT_Y, Radian(0.7));
    EXPECT_NEAR((rot * Matrix3(1, 0, 0, 0, 4, 0, 0, 0, 2)).SpectralNorm(), 4.0, 1e-5);
    // The scaled characteristic polynomial is positive at 1 here, so a Newton start at 1 ends on
    // the middle singular value instead of the largest.
    const Matrix3 general(0.5, -0.9, 1.1, -0.8, -0.2, -1.1, -1.2, -0.9, 0.2);
    Matrix3 L, R;
    Vector3 S;
    general.SingularValueDecomposition(L, S, R);
    const double largest = std::max(S.x, std::max(S.y, S.z));
    EXPECT_NEAR(general.SpectralNorm(), largest, 1e-4 * largest);
}

TEST(Matrix3Decomposition, EigenSolveSymmetric)
{
    const Matrix3 cases[] = {
        Matrix3(2, 1, 0.5, 1, 3, -0.25, 0.5, -0.25, 1),
        Matrix3(4, 1, 0, 1, 2, 0, 0, 0, 7),   // m02 = 0: no Householder step
        Matrix3(1, 0, 0, 0, 1, 0, 0, 0, 1),
        Matrix3(0, 2, 3, 2, 0, 1, 3, 1, 0),
    };
    for (const Matrix3& a : cases) {
        double values[3];
        Vector3 vectors[3];
        a.EigenSolveSymmetric(values, vectors);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(vectors[i].length(), 1.0, 1e-12);
            const Vector3 av = a * vectors[i];
            EXPECT_NEAR(av.distance(vectors[i] * values[i]), 0.0, 1e-12) << i;
        }
        EXPECT_GT(vectors[0].dotProduct(vectors[1].crossProduct(vectors[2])), 0.0);  // right-handed
    }
}
