/*
 * Exercises the Math helpers together with Vector2, Vector4 and the matrix builders. The angle
 * unit and the trigonometric tables belong to the whole process and not to one object, so tests
 * that touch them confine the change to a scope, through a guard or through the lifetime of Math
 * objects. Random tests seed std::srand first, which makes a failing run repeatable with the same
 * C library.
 */
#include "core/math/Math.h"
#include "core/math/Matrix4.h"
#include "core/math/Plane.h"
#include "core/math/Vector2.h"
#include "core/math/Vector4.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

using namespace VMath;

namespace {

// Restores the process-wide angle unit after a test changes it.
class AngleUnitGuard {
public:
    AngleUnitGuard() : mSaved(Math::getAngleUnit()) {}
    // Runs however the scope is left, so later tests in the same process find the unit they
    // expect.
    ~AngleUnitGuard() { Math::setAngleUnit(mSaved); }

private:
    Math::AngleUnit mSaved;
};

}  // namespace

TEST(Math, ClampedInverseTrigonometry)
{
    // Arguments beyond [-1, 1] are clamped, where std::acos would return NaN. Rounding easily
    // pushes the dot product of two unit vectors slightly past 1.
    EXPECT_EQ(Math::ACos(1.5).valueRadians(), 0.0);
    EXPECT_EQ(Math::ACos(-2).valueRadians(), Math::PI);
    EXPECT_EQ(Math::ASin(2).valueRadians(), Math::HALF_PI);
    EXPECT_EQ(Math::ASin(-1).valueRadians(), -Math::HALF_PI);
    EXPECT_DOUBLE_EQ(Math::ACos(0.5).valueRadians(), std::acos(0.5));
    // The order is y, then x: (1, -1) means x = -1, y = 1, which is 135 degrees.
    EXPECT_DOUBLE_EQ(Math::ATan2(1, -1).valueRadians(), 0.75 * Math::PI);
}

TEST(Math, InvSqrtIsSinglePrecision)
{
    EXPECT_EQ(Math::InvSqrt(4.0), 0.5);
    // The result is a float widened to double, so equality holds only against the same float
    // expression; the next line confirms that it differs from the double result.
    EXPECT_EQ(Math::InvSqrt(2.0), static_cast<double>(1.0f / std::sqrt(2.0f)));
    EXPECT_NE(Math::InvSqrt(2.0), 1.0 / std::sqrt(2.0));
    // Beyond the range of normal floats the single-precision form would give infinity or 0.
    EXPECT_DOUBLE_EQ(Math::InvSqrt(1e-50), 1e25);
    EXPECT_DOUBLE_EQ(Math::InvSqrt(1e50), 1e-25);
    EXPECT_TRUE(std::isinf(Math::InvSqrt(0.0)));
}

TEST(Math, ScalarHelpers)
{
    EXPECT_EQ(Math::Sign(-3.0), -1.0);
    EXPECT_EQ(Math::Sign(0.0), 0.0);
    EXPECT_EQ(Math::ISign(7), 1);
    EXPECT_EQ(Math::IAbs(-7), 7);
    EXPECT_EQ(Math::Sign(Radian(-0.1)).valueRadians(), -1.0);
    EXPECT_EQ(Math::Abs(Degree(-30)).valueDegrees(), 30.0);
    // The root is taken of the number of degrees. Going through radians would give sqrt(0.279) =
    // 0.528, about 30 degrees.
    EXPECT_EQ(Math::Sqrt(Degree(16)).valueDegrees(), 4.0);
    EXPECT_EQ(Math::ICeil(1.2f), 2);
    // Flooring goes towards negative infinity; a plain cast to int would give -1.
    EXPECT_EQ(Math::IFloor(-1.2f), -2);
    EXPECT_TRUE(Math::RealEqual(1.0, 1.0 + 1e-7, 1e-6));
    EXPECT_FALSE(Math::RealEqual(1.0, 1.1, 1e-6));
    EXPECT_NEAR(Math::gaussianDistribution(0.0), 1.0 / std::sqrt(2.0 * Math::PI), 1e-15);
}

TEST(Math, AngleUnits)
{
    // Must come before the first setAngleUnit, since it saves the unit current at its
    // construction.
    AngleUnitGuard guard;
    EXPECT_EQ(Math::getAngleUnit(), Math::AU_DEGREE);  // the initial unit
    EXPECT_DOUBLE_EQ(Math::AngleUnitsToRadians(180), Math::PI);
    EXPECT_EQ(Math::AngleUnitsToDegrees(45), 45.0);
    // Exact equality works because the same product is formed; comparing with Math::PI could
    // differ in the last bit.
    EXPECT_EQ(Radian(Degree(180)).valueRadians(), 180 * Math::fDeg2Rad);
    EXPECT_DOUBLE_EQ(Degree(Radian(Math::PI)).valueDegrees(), 180.0);
    EXPECT_DOUBLE_EQ(Radian(Math::PI).valueAngleUnits(), 180.0);
    // From here on plain numbers are read as radians: AngleUnitsToDegrees returned 45 unchanged
    // above, but now has to convert.
    Math::setAngleUnit(Math::AU_RADIAN);
    EXPECT_DOUBLE_EQ(Math::AngleUnitsToDegrees(Math::PI), 180.0);
    EXPECT_EQ(Math::AngleUnitsToRadians(1), 1.0);
    EXPECT_EQ(Math::RadiansToAngleUnits(2), 2.0);
    EXPECT_DOUBLE_EQ(Math::DegreesToAngleUnits(90), Math::HALF_PI);
    EXPECT_DOUBLE_EQ(Degree(90).valueAngleUnits(), Math::HALF_PI);
}

TEST(Math, RandomNumbersStayInRange)
{
    // glibc's rand() reaches RAND_MAX = 2147483647; scaled by 32767 the values would leave [0, 1].
    std::srand(7);
    for (int i = 0; i < 2000; ++i) {
        const double u = Math::UnitRandom();
        // Both ends are allowed because rand() may return 0 as well as RAND_MAX. ASSERT ends the
        // test at the first bad value instead of repeating the failure up to 2000 times.
        ASSERT_GE(u, 0.0);
        ASSERT_LE(u, 1.0);
        const double r = Math::RangeRandom(-2.0, 3.0);
        ASSERT_GE(r, -2.0);
        ASSERT_LE(r, 3.0);
        const double s = Math::SymmetricRandom();
        ASSERT_GE(s, -1.0);
        ASSERT_LE(s, 1.0);
    }
}

TEST(Math, SharedTables)
{
    {
        // Constructing a Math object fills the shared tables, here with 4096 steps to a full turn.
        // The tables last as long as some Math object is alive, hence the enclosing block.
        Math first(4096);
        // -0.0001 * 4096 / 2π is about -0.07. It must wrap round to entry 4095; truncating towards
        // zero would give entry 0.
        EXPECT_EQ(Math::Sin(-0.0001, true), std::sin(Math::TWO_PI * 4095 / 4096));  // the last entry
        // One step is 2π / 4096, about 0.0015, and the lookup does not interpolate, so the error
        // can approach a whole step.
        EXPECT_NEAR(Math::Sin(0.5, true), std::sin(0.5), 2e-3);
        EXPECT_NEAR(Math::Cos(0.5, true), std::cos(0.5), 2e-3);
        EXPECT_NEAR(Math::Tan(Radian(0.5), true), std::tan(0.5), 5e-3);
        EXPECT_NEAR(Math::Tan(-0.5, true), std::tan(-0.5), 5e-3);
        {
            // This replaces the tables for both objects. With 1024 entries, 1.0 * 1024 / 2π =
            // 162.97 is cut to entry 162, the sine of about 0.994, which explains the wider
            // tolerance and the 162 used after this block.
            Math second(1024);
            EXPECT_NEAR(Math::Sin(1.0, true), std::sin(1.0), 1e-2);
        }
        // Destroying the second object leaves the tables the first one still uses: the lookup
        // still reads the entry of the 1024-entry table, not the library function.
        EXPECT_EQ(Math::Sin(1.0, true), std::sin(Math::TWO_PI * 162 / 1024));
        // An index beyond the int range falls back to the library function.
        EXPECT_EQ(Math::Sin(1e300, true), std::sin(1e300));
        EXPECT_EQ(Math::Tan(-1e300, true), std::tan(-1e300));
    }
    EXPECT_EQ(Math::Sin(0.5), std::sin(0.5));
    EXPECT_EQ(Math::Cos(Radian(0.5)), std::cos(0.5));
    // Without a Math object there are no tables: the library functions answer, no crash.
    EXPECT_EQ(Math::Sin(0.5, true), std::sin(0.5));
    EXPECT_EQ(Math::Tan(0.5, true), std::tan(0.5));
}

TEST(Math, PointInTriangle)
{
    const Vector2 a(0, 0), b(1, 0), c(0, 1);
    struct Case { Vector2 p; bool inside; };
    // (0.5, 0.5005) is 0.0005 / √2, about 0.00035, from the slanted edge. (2, 0) gives a zero
    // cross product with edge a-b, so being close to an edge's line is not enough: edge b-c has to
    // reject it.
    const Case cases[] = {
        {{0.25, 0.25}, true},
        {{0.5, 0.5}, true},        // on the edge
        {{0.5, 0.5005}, true},     // within 0.001 of the edge
        {{0.6, 0.6}, false},
        {{-0.5, -0.5}, false},     // beyond a vertex
        {{2, 0}, false},           // on the line of an edge, outside the triangle
    };
    for (const Case& k : cases) {
        EXPECT_EQ(Math::pointInTri2D(k.p, a, b, c), k.inside) << k.p;
        // The 3D form also takes the triangle's normal and must agree with the 2D form for the
        // same points at z = 0.
        EXPECT_EQ(Math::pointInTri3D(Vector3(k.p.x, k.p.y, 0), Vector3(0, 0, 0), Vector3(1, 0, 0),
                                     Vector3(0, 1, 0), Vector3::UNIT_Z), k.inside) << k.p;
    }
}

TEST(Math, FaceNormals)
{
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(0, 1, 0);
    EXPECT_EQ(Math::calculateFaceNormal(a, b, c), Vector4(0, 0, 1, 0));
    EXPECT_EQ(Math::calculateBasicFaceNormal(a, b * 2, c), Vector3(0, 0, 1));
    // Unnormalised, the normal is the raw cross product, whose length is twice the triangle's
    // area.
    EXPECT_EQ(Math::calculateBasicFaceNormalWithoutNormalize(a, b * 2, c), Vector3(0, 0, 2));
    // The fourth component is -(normal · a). With the triangle raised to z = 1 and normal (0, 0,
    // 2) it is -2, so it scales with the normal's length.
    EXPECT_EQ(Math::calculateFaceNormalWithoutNormalize(a + Vector3::UNIT_Z, b * 2 + Vector3::UNIT_Z,
                                                        c + Vector3::UNIT_Z),
              Vector4(0, 0, 2, -2));
    // Texture s along x and t along y: the handedness test flips the raw tangent to +x.
    EXPECT_EQ(Math::calculateTangentSpaceVector(a, b, c, 0, 0, 1, 0, 0, 1), Vector3(1, 0, 0));
}

TEST(Math, ReflectionAndViewMatrices)
{
    const Matrix4 mirror = Math::buildReflectionMatrix(Plane(Vector3::UNIT_Z, 1.0));  // z = 1
    // Mirroring at z = 1 maps z to 2 - z, so 3 becomes -1.
    EXPECT_EQ(mirror * Vector3(1, 2, 3), Vector3(1, 2, -1));
    const Vector3 eye(1, 2, 3);
    const Quaternion look(Radian(0.7), Vector3::UNIT_Y);
    const Matrix4 view = Math::makeViewMatrix(eye, look);
    Matrix4 placement;
    placement.makeTransform(eye, Vector3::UNIT_SCALE, look);
    // The view matrix undoes the camera's placement, so the product is the identity. This holds
    // only with unit scale, because the view is built from position and orientation alone.
    const Matrix4 product = view * placement;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(product[i][j], Matrix4::IDENTITY[i][j], 1e-12);
    const Matrix4 reflected = Math::makeViewMatrix(eye, look, &mirror);
    // The mirror stands on the right, so it acts on world points before the view does; the other
    // order would reflect in camera space.
    EXPECT_EQ(reflected, view * mirror);
}

TEST(Vector2, Operations)
{
    Vector2 v(3, 4);
    EXPECT_EQ(v.normalise(), 5.0);
    EXPECT_NEAR(v.x, 0.6, 1e-15);
    EXPECT_NEAR(v.y, 0.8, 1e-15);
    // A vector this short is left unchanged, so callers cannot rely on a unit result for near-zero
    // input.
    Vector2 tiny(1e-9, 0);
    tiny.normalise();
    EXPECT_EQ(tiny, Vector2(1e-9, 0));
    EXPECT_EQ(Vector2::UNIT_X.perpendicular(), Vector2(0, 1));
    EXPECT_EQ(Vector2::UNIT_X.crossProduct(Vector2::UNIT_Y), 1.0);
    // Reflection is v - 2(v · n)n: the dot product is -1, so (0, 2) is added to (1, -1).
    EXPECT_EQ(Vector2(1, -1).reflect(Vector2::UNIT_Y), Vector2(1, 1));
    EXPECT_TRUE(Vector2(1, 1) < Vector2(2, 2));
    // A lexicographic order would answer true here because 1 < 2; this operator also looks at y,
    // and 3 is not below 2.
    EXPECT_FALSE(Vector2(1, 3) < Vector2(2, 2));
    Vector2 f(1, 5);
    f.makeFloor(Vector2(2, 2));
    EXPECT_EQ(f, Vector2(1, 2));
    EXPECT_EQ(Vector2(2, 4) / 2.0, Vector2(1, 2));
    const int ints[2] = {3, -4};
    EXPECT_EQ(Vector2(ints), Vector2(3, -4));
    // At most a quarter turn: rand() scaled by RAND_MAX, not 32767, keeps the angle in range.
    std::srand(3);
    for (int i = 0; i < 200; ++i) {
        // The argument is a fraction of a full turn, so 0.25 keeps the result between +x and +y.
        // The small negative allowance absorbs rounding near 90 degrees.
        const Vector2 d = Vector2::UNIT_X.randomDeviant(0.25);
        EXPECT_NEAR(d.length(), 1.0, 1e-12);
        ASSERT_GE(d.x, -1e-12);
        ASSERT_GE(d.y, -1e-12);
    }
    std::ostringstream out;
    out << Vector2(1, 2);
    EXPECT_EQ(out.str(), "Vector2(1, 2)");
}

TEST(Vector4, Operations)
{
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 1));
    // Starting from zero shows that assigning a Vector3 also writes w = 1, as the constructor
    // does.
    Vector4 v(0.0);
    v = Vector3(4, 5, 6);
    EXPECT_EQ(v, Vector4(4, 5, 6, 1));
    // w takes part in the dot product: 4 + 5 + 6 + 1 = 16.
    EXPECT_EQ(v.dotProduct(Vector4(1, 1, 1, 1)), 16.0);
    EXPECT_EQ(Vector4(2, 4, 6, 8) / 2.0, Vector4(1, 2, 3, 4));
    EXPECT_EQ(v.ptr()[3], 1.0);
    std::ostringstream out;
    out << Vector4(1, 2, 3, 4);
    EXPECT_EQ(out.str(), "Vector4(1, 2, 3, 4)");
}
