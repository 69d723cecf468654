// The owning list of an entity's constraints; a constraint's id is its index.
#pragma once

#include <string>
#include <vector>

namespace Ostrel {

class VConstraint;

class VConstraintManager {
public:
    using const_iterator = std::vector<VConstraint*>::const_iterator;

    VConstraintManager() = default;
    VConstraintManager(const VConstraintManager&) = delete;
    VConstraintManager& operator=(const VConstraintManager&) = delete;
    virtual ~VConstraintManager();

    // A new constraint of the kind registered under key in the constraint factory, added and owned;
    // null (and nothing added) for an unknown key.
    VConstraint* CreateConstraint(const std::wstring& key);

    // The constraint of that id, or null.
    VConstraint* FindConstraint(int id) const;
    int GetConstraintCount() const { return static_cast<int>(m_constraints.size()); }
    const_iterator beginConstraint() const { return m_constraints.begin(); }
    const_iterator endConstraint() const { return m_constraints.end(); }

protected:
    // Takes ownership, sets the id and returns it; -1 for null.
    int AddConstraint(VConstraint* constraint);

private:
    std::vector<VConstraint*> m_constraints;
};

}  // namespace Ostrel
