// The Vector3 operations that need angles, quaternions or random numbers.
#include "core/math/Vector3.h"

#include "core/math/Quaternion.h"

#include <cstdlib>
#include <ostream>

namespace VMath {

// Derives perpendiculars, angles and rotations from dot and cross products. Inputs that would make
// a product degenerate, such as parallel or opposite vectors, are caught and given another axis.
// The random deviation draws on std::rand, so it shares that generator's global state.
Vector3 Vector3::perpendicular() const
{
    Vector3 perp = crossProduct(UNIT_X);
    if (perp.squaredLength() < 1e-12)
        perp = crossProduct(UNIT_Y);
    perp.normalise();
    return perp;
}

Vector3 Vector3::randomDeviant(const Radian& angle, const Vector3& up) const
{
    const Vector3 newUp = (up == ZERO) ? perpendicular() : up;
    // RAND_MAX, not 32767: glibc's generator reaches 2147483647.
    const Quaternion spin(Radian(static_cast<double>(std::rand()) / RAND_MAX * Math::TWO_PI), *this);
    // Spinning the up vector picks a random direction to lean in; the tilt about it then sets how
    // far.
    const Vector3 rotatedUp = spin * newUp;
    const Quaternion tilt(angle, rotatedUp);
    return tilt * (*this);
}

Radian Vector3::angleBetween(const Vector3& dest) const
{
    double lenProduct = length() * dest.length();
    // Keeps the division defined: a zero vector gives f = 0, a right angle.
    if (lenProduct < 1e-6f)
        lenProduct = 1e-6f;
    double f = dotProduct(dest) / lenProduct;
    // Rounding can push f slightly past 1, outside the arc cosine's domain.
    if (f < -1.0)
        f = -1.0;
    else if (f > 1.0)
        f = 1.0;
    return Math::ACos(f);
}

Quaternion Vector3::getRotationTo(const Vector3& dest, const Vector3& fallbackAxis) const
{
    Vector3 v0 = *this;
    Vector3 v1 = dest;
    v0.normalise();
    v1.normalise();
    const double d = v0.dotProduct(v1);
    if (d >= 1.0)
        return Quaternion::IDENTITY;
    Quaternion q;
    // Nearly opposite vectors have a cross product close to zero, which defines no axis.
    if (d < static_cast<double>(1e-6f - 1.0f)) {
        if (fallbackAxis != ZERO) {
            q.FromAngleAxis(Radian(Math::PI), fallbackAxis);
        } else {
            Vector3 axis = UNIT_X.crossProduct(*this);
            if (axis.isZeroLength())
                axis = UNIT_Y.crossProduct(*this);
            axis.normalise();
            q.FromAngleAxis(Radian(Math::PI), axis);
        }
        return q;
    }
    // s is twice the cosine of the half angle: at 90 degrees d = 0, s = 1.414 and w = 0.707.
    const double s = std::sqrt((1.0 + d) * 2.0);
    const Vector3 c = v0.crossProduct(v1);
    q = Quaternion(s * 0.5, c.x / s, c.y / s, c.z / s);
    q.normalise();
    return q;
}

bool Vector3::directionEquals(const Vector3& v, const Radian& tolerance) const
{
    const Radian angle = Math::ACos(dotProduct(v));
    return std::fabs(angle.valueRadians()) <= tolerance.valueRadians();
}

std::ostream& operator<<(std::ostream& o, const Vector3& v)
{
    o << "Vector3(" << v.x << ", " << v.y << ", " << v.z << ")";
    return o;
}

}  // namespace VMath
