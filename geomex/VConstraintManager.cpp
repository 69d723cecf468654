// Ownership and creation by key of an entity's constraints.
#include "geomex/VConstraintManager.h"

#include "core/base/TSingleton.h"
#include "geomex/VConstraint.h"
#include "geomex/VConstraintFactory.h"

namespace Ostrel {

// Owns constraints as raw pointers from AddConstraint until the destructor deletes them. Creation
// by key looks up the factory, then appends the new object; nothing is removed in between, so an
// id stays a valid index.
VConstraintManager::~VConstraintManager()
{
    for (VConstraint* constraint : m_constraints)
        delete constraint;
}

VConstraint* VConstraintManager::CreateConstraint(const std::wstring& key)
{
    VConstraintCreator* creator = TSingleton<VConstraintFactory>::Instance().GetCreator(key);
    if (!creator)
        return nullptr;
    VConstraint* constraint = creator->Create();
    AddConstraint(constraint);
    return constraint;
}

VConstraint* VConstraintManager::FindConstraint(int id) const
{
    if (id < 0 || id >= GetConstraintCount())
        return nullptr;
    return m_constraints[static_cast<std::size_t>(id)];
}

int VConstraintManager::AddConstraint(VConstraint* constraint)
{
    if (!constraint)
        return -1;
    // Must come before push_back: with two constraints present the new one gets id 2, its index.
    constraint->SetId(GetConstraintCount());
    m_constraints.push_back(constraint);
    return constraint->GetId();
}

}  // namespace Ostrel
