/*
 * Checks the three-component vector: memory layout, compile-time constants, arithmetic, tolerant
 * comparisons, and the rotations it builds together with Quaternion. Much of the value lies in the
 * limits, such as lengths near zero, opposite directions and vectors along the x axis, where the
 * general formula would divide by zero or lose its axis. Exact results use EXPECT_EQ, and results
 * of roots and trigonometry use expectNear.
 */
#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"

#include <gtest/gtest.h>

#include <sstream>
#include <type_traits>
#include <vector>

using namespace VMath;

namespace {

void expectNear(const Vector3& actual, const Vector3& expected, double tol = 1e-12)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

}  // namespace

TEST(Vector3, ArrayOfVectorsIsArrayOfDoubles)
{
    static_assert(sizeof(Vector3) == 3 * sizeof(double), "no padding");
    static_assert(std::is_standard_layout<Vector3>::value, "");
    static_assert(std::is_trivially_copyable<Vector3>::value, "");
    std::vector<Vector3> points = {{1, 2, 3}, {4, 5, 6}};
    // Reading six doubles through one pointer relies on the layout asserted above. A virtual
    // function or an extra member in Vector3 would break callers that pass vector arrays as raw
    // doubles.
    const double* raw = &points[0].x;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(raw[i], i + 1.0);
    const double values[3] = {7, 8, 9};
    EXPECT_EQ(Vector3(values), Vector3(7, 8, 9));
}

TEST(Vector3, ConstantsAreConstantInitialised)
{
    // A static_assert compiles only if the constant is known at compile time, so other static
    // objects can use these constants whatever the order of initialisation.
    static_assert(Vector3::UNIT_Y.y == 1.0, "usable at compile time");
    static_assert(Vector3::NEGATIVE_UNIT_Z.z == -1.0, "");
    static_assert(Math::TWO_PI == 2 * Math::PI && Math::HALF_PI == Math::PI / 2, "");
    EXPECT_EQ(Math::PI, 4.0 * std::atan(1.0));
    EXPECT_EQ(Math::fDeg2Rad, Math::PI / 180.0);
    EXPECT_EQ(Math::fRad2Deg, 180.0 / Math::PI);
    EXPECT_TRUE(std::isinf(Math::POS_INFINITY) && Math::POS_INFINITY > 0);
    EXPECT_TRUE(std::isinf(Math::NEG_INFINITY) && Math::NEG_INFINITY < 0);
}

TEST(Vector3, NormaliseThreshold)
{
    struct Case { Vector3 in; double length; Vector3 out; };
    const Case cases[] = {
        {{1e-9, 0, 0}, 1e-9, {1e-9, 0, 0}},   // below 1e-8: unchanged
        {{0, 0, 0}, 0.0, {0, 0, 0}},
        {{0, 3, 4}, 5.0, {0, 0.6, 0.8}},
        {{2e-8, 0, 0}, 2e-8, {1, 0, 0}},      // just above the threshold is scaled
    };
    // normalise works in place on a copy, so c.in is still unscaled for normalisedCopy. The return
    // value is the length before scaling, even when the vector is left unchanged.
    for (const Case& c : cases) {
        Vector3 v = c.in;
        EXPECT_DOUBLE_EQ(v.normalise(), c.length);
        expectNear(v, c.out);
        expectNear(c.in.normalisedCopy(), c.out);
    }
}

TEST(Vector3, ArithmeticAndComparisons)
{
    const Vector3 a(1, 2, 3), b(4, 5, 6);
    EXPECT_EQ(a.crossProduct(b), Vector3(-3, 6, -3));
    EXPECT_EQ(Vector3::UNIT_X.crossProduct(Vector3::UNIT_Y), Vector3::UNIT_Z);  // right-handed
    EXPECT_EQ(a.dotProduct(b), 32.0);
    // The absolute value is taken per product, giving 32; the plain dot product would be -4 + 10 -
    // 18 = -12.
    EXPECT_EQ(Vector3(-1, 2, -3).absDotProduct(b), 4 + 10 + 18.0);
    EXPECT_EQ(a.midPoint(b), Vector3(2.5, 3.5, 4.5));
    EXPECT_TRUE(a < b);
    // The vector (1, 9, 1) is neither less nor greater than b. The operator is therefore no
    // ordering for sorting or for keys in a std::map.
    EXPECT_FALSE(Vector3(1, 9, 1) < b);  // every component must be smaller
    EXPECT_TRUE(b > a);
    EXPECT_EQ(b / a, Vector3(4, 2.5, 2));
    EXPECT_EQ(Vector3(2, 4, 8) / 2.0, Vector3(1, 2, 4));
    Vector3 c = a;
    c += 1.0;
    EXPECT_EQ(c, Vector3(2, 3, 4));
    // makeFloor keeps the smaller value per component: min(2,0), min(3,5), min(4,3) = (0, 3, 3).
    // makeCeil then keeps the larger ones.
    c.makeFloor(Vector3(0, 5, 3));
    EXPECT_EQ(c, Vector3(0, 3, 3));
    c.makeCeil(Vector3(1, 1, 9));
    EXPECT_EQ(c, Vector3(1, 3, 9));
    // Subtracts twice the part along the normal: the dot product is -1, so (1, -1, 0) + 2*(0, 1,
    // 0) = (1, 1, 0). The normal must have unit length.
    EXPECT_EQ(Vector3(1, -1, 0).reflect(Vector3::UNIT_Y), Vector3(1, 1, 0));
    EXPECT_DOUBLE_EQ(a.distance(b), std::sqrt(27.0));
    // This limit is looser than the one in normalise: a vector of length 1e-7 counts as zero here,
    // yet it is above 1e-8 and would still be scaled.
    EXPECT_TRUE(Vector3(1e-7, 0, 0).isZeroLength());
    EXPECT_FALSE(Vector3(2e-6, 0, 0).isZeroLength());
}

TEST(Vector3, TolerantComparisons)
{
    EXPECT_TRUE(Vector3(1, 2, 3).positionEquals(Vector3(1.0005, 2, 3), 1e-3));
    EXPECT_FALSE(Vector3(1, 2, 3).positionEquals(Vector3(1.002, 2, 3), 1e-3));
    // positionCloses is relative to the size of the vectors. A gap of 0.1 passes near 100 with
    // tolerance 1e-5 but fails near 1 even with the wider 1e-3, whereas positionEquals uses an
    // absolute tolerance.
    EXPECT_TRUE(Vector3(100, 0, 0).positionCloses(Vector3(100.1, 0, 0), 1e-5));
    EXPECT_FALSE(Vector3(1, 0, 0).positionCloses(Vector3(1.1, 0, 0), 1e-3));
    // A unit vector turned by 0.01 radians from x, so it lies between the two angle tolerances
    // tested.
    const Vector3 tilted(std::cos(0.01), std::sin(0.01), 0);
    EXPECT_TRUE(Vector3::UNIT_X.directionEquals(tilted, Radian(0.02)));
    EXPECT_FALSE(Vector3::UNIT_X.directionEquals(tilted, Radian(0.005)));
}

TEST(Vector3, Perpendicular)
{
    // This equals UNIT_X x UNIT_Y, and the next result equals UNIT_Y x UNIT_X. A vector along x
    // needs a different helper axis, since its cross product with UNIT_X is zero.
    EXPECT_EQ(Vector3::UNIT_X.perpendicular(), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::UNIT_Y.perpendicular(), Vector3(0, 0, -1));
    const Vector3 v(1, 2, 3);
    EXPECT_NEAR(v.perpendicular().dotProduct(v), 0.0, 1e-12);
    EXPECT_NEAR(v.perpendicular().length(), 1.0, 1e-12);
}

TEST(Vector3, AngleBetween)
{
    EXPECT_DOUBLE_EQ(Vector3::UNIT_X.angleBetween(Vector3::UNIT_Y).valueRadians(), Math::HALF_PI);
    // Exact equality holds because the cosine is exactly -1 here. For parallel vectors the lengths
    // 2 and 5 cancel to a cosine of exactly 1 and an angle of 0.
    EXPECT_EQ(Vector3::UNIT_X.angleBetween(Vector3::NEGATIVE_UNIT_X).valueRadians(), Math::PI);
    EXPECT_EQ(Vector3(2, 0, 0).angleBetween(Vector3(5, 0, 0)).valueRadians(), 0.0);
    // A zero vector gives a right angle, never NaN.
    EXPECT_DOUBLE_EQ(Vector3::ZERO.angleBetween(Vector3::UNIT_X).valueRadians(), Math::HALF_PI);
}

TEST(Vector3, GetRotationToGeneralCase)
{
    const Vector3 from(1, 2, 0.5), to(-3, 0.2, 1);
    const Quaternion q = from.getRotationTo(to);
    EXPECT_NEAR(q.Norm(), 1.0, 1e-12);
    // The rotation maps direction to direction and does not carry length, so both sides are
    // normalised before they are compared.
    expectNear(q * from.normalisedCopy(), to.normalisedCopy(), 1e-12);
    EXPECT_EQ(Vector3::UNIT_Z.getRotationTo(Vector3(0, 0, 7)), Quaternion::IDENTITY);
}

TEST(Vector3, GetRotationToOppositeBranches)
{
    // Without a fallback: PI about UNIT_X x this, normalised.
    const Vector3 v(0, 2, 0);
    const Quaternion q = v.getRotationTo(-v);
    expectNear(Vector3(q.x, q.y, q.z), Vector3(0, 0, 1), 1e-12);  // UNIT_X x (0,2,0) = (0,0,2)
    EXPECT_NEAR(q.w, 0.0, 1e-12);
    expectNear(q * v, -v, 1e-12);
    // Along x the first axis vanishes: UNIT_Y x this.
    const Quaternion qx = Vector3::UNIT_X.getRotationTo(Vector3::NEGATIVE_UNIT_X);
    expectNear(Vector3(qx.x, qx.y, qx.z), Vector3(0, 0, -1), 1e-12);
    // A fallback axis is used as it is, unnormalised.
    const Quaternion qf = Vector3::UNIT_X.getRotationTo(Vector3::NEGATIVE_UNIT_X, Vector3(0, 2, 0));
    // For a half turn the sine of the half angle is 1, so the axis lands unchanged in x, y, z. A
    // fallback of length 2 gives a quaternion that is not of unit length, so callers should pass a
    // unit axis.
    expectNear(Vector3(qf.x, qf.y, qf.z), Vector3(0, 2, 0), 1e-12);
    // Just inside the single-precision threshold still counts as opposite.
    const Vector3 almost(-1, 1e-4, 0);
    // The normalised dot product is about -0.999999995, so the result is an exact half turn with w
    // = 0, and it misses the true target by about 1e-4 radians.
    const Quaternion qa = Vector3::UNIT_X.getRotationTo(almost);
    EXPECT_NEAR(qa.w, 0.0, 1e-12);
    // The dot product here is about -0.99999899337: above the double -0.999999, below its
    // single-precision value -0.99999898672.
    const Quaternion qs = Vector3::UNIT_X.getRotationTo(Vector3(-1, 1.4189e-3, 0));
    EXPECT_NEAR(qs.w, 0.0, 1e-12);
}

TEST(Vector3, RandomDeviantKeepsAngleAndLength)
{
    // The vector itself is the spin axis, so it is expected to be of unit length.
    const Vector3 v = Vector3(1, 2, 2) / 3.0;
    // The direction around v is random, so several draws are checked for what must hold in each:
    // unit length and an angle of 0.3 to v.
    for (int i = 0; i < 20; ++i) {
        const Vector3 d = v.randomDeviant(Radian(0.3));
        EXPECT_NEAR(d.length(), 1.0, 1e-12);
        EXPECT_NEAR(v.angleBetween(d).valueRadians(), 0.3, 1e-6);
    }
}

TEST(Vector3, StreamText)
{
    std::ostringstream out;
    out << Vector3(1, 2.5, -3);
    EXPECT_EQ(out.str(), "Vector3(1, 2.5, -3)");
}
