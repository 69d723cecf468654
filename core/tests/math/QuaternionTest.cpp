/*
 * Checks the quaternion type: storage order, product order, conversion to and from angle-axis,
 * matrix and axes, interpolation, and text output. Most cases build rotations with the helper
 * about, run them through an operation, and compare with a rotation whose angle is known in
 * advance. Because q and -q describe the same rotation but differ in each nonzero component,
 * several tests settle the sign before they compare.
 */
#include "core/math/Matrix3.h"
#include "core/math/Quaternion.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace VMath;

namespace {

// Compares component by component, so a result that comes back negated fails even though it is the
// same rotation. Callers must align the sign first where it may flip.
void expectNear(const Quaternion& a, const Quaternion& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.w, b.w, tol);
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

void expectNear(const Vector3& a, const Vector3& b, double tol = 1e-12)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// The axis must have unit length, as the quaternion would otherwise not be a pure rotation; the
// callers below normalise theirs or use one such as (0, 0.6, 0.8).
Quaternion about(double radians, const Vector3& axis) { return Quaternion(Radian(radians), axis); }

}  // namespace

TEST(Quaternion, StorageIsScalarFirst)
{
    static_assert(sizeof(Quaternion) == 4 * sizeof(double), "");
    const Quaternion q(1, 2, 3, 4);
    EXPECT_EQ(q[0], 1.0);
    // Index 3 is z, the last of the order w, x, y, z. Arrays passed to the constructor must follow
    // the same order.
    EXPECT_EQ(q.ptr()[3], 4.0);
    double values[4] = {5, 6, 7, 8};
    EXPECT_EQ(Quaternion(values), Quaternion(5, 6, 7, 8));
    EXPECT_EQ(Quaternion(), Quaternion::IDENTITY);
    static_assert(Quaternion::ZERO.w == 0.0 && Quaternion::IDENTITY.w == 1.0, "");
}

TEST(Quaternion, HamiltonProductOrder)
{
    const Quaternion i(0, 1, 0, 0), j(0, 0, 1, 0), k(0, 0, 0, 1);
    EXPECT_EQ(i * j, k);
    EXPECT_EQ(j * i, -k);
    EXPECT_EQ(j * k, i);
    EXPECT_EQ(k * i, j);
    // p * q applies q first: 90 degrees about z, then 90 degrees about x.
    const Quaternion rz = about(Math::HALF_PI, Vector3::UNIT_Z);
    const Quaternion rx = about(Math::HALF_PI, Vector3::UNIT_X);
    expectNear((rx * rz) * Vector3::UNIT_X, rx * (rz * Vector3::UNIT_X));
    // The turn about z takes x to y, and the turn about x then takes y to z. In the opposite order
    // the result would be (0, 1, 0).
    expectNear((rx * rz) * Vector3::UNIT_X, Vector3(0, 0, 1));
}

TEST(Quaternion, RotatesVectors)
{
    expectNear(about(Math::HALF_PI, Vector3::UNIT_Z) * Vector3::UNIT_X, Vector3::UNIT_Y);
    expectNear(about(Math::PI, Vector3::UNIT_Y) * Vector3(1, 2, 3), Vector3(-1, 2, -3));
}

TEST(Quaternion, AngleAxisRoundTrip)
{
    Radian angle;
    Vector3 axis;
    // The identity has no axis to recover, so the call reports a zero angle and falls back to
    // UNIT_X instead of dividing by zero.
    Quaternion().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle.valueRadians(), 0.0);
    EXPECT_EQ(axis, Vector3::UNIT_X);

    const Vector3 unit = Vector3(1, 2, 2) / 3.0;
    about(1.2, unit).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle.valueRadians(), 1.2, 1e-12);
    expectNear(axis, unit, 1e-6);  // the axis is scaled in single precision
    // A rotation too small for a single-precision squared length still gives a unit axis.
    Quaternion(1, 1e-30, 0, 0).ToAngleAxis(angle, axis);
    EXPECT_EQ(angle.valueRadians(), 0.0);
    EXPECT_EQ(axis, Vector3::UNIT_X);
    Degree degrees;
    about(Math::HALF_PI, Vector3::UNIT_Z).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees.valueDegrees(), 90.0, 1e-9);
}

TEST(Quaternion, FromRotationMatrixAllBranches)
{
    // Trace > 0 plus the three largest-diagonal branches (180 degrees about x, y and z).
    const Quaternion cases[] = {
        about(0.7, Vector3(1, 2, 3).normalisedCopy()),
        about(Math::PI, Vector3::UNIT_X),
        about(Math::PI, Vector3::UNIT_Y),
        about(Math::PI, Vector3::UNIT_Z),
        // Near half turns about general axes: each largest diagonal with off-diagonal terms, which
        // the pure half turns above leave at zero.
        about(2.9, Vector3(-0.9, 0.2, 0.3).normalisedCopy()),
        about(2.9, Vector3(0.2, -0.9, 0.3).normalisedCopy()),
        about(2.9, Vector3(0.3, 0.2, -0.9).normalisedCopy()),
    };
    // The trace of a rotation matrix is 1 + 2*cos(angle). It is about 2.53 for 0.7 radians, -1 for
    // half turns and about -0.94 for 2.9, so the later cases cannot take the positive-trace
    // branch.
    for (const Quaternion& q : cases) {
        Matrix3 m;
        q.ToRotationMatrix(m);
        Quaternion back(m);
        // The matrix is the same for q and -q, so the conversion may return either. Flipping on a
        // negative dot product makes the comparison meaningful.
        if (back.Dot(q) < 0)
            back = -back;
        expectNear(back, q, 1e-12);
        // The columns of a rotation matrix are the images of the x, y and z axes, which ties the
        // three axis getters to ToRotationMatrix.
        expectNear(q.xAxis(), m.GetColumn(0));
        expectNear(q.yAxis(), m.GetColumn(1));
        expectNear(q.zAxis(), m.GetColumn(2));
    }
}

TEST(Quaternion, AxesRoundTrip)
{
    const Quaternion q = about(0.5, Vector3(0, 0.6, 0.8));
    Vector3 axes[3];
    q.ToAxes(axes);
    // The array form and the three-vector form must agree, and both expect orthonormal axes in x,
    // y, z order.
    expectNear(Quaternion(axes), q);
    expectNear(Quaternion(axes[0], axes[1], axes[2]), q);
}

TEST(Quaternion, InverseAndNormalise)
{
    const Quaternion q(1, 2, 3, 4);
    expectNear(q * q.Inverse(), Quaternion::IDENTITY);
    // Zero has no inverse; the method returns zero instead of dividing by a zero norm.
    EXPECT_EQ(Quaternion::ZERO.Inverse(), Quaternion::ZERO);
    // UnitInverse just negates the vector part and skips the division by the norm of 30, so it is
    // a true inverse only for unit quaternions.
    EXPECT_EQ(q.UnitInverse(), Quaternion(1, -2, -3, -4));
    Quaternion n = q;
    // The return value is the old sum of squares, 1 + 4 + 9 + 16 = 30, and not its square root.
    EXPECT_EQ(n.normalise(), 30.0);
    EXPECT_NEAR(n.Norm(), 1.0, 1e-15);
}

TEST(Quaternion, ExpInvertsLog)
{
    const Quaternion q = about(1.1, Vector3(0, 0.6, 0.8));
    // The logarithm of a unit quaternion holds half the angle times the axis, here 0.55 * (0, 0.6,
    // 0.8) = (0, 0.33, 0.44), with a zero scalar part.
    expectNear(q.Log().Exp(), q);
    // The identity has a zero logarithm vector part.
    EXPECT_EQ(Quaternion::IDENTITY.Log(), Quaternion::ZERO);
}

TEST(Quaternion, EqualsTreatsNegatedAsSame)
{
    const Quaternion q = about(0.4, Vector3::UNIT_Y);
    EXPECT_TRUE(q.equals(-q, Radian(1e-6)));
    // The angles differ by 0.0005 radians, inside the tolerance of 0.001, while the next pair
    // differs by 0.2.
    EXPECT_TRUE(q.equals(about(0.4005, Vector3::UNIT_Y), Radian(1e-3)));
    EXPECT_FALSE(q.equals(about(0.6, Vector3::UNIT_Y), Radian(1e-3)));
}

TEST(Quaternion, Slerp)
{
    const Quaternion p = about(0.2, Vector3::UNIT_Z), q = about(1.0, Vector3::UNIT_Z);
    // Both turns share an axis, so halfway is simply the mean angle: (0.2 + 1.0) / 2 = 0.6.
    expectNear(Quaternion::Slerp(0.5, p, q), about(0.6, Vector3::UNIT_Z));
    expectNear(Quaternion::Slerp(0.0, p, q), p);
    // Opposite quaternions with the shortest path: the same rotation as p, by the linear branch.
    expectNear(Quaternion::Slerp(0.5, p, -p, true), p);
    // Nearly parallel: normalised linear blend.
    const Quaternion close = about(0.2 + 1e-4, Vector3::UNIT_Z);
    const Quaternion blend = Quaternion::Slerp(0.3, p, close);
    EXPECT_NEAR(blend.Norm(), 1.0, 1e-15);
    // The negated end: the shortest path turns by 0.6 in all, the long way by 0.6 + PI.
    const Quaternion far = -about(1.0, Vector3::UNIT_Z);
    EXPECT_NEAR(Quaternion::Slerp(0.5, p, far, true).Dot(about(0.6, Vector3::UNIT_Z)), 1.0, 1e-12);
    // Without the flag the path runs from 0.2 back to 1.0 - 2*PI, with its middle at 0.6 - PI.
    // That is the same rotation as 0.6 + PI with the opposite sign, hence the absolute value.
    EXPECT_NEAR(std::fabs(Quaternion::Slerp(0.5, p, far).Dot(about(0.6 + Math::PI, Vector3::UNIT_Z))),
                1.0, 1e-12);
}

TEST(Quaternion, NlerpSquadAndSpins)
{
    const Quaternion p = about(0.2, Vector3::UNIT_X), q = about(0.8, Vector3::UNIT_X);
    const Quaternion n = Quaternion::nlerp(0.5, p, q);
    // A normalised blend does not turn at constant speed, but at the midpoint symmetry makes it
    // exact, so it can be compared with the mean angle.
    expectNear(n, about(0.5, Vector3::UNIT_X));
    expectNear(Quaternion::nlerp(0.5, p, -q, true), n);
    // One extra spin adds a full turn by the end, which brings back the same rotation with its
    // sign reversed.
    expectNear(Quaternion::SlerpExtraSpins(1.0, p, q, 1), -q, 1e-12);
    // With equal ends there is no plane to spin in, so the start is returned whatever the number
    // of spins.
    expectNear(Quaternion::SlerpExtraSpins(0.5, p, p, 3), p);
    Quaternion a, b;
    // a and b are outputs, the inner control points for Squad. At 0 and 1 they must have no
    // influence, so the curve passes through p and q.
    Quaternion::Intermediate(p, about(0.5, Vector3::UNIT_X), q, a, b);
    expectNear(Quaternion::Squad(0.0, p, a, b, q), p);
    expectNear(Quaternion::Squad(1.0, p, a, b, q), q);
}

TEST(Quaternion, EulerAngles)
{
    // Roll, pitch and yaw are the turns about z, x and y. For a turn about a single axis both
    // settings of the flag must give the same angle, which need not hold for combined rotations.
    EXPECT_NEAR(about(0.3, Vector3::UNIT_Z).getRoll().valueRadians(), 0.3, 1e-12);
    EXPECT_NEAR(about(0.3, Vector3::UNIT_X).getPitch().valueRadians(), 0.3, 1e-12);
    EXPECT_NEAR(about(0.3, Vector3::UNIT_Y).getYaw().valueRadians(), 0.3, 1e-12);
    EXPECT_NEAR(about(0.3, Vector3::UNIT_Y).getYaw(false).valueRadians(), 0.3, 1e-12);
    EXPECT_NEAR(about(0.3, Vector3::UNIT_Z).getRoll(false).valueRadians(), 0.3, 1e-12);
    EXPECT_NEAR(about(0.3, Vector3::UNIT_X).getPitch(false).valueRadians(), 0.3, 1e-12);
}

TEST(Quaternion, StreamText)
{
    std::ostringstream out;
    out << Quaternion(1, 0, 0.5, 0);
    EXPECT_EQ(out.str(), "Quaternion(1, 0, 0.5, 0)");
}
