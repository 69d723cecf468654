// Group entities: owned children.
#include "data/VrGroupEntity.h"

namespace Ostrel {

// Children are kept as raw pointers in the order they were added, and deleting a nested group runs
// the same destructor one level down. AddEntity asks Holds in both directions before it stores a
// pointer.
VrGroupEntity::VrGroupEntity() = default;

VrGroupEntity::~VrGroupEntity()
{
    for (VrEntity* child : m_children)
        delete child;
    m_children.clear();
}

bool VrGroupEntity::Holds(const VrEntity* entity) const
{
    if (entity == this)
        return true;
    for (const VrEntity* child : m_children) {
        if (child == entity)
            return true;
        // The cast is null for a plain entity, which ends the descent there.
        const auto* group = dynamic_cast<const VrGroupEntity*>(child);
        if (group && group->Holds(entity))
            return true;
    }
    return false;
}

bool VrGroupEntity::AddEntity(VrEntity* child)
{
    if (child == nullptr || Holds(child))
        return false;
    const auto* group = dynamic_cast<const VrGroupEntity*>(child);
    // If outer holds inner, inner->AddEntity(&outer) stops here, since the link would close a
    // cycle.
    if (group && group->Holds(this))
        return false;
    m_children.push_back(child);
    return true;
}

VrEntity* VrGroupEntity::GetEntity(int32_t id) const
{
    for (VrEntity* child : m_children) {
        if (child->GetObjectId() == id)
            return child;
    }
    return nullptr;
}

}  // namespace Ostrel
