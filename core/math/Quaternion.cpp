// Quaternion conversions, logarithm and exponential, and interpolation.
#include "core/math/Quaternion.h"

#include "core/math/Degree.h"
#include "core/math/Matrix3.h"

#include <ostream>

namespace VMath {

double Quaternion::normalise()
{
    const double len = Norm();
    // Norm() is the squared length, hence the root: (2, 0, 0, 0) is divided by 2 and the call
    // returns 4.
    const double root = std::sqrt(len);
    w /= root;
    x /= root;
    y /= root;
    z /= root;
    return len;
}

Quaternion Quaternion::Inverse() const
{
    const double norm = Norm();
    // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
    // length: (2, 0, 0, 0) gives (0.5, 0, 0, 0). A zero quaternion has no inverse and gives ZERO.
    if (norm > 0.0) {
        const double inv = 1.0 / norm;
        return Quaternion(w * inv, -x * inv, -y * inv, -z * inv);
    }
    return ZERO;
}

// Treats the vector part as angle times axis and ignores w, so it undoes Log(), whose result has w
// = 0.
Quaternion Quaternion::Exp() const
{
    const double angle = std::sqrt(x * x + y * y + z * z);
    const double sn = std::sin(angle);
    Quaternion result;
    result.w = std::cos(angle);
    // At angle 0 the quotient would be 0 / 0. Its limit there is 1, so the vector part is copied
    // unscaled.
    if (std::fabs(sn) >= ms_fEpsilon) {
        const double coeff = sn / angle;
        result.x = coeff * x;
        result.y = coeff * y;
        result.z = coeff * z;
    } else {
        result.x = x;
        result.y = y;
        result.z = z;
    }
    return result;
}

// Expects a unit quaternion. The vector part of the result is the axis times half the rotation
// angle: (0, 1, 0, 0), a half turn about X, gives x = pi / 2.
Quaternion Quaternion::Log() const
{
    Quaternion result;
    result.w = 0.0;
    // Rounding can push w to 1 or slightly past it, where the sine vanishes or the arc cosine is
    // undefined; such input keeps its vector part.
    if (std::fabs(w) < 1.0) {
        const double angle = Math::ACos(w).valueRadians();
        const double sn = std::sin(angle);
        if (std::fabs(sn) >= ms_fEpsilon) {
            const double coeff = angle / sn;
            result.x = coeff * x;
            result.y = coeff * y;
            result.z = coeff * z;
            return result;
        }
    }
    result.x = x;
    result.y = y;
    result.z = z;
    return result;
}

bool Quaternion::equals(const Quaternion& q, const Radian& tolerance) const
{
    // The angle between two unit quaternions is half the angle between their rotations, so
    // rotations 10 degrees apart are compared with the tolerance as 5 degrees. The second test
    // accepts a dot product near -1, where q is close to the negated quaternion.
    const double angle = Math::ACos(Dot(q)).valueRadians();
    return std::fabs(angle) <= tolerance.valueRadians() ||
           std::fabs(Math::PI - angle) <= tolerance.valueRadians();
}

void Quaternion::FromAngleAxis(const Radian& angle, const Vector3& axis)
{
    // The axis must have unit length for the result to have it too. A quarter turn about Z gives w
    // = z = 0.7071, the cosine and sine of 45 degrees.
    const double halfAngle = 0.5 * angle.valueRadians();
    const double sn = std::sin(halfAngle);
    w = std::cos(halfAngle);
    x = sn * axis.x;
    y = sn * axis.y;
    z = sn * axis.z;
}

void Quaternion::ToAngleAxis(Radian& angle, Vector3& axis) const
{
    const double sqrLength = x * x + y * y + z * z;
    // Without a vector part there is no axis to recover, so angle 0 about X stands in and the
    // inverse root of 0 is avoided.
    if (sqrLength > 0.0) {
        angle = 2.0 * Math::ACos(w);
        const double invLength = Math::InvSqrt(sqrLength);
        axis.x = x * invLength;
        axis.y = y * invLength;
        axis.z = z * invLength;
    } else {
        angle = Radian(0.0);
        axis = Vector3::UNIT_X;
    }
}

void Quaternion::ToAngleAxis(Degree& angle, Vector3& axis) const
{
    Radian radians;
    ToAngleAxis(radians, axis);
    angle = radians;
}

void Quaternion::FromRotationMatrix(const Matrix3& rot)
{
    const double trace = rot[0][0] + rot[1][1] + rot[2][2];
    // For a rotation matrix, trace + 1 equals 4w^2. A positive trace makes root greater than 1 and
    // w greater than 0.5, so the division below is well conditioned. The identity has trace 3,
    // root 2 and w = 1.
    if (trace > 0.0) {
        double root = std::sqrt(trace + 1.0);
        w = 0.5 * root;
        root = 0.5 / root;
        x = (rot[2][1] - rot[1][2]) * root;
        y = (rot[0][2] - rot[2][0]) * root;
        z = (rot[1][0] - rot[0][1]) * root;
        return;
    }
    static const size_t next[3] = {1, 2, 0};
    // Here w may be near 0, so the component with the largest diagonal element is solved first and
    // the others are divided by it. A half turn about X has diagonal (1, -1, -1): i stays 0, root
    // is 2, x becomes 1 and w 0.
    size_t i = 0;
    if (rot[1][1] > rot[0][0])
        i = 1;
    if (rot[2][2] > rot[i][i])
        i = 2;
    const size_t j = next[i];
    const size_t k = next[j];
    double root = std::sqrt(rot[i][i] - rot[j][j] - rot[k][k] + 1.0);
    double* vec[3] = {&x, &y, &z};
    *vec[i] = 0.5 * root;
    root = 0.5 / root;
    w = (rot[k][j] - rot[j][k]) * root;
    *vec[j] = (rot[j][i] + rot[i][j]) * root;
    *vec[k] = (rot[k][i] + rot[i][k]) * root;
}

void Quaternion::ToRotationMatrix(Matrix3& rot) const
{
    // Assumes unit length; nothing is normalised here, so any other length distorts the matrix.
    const double tx = x + x, ty = y + y, tz = z + z;
    const double twx = tx * w, twy = ty * w, twz = tz * w;
    const double txx = tx * x, txy = ty * x, txz = tz * x;
    const double tyy = ty * y, tyz = tz * y, tzz = tz * z;
    rot[0][0] = 1.0 - (tyy + tzz);
    rot[0][1] = txy - twz;
    rot[0][2] = txz + twy;
    rot[1][0] = txy + twz;
    rot[1][1] = 1.0 - (txx + tzz);
    rot[1][2] = tyz - twx;
    rot[2][0] = txz - twy;
    rot[2][1] = tyz + twx;
    rot[2][2] = 1.0 - (txx + tyy);
}

void Quaternion::FromAxes(const Vector3& xaxis, const Vector3& yaxis, const Vector3& zaxis)
{
    Matrix3 rot;
    rot.FromAxes(xaxis, yaxis, zaxis);
    FromRotationMatrix(rot);
}

void Quaternion::FromAxes(const Vector3* axes) { FromAxes(axes[0], axes[1], axes[2]); }

void Quaternion::ToAxes(Vector3& xaxis, Vector3& yaxis, Vector3& zaxis) const
{
    Matrix3 rot;
    ToRotationMatrix(rot);
    // The columns are the rotated X, Y and Z axes, the same vectors that xAxis(), yAxis() and
    // zAxis() work out without a matrix.
    xaxis = rot.GetColumn(0);
    yaxis = rot.GetColumn(1);
    zaxis = rot.GetColumn(2);
}

void Quaternion::ToAxes(Vector3* axes) const { ToAxes(axes[0], axes[1], axes[2]); }

Vector3 Quaternion::xAxis() const
{
    const double ty = 2.0 * y, tz = 2.0 * z;
    return Vector3(1.0 - (ty * y + tz * z), ty * x + tz * w, tz * x - ty * w);
}

Vector3 Quaternion::yAxis() const
{
    const double tx = 2.0 * x, ty = 2.0 * y, tz = 2.0 * z;
    return Vector3(ty * x - tz * w, 1.0 - (tx * x + tz * z), tz * y + tx * w);
}

Vector3 Quaternion::zAxis() const
{
    const double tx = 2.0 * x, ty = 2.0 * y, tz = 2.0 * z;
    return Vector3(tz * x + ty * w, tz * y - tx * w, 1.0 - (tx * x + ty * y));
}

Radian Quaternion::getRoll(bool reprojectAxis) const
{
    // Measures the angle of the rotated X axis after projection on the XY plane. For unit
    // quaternions the form below gives the same angle.
    if (reprojectAxis)
        return Radian(std::atan2(2.0 * x * y + 2.0 * z * w, 1.0 - (2.0 * y * y + 2.0 * z * z)));
    return Radian(std::atan2(2.0 * (x * y + w * z), w * w + x * x - y * y - z * z));
}

Radian Quaternion::getPitch(bool reprojectAxis) const
{
    // Uses the rotated Y axis projected on the YZ plane. The other form is an Euler angle built
    // from different matrix elements, so the two can differ once several axes are involved.
    if (reprojectAxis)
        return Radian(std::atan2(2.0 * y * z + 2.0 * x * w, 1.0 - (2.0 * x * x + 2.0 * z * z)));
    return Radian(std::atan2(2.0 * (y * z + w * x), w * w - x * x - y * y + z * z));
}

Radian Quaternion::getYaw(bool reprojectAxis) const
{
    if (reprojectAxis)
        return Radian(std::atan2(2.0 * x * z + 2.0 * y * w, 1.0 - (2.0 * x * x + 2.0 * y * y)));
    // An arc sine covers only -90 to 90 degrees: a turn of 120 degrees about Y yields 60 here, but
    // 120 with reprojectAxis.
    return Math::ASin(-2.0 * (x * z - w * y));
}

Quaternion Quaternion::Slerp(double t, const Quaternion& p, const Quaternion& q, bool shortestPath)
{
    double c = p.Dot(q);
    Quaternion r;
    // A negative dot product means q lies on the far side; -q is the same rotation by the shorter
    // arc. The cosine has to change sign along with it, or the weights below would fit the wrong
    // angle.
    if (c < 0.0 && shortestPath) {
        c = -c;
        r = -q;
    } else {
        r = q;
    }
    if (std::fabs(c) < 1.0 - ms_fEpsilon) {
        const double s = std::sqrt(1.0 - c * c);
        const double angle = std::atan2(s, c);
        // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. For a dot product of 0 and t =
        // 0.5 both are 0.7071, which keeps unit length.
        const double coeff0 = std::sin((1.0 - t) * angle) / s;
        const double coeff1 = std::sin(t * angle) / s;
        return coeff0 * p + coeff1 * r;
    }
    // Nearly parallel: a linear blend avoids dividing by a vanishing sine.
    Quaternion blend = (1.0 - t) * p + t * r;
    blend.normalise();
    return blend;
}

Quaternion Quaternion::SlerpExtraSpins(double t, const Quaternion& p, const Quaternion& q, int extraSpins)
{
    const double angle = Math::ACos(p.Dot(q)).valueRadians();
    // Also keeps sn away from 0 in the divisions below; nearly equal inputs give p whatever
    // extraSpins is.
    if (std::fabs(angle) < ms_fEpsilon)
        return p;
    const double sn = std::sin(angle);
    // Each extra spin adds pi to the quaternion arc, which is a full turn of the rotation. At t =
    // 1 an odd count ends at -q, still the same rotation as q.
    const double phase = Math::PI * extraSpins * t;
    const double coeff0 = std::sin((1.0 - t) * angle - phase) / sn;
    const double coeff1 = std::sin(t * angle + phase) / sn;
    return coeff0 * p + coeff1 * q;
}

void Quaternion::Intermediate(const Quaternion& q0, const Quaternion& q1, const Quaternion& q2,
                              Quaternion& a, Quaternion& b)
{
    const Quaternion q0inv = q0.UnitInverse();
    const Quaternion q1inv = q1.UnitInverse();
    const Quaternion p0 = q0inv * q1;
    const Quaternion p1 = q1inv * q2;
    // Compares the step into q1 with the step out of it. Equal steps cancel, Exp() then gives the
    // identity, and both a and b equal q1.
    const Quaternion arg = 0.25 * (p0.Log() - p1.Log());
    const Quaternion minusArg = -arg;
    // q1 is read again for b after a is written, so a must not refer to the same object as q1.
    a = q1 * arg.Exp();
    b = q1 * minusArg.Exp();
}

Quaternion Quaternion::Squad(double t, const Quaternion& p, const Quaternion& a, const Quaternion& b,
                             const Quaternion& q, bool shortestPath)
{
    // Is 0 at both ends and 0.5 at t = 0.5, so the curve starts at p and ends at q or its
    // negative, while a and b only bend it in between.
    const double slerpT = 2.0 * t * (1.0 - t);
    const Quaternion slerpP = Slerp(t, p, q, shortestPath);
    const Quaternion slerpQ = Slerp(t, a, b, false);
    return Slerp(slerpT, slerpP, slerpQ, false);
}

Quaternion Quaternion::nlerp(double t, const Quaternion& p, const Quaternion& q, bool shortestPath)
{
    Quaternion result;
    const double c = p.Dot(q);
    if (c < 0.0 && shortestPath)
        result = p + t * ((-q) - p);
    else
        result = p + t * (q - p);
    // The straight blend cuts inside the unit sphere: halfway between perpendicular quaternions
    // its length is only 0.7071. Unlike Slerp, the turning speed varies with t.
    result.normalise();
    return result;
}

std::ostream& operator<<(std::ostream& o, const Quaternion& q)
{
    o << "Quaternion(" << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
    return o;
}

}  // namespace VMath
