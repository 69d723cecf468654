// An entity that owns an ordered list of child entities and builds nothing itself; its own shapes
// stay empty.
#pragma once

#include "data/VrEntity.h"

#include <list>

namespace Ostrel {

class VrGroupEntity : public VrEntity {
    VM_DECLARE_CLASS_ID(VrGroupEntity)

public:
    using const_iterator = std::list<VrEntity*>::const_iterator;

    VrGroupEntity();
    // Deletes every child (a nested group deletes its own).
    ~VrGroupEntity() override;

    // Appends the child and takes ownership. Refused (false, the caller keeps it): null, the group
    // itself, a child already anywhere in this group's tree, and a group this group lies in, each
    // of which would delete an entity twice or end in a cycle.
    bool AddEntity(VrEntity* child);

    const_iterator begin() const { return m_children.begin(); }
    const_iterator end() const { return m_children.end(); }

    // The first direct child with that id, or null; reading a child's id may throw as the id
    // access does.
    VrEntity* GetEntity(int32_t id) const;

    // A group never builds and leaves its children as they are.
    bool Regenerate() override { return true; }

private:
    // Whether entity is this group or lies anywhere below it.
    bool Holds(const VrEntity* entity) const;

    std::list<VrEntity*> m_children;
};

}  // namespace Ostrel
