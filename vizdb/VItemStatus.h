// What every drawable thing carries besides its geometry: visibility, selection, transparency, a soft
// delete mark and a bounding box.
#pragma once

#include "core/math/AxisAlignedBox.h"

namespace Ostrel {

class VItemStatus {
public:
    VItemStatus() = default;
    VItemStatus(const VItemStatus&) = default;
    VItemStatus& operator=(const VItemStatus&) = default;
    virtual ~VItemStatus() = default;

    // A deleted item is not visible, whatever its own flag says.
    bool IsVisible() const { return m_visible && !m_deleted; }
    void SetVisible(bool visible);
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    bool IsTransparent() const { return m_transparent; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    bool IsDeleted() const { return m_deleted; }
    void SetDeleted(bool deleted);

    // Null until set.
    const VMath::AxisAlignedBox& GetBBox() const { return m_box; }
    void SetBBox(const VMath::AxisAlignedBox& box);

protected:
    // Called after the box or the visibility changed.
    virtual void OnStatusChanged() {}

private:
    VMath::AxisAlignedBox m_box;
    bool m_visible = true;
    bool m_selected = false;
    bool m_transparent = false;
    bool m_deleted = false;
};

}  // namespace Ostrel
