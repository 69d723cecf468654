// Placement matrices shared by scene nodes and the transform method, so a shape placed by either
// lands in the same spot.
#include "core/math/VmPlacement.h"

#include "core/math/Math.h"
#include "core/math/Quaternion.h"
#include "core/math/Radian.h"

namespace VMath {

Matrix4 PlacementMatrix(const Vector3& translate, const Vector3& scale, const Vector3& rotationDegrees)
{
    const Quaternion qx(Radian(rotationDegrees.x * Math::fDeg2Rad), Vector3::UNIT_X);
    const Quaternion qy(Radian(rotationDegrees.y * Math::fDeg2Rad), Vector3::UNIT_Y);
    const Quaternion qz(Radian(rotationDegrees.z * Math::fDeg2Rad), Vector3::UNIT_Z);
    Matrix4 matrix;
    matrix.makeTransform(translate, scale, qz * qy * qx);
    return matrix;
}

}  // namespace VMath
