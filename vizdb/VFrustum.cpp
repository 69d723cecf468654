// Box visibility against the view frustum.
#include "vizdb/VFrustum.h"

namespace Ostrel {

bool VFrustum::IsVisible(const VMath::AxisAlignedBox& box) const
{
    if (box.isNull())
        return false;
    if (box.isInfinite())
        return true;
    for (const VMath::Plane& plane : m_planes) {
        if (plane.getSide(box) == VMath::Plane::NEGATIVE_SIDE)
            return false;
    }
    return true;
}

}  // namespace Ostrel
