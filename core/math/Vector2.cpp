// The Vector2 operations that need random numbers or streams.
#include "core/math/Vector2.h"

#include "core/math/Math.h"

#include <cstdlib>
#include <ostream>

namespace VMath {

Vector2 Vector2::randomDeviant(double angle) const
{
    // RAND_MAX, not 32767: glibc's generator reaches 2147483647.
    const double r = static_cast<double>(std::rand()) / RAND_MAX * Math::TWO_PI * angle;
    const double cosa = std::cos(r);
    const double sina = std::sin(r);
    return Vector2(x * cosa - y * sina, y * cosa + x * sina);
}

std::ostream& operator<<(std::ostream& o, const Vector2& v)
{
    o << "Vector2(" << v.x << ", " << v.y << ")";
    return o;
}

}  // namespace VMath
