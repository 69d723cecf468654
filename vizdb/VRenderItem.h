// A thing placed in the scene: an id, a placement (translation, scale, rotation in degrees about x,
// then y, then z), the matrix made of them, a render style and a size for the property grid.
// A render item is also an item status, so a scene node derives from VRenderItem alone.
#pragma once

#include <cstdint>

#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"
#include "vizdb/VItemStatus.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

class VRenderItem : public VItemStatus {
public:
    VRenderItem();
    VRenderItem(const VRenderItem&) = default;
    VRenderItem& operator=(const VRenderItem&) = default;
    ~VRenderItem() override = default;

    long GetId() const { return m_id; }
    void SetId(long id) { m_id = id; }

    // Each sets its part of the placement; none adds to it.
    void Translate(const VMath::Vector3& translation);
    void Scale(const VMath::Vector3& scale);
    void Rotation(const VMath::Vector3& degrees);
    const VMath::Vector3& GetPosition() const { return m_translation; }
    const VMath::Vector3& GetScale() const { return m_scale; }
    const VMath::Vector3& GetRotation() const { return m_rotation; }
    // translation x rotation x scale.
    const VMath::Matrix4& GetTransform() const { return m_transform; }

    VRenderStyle& GetRenderStyle() { return m_style; }
    const VRenderStyle& GetRenderStyle() const { return m_style; }
    void SetRenderStyle(const VRenderStyle& style) { m_style = style; }
    const VMath::ColourValue& GetFaceColor() const { return m_style.GetFaceColor(); }
    void SetFaceColor(const VMath::ColourValue& colour) { m_style.SetFaceColor(colour); }
    const VMath::ColourValue& GetEdgeColor() const { return m_style.GetEdgeColor(); }
    void SetEdgeColor(const VMath::ColourValue& colour) { m_style.SetEdgeColor(colour); }

    // Stored for the property grid only; it does not enter the transform.
    void SetSize(const VMath::Vector3& size) { m_size = size; }
    const VMath::Vector3& GetSize() const { return m_size; }

    // Grows by one whenever the placement, the box or the visibility changes, so an index over items
    // can tell which entries are stale.
    std::uint64_t GetChangeCount() const { return m_changes; }

protected:
    void OnStatusChanged() override { ++m_changes; }

private:
    void UpdateTransform();

    long m_id = 0;
    VMath::Vector3 m_translation{0.0, 0.0, 0.0};
    VMath::Vector3 m_scale{1.0, 1.0, 1.0};
    VMath::Vector3 m_rotation{0.0, 0.0, 0.0};
    VMath::Vector3 m_size{0.0, 0.0, 0.0};
    VMath::Matrix4 m_transform;
    VRenderStyle m_style;
    std::uint64_t m_changes = 0;
};

}  // namespace Ostrel
