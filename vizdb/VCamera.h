// The eye of a view: where it stands, what it looks at and which way is up, with the view matrix made
// from them and the projection matrix the viewport gives it.
#pragma once

#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VCamera {
public:
    // From (0, 0, 100) at the origin, +Y up, identity projection.
    VCamera();
    VCamera(const VCamera&) = default;
    VCamera& operator=(const VCamera&) = default;
    virtual ~VCamera() = default;

    // A new copy; the caller owns it.
    virtual VCamera* Clone() const;

    // Up is made perpendicular to the viewing direction; an up along it is replaced by +Z, or +Y when
    // looking along Z. An eye on the target looks from +Z.
    void LookAt(const VMath::Vector3& eye, const VMath::Vector3& target, const VMath::Vector3& up);

    const VMath::Vector3& GetPosition() const { return m_eye; }
    const VMath::Vector3& GetTarget() const { return m_target; }
    double GetDistance() const { return m_eye.distance(m_target); }

    // Unit vectors: Direction points from the target to the eye, Right = Up x Direction.
    const VMath::Vector3& Up() const { return m_up; }
    const VMath::Vector3& Direction() const { return m_direction; }
    VMath::Vector3 Right() const { return m_up.crossProduct(m_direction); }

    // World to eye; row-major, acting on column vectors (transpose it for OpenGL).
    const VMath::Matrix4& GetViewMatrix() const { return m_view; }
    const VMath::Matrix4& GetProjectionMatrix() const { return m_projection; }
    void SetProjectionMatrix(const VMath::Matrix4& projection) { m_projection = projection; }

private:
    VMath::Vector3 m_eye;
    VMath::Vector3 m_target;
    VMath::Vector3 m_up;
    VMath::Vector3 m_direction;
    VMath::Matrix4 m_view;
    VMath::Matrix4 m_projection;
};

}  // namespace Ostrel
