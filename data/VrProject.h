// The entity table of one design: owns every top-level entity by object id and hands out the ids,
// from a counter that starts at 10000 and only grows.
#pragma once

#include "data/VrObject.h"

#include <map>

namespace Ostrel {

class VrEntity;

class VrProject : public VrObject {
    VM_DECLARE_CLASS_ID(VrProject)

public:
    using EntityMap = std::map<int32_t, VrEntity*>;
    using const_iterator = EntityMap::const_iterator;

    VrProject();
    // Deletes every entity of the table (a group deletes its children).
    ~VrProject() override;

    // Takes ownership and gives the entity its id: -1, or an id the table already holds, gets the
    // next id of the counter; another id is kept and moves the counter up to it. The direct children
    // of a group get the next ids and stay with the group. False, with the entity left to the
    // caller and the project unchanged, for null, an entity already in the table, and ids the
    // counter would have to run past the top of the id range for. Throws the id access's
    // exceptions when the entity or a child lacks a usable id; the entity is not added then.
    bool AddEntity(VrEntity* entity);

    // The top-level entity with that id, or null (also for a group's child).
    VrEntity* GetEntity(int32_t id) const;
    int GetEntityCount() const { return static_cast<int>(m_entities.size()); }

    // The (id, entity) pairs in ascending id order.
    const_iterator beginEntity() const { return m_entities.begin(); }
    const_iterator endEntity() const { return m_entities.end(); }
    static VrEntity* toEntity(const_iterator it) { return it->second; }

private:
    int32_t m_counter = 10000;
    EntityMap m_entities;
};

}  // namespace Ostrel
