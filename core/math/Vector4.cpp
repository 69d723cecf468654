// Text form of Vector4.
#include "core/math/Vector4.h"

#include <ostream>

namespace VMath {

std::ostream& operator<<(std::ostream& o, const Vector4& v)
{
    o << "Vector4(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
    return o;
}

}  // namespace VMath
