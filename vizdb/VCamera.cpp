// The camera's frame and view matrix.
#include "vizdb/VCamera.h"

#include <cmath>

#include "vizdb/GrphUtil.h"

namespace Ostrel {

using VMath::Vector3;

// Builds a perpendicular unit frame from eye, target and up and derives the view matrix from it,
// so a pose is changed through LookAt and not field by field.
VCamera::VCamera() : m_projection(VMath::Matrix4::IDENTITY)
{
    LookAt(Vector3(0.0, 0.0, 100.0), Vector3::ZERO, Vector3::UNIT_Y);
}

VCamera* VCamera::Clone() const { return new VCamera(*this); }

void VCamera::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up)
{
    m_eye = eye;
    m_target = target;
    m_direction = eye - target;
    if (m_direction.normalise() <= 1e-8)
        m_direction = Vector3::UNIT_Z;
    Vector3 right = up.crossProduct(m_direction);
    if (right.normalise() <= 1e-8) {
        const Vector3 fallback = std::abs(m_direction.z) > 0.9 ? Vector3::UNIT_Y : Vector3::UNIT_Z;
        right = fallback.crossProduct(m_direction);
        right.normalise();
    }
    // Crossing again removes the tilt of the given up: direction +Z with up (0, 1, 1) gives right
    // (1, 0, 0) and up (0, 1, 0). m_up is written after the last read of up, which may be a
    // reference to m_up itself.
    m_up = m_direction.crossProduct(right);
    m_up.normalise();
    m_view = GrphUtil::LookAtMatrix(m_eye, m_target, m_up);
}

}  // namespace Ostrel
