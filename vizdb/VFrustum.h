// The six planes bounding what a view shows, normals pointing inwards.
#pragma once

#include "core/math/AxisAlignedBox.h"
#include "core/math/Plane.h"

namespace Ostrel {

class VFrustum {
public:
    enum PlaneIndex { LEFT = 0, RIGHT, BOTTOM, TOP, NEAR_PLANE, FAR_PLANE, PLANE_COUNT };

    VFrustum() = default;

    const VMath::Plane& GetPlane(int index) const { return m_planes[index]; }
    void SetPlane(int index, const VMath::Plane& plane) { m_planes[index] = plane; }

    // False for a null box or one wholly outside a plane; an infinite box is visible.
    bool IsVisible(const VMath::AxisAlignedBox& box) const;

private:
    VMath::Plane m_planes[PLANE_COUNT];
};

}  // namespace Ostrel
