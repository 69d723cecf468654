// Placement of scene items.
#include "vizdb/VRenderItem.h"

#include "core/math/VmPlacement.h"

namespace Ostrel {

// Keeps the matrix in step with its parts: each setter replaces one part, then UpdateTransform
// rebuilds the matrix from all three and raises the change count, even if the new value equals the
// old.
VRenderItem::VRenderItem() : m_transform(VMath::Matrix4::IDENTITY) {}

void VRenderItem::Translate(const VMath::Vector3& translation)
{
    m_translation = translation;
    UpdateTransform();
}

void VRenderItem::Scale(const VMath::Vector3& scale)
{
    m_scale = scale;
    UpdateTransform();
}

void VRenderItem::Rotation(const VMath::Vector3& degrees)
{
    m_rotation = degrees;
    UpdateTransform();
}

void VRenderItem::UpdateTransform()
{
    m_transform = VMath::PlacementMatrix(m_translation, m_scale, m_rotation);
    ++m_changes;
}

}  // namespace Ostrel
