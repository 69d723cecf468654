// Sphere against box.
#include "core/math/Sphere.h"

#include "core/math/Math.h"

namespace VMath {

bool Sphere::intersects(const AxisAlignedBox& box) const { return Math::intersects(*this, box); }

}  // namespace VMath
