// The project's entity table and id counter.
#include "data/VrProject.h"

#include "data/VrGroupEntity.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

namespace Ostrel {

VrProject::VrProject() = default;

VrProject::~VrProject()
{
    for (auto& entry : m_entities)
        delete entry.second;
    m_entities.clear();
}

bool VrProject::AddEntity(VrEntity* entity)
{
    if (entity == nullptr)
        return false;
    const int32_t stored = entity->GetObjectId();
    const auto held = m_entities.find(stored);
    if (held != m_entities.end() && held->second == entity)
        return false;

    // A stored id that another entry holds is treated like no id: replacing that entry would leak
    // it and drop it from every later save.
    const bool fresh = stored == -1 || held != m_entities.end();
    const bool isGroup = entity->getDynamicClassId() == VrGroupEntity::getClassId();
    const auto* group = isGroup ? dynamic_cast<const VrGroupEntity*>(entity) : nullptr;
    const int64_t children = group ? std::distance(group->begin(), group->end()) : 0;

    // Every id is checked to fit before any is handed out, so a refusal changes nothing.
    const int64_t start = fresh ? m_counter : std::max<int64_t>(m_counter, stored);
    if (start + (fresh ? 1 : 0) + children > std::numeric_limits<int32_t>::max())
        return false;

    if (fresh)
        entity->SetObjectId(++m_counter);
    else if (stored >= m_counter)
        m_counter = stored;
    if (group) {
        for (VrEntity* child : *group)
            child->SetObjectId(++m_counter);
    }
    m_entities[entity->GetObjectId()] = entity;
    return true;
}

VrEntity* VrProject::GetEntity(int32_t id) const
{
    const auto it = m_entities.find(id);
    return it == m_entities.end() ? nullptr : it->second;
}

}  // namespace Ostrel
