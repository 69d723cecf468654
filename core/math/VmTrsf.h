// A plain placement record: position, scale and rotation.
#pragma once

#include "core/math/Quaternion.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VmTrsf {
public:
    VMath::Vector3 m_position = VMath::Vector3::ZERO;
    VMath::Vector3 m_scale = VMath::Vector3::UNIT_SCALE;
    // All four components zero, not the identity rotation.
    VMath::Quaternion m_rotation = VMath::Quaternion::ZERO;
};

}  // namespace Ostrel
