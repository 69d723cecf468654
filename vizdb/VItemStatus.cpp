// Status flags and box of drawable items.
#include "vizdb/VItemStatus.h"

namespace Ostrel {

void VItemStatus::SetVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    OnStatusChanged();
}

void VItemStatus::SetDeleted(bool deleted)
{
    if (deleted == m_deleted)
        return;
    m_deleted = deleted;
    OnStatusChanged();
}

void VItemStatus::SetBBox(const VMath::AxisAlignedBox& box)
{
    m_box = box;
    OnStatusChanged();
}

}  // namespace Ostrel
