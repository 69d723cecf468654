// The placement of a scene node and of the transform method: translation x rotation x scale about the
// origin, the rotation given in degrees about x, then y, then z.
#pragma once

#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"

namespace VMath {

Matrix4 PlacementMatrix(const Vector3& translate, const Vector3& scale, const Vector3& rotationDegrees);

}  // namespace VMath
