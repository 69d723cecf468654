// Owning table of parameter items.
#include "core/param/VrParameterManager.h"

namespace Ostrel {

// Both copy operations rely on CopyItems, which clones every item of the other table into one that
// is empty at that moment.
VrParameterManager::VrParameterManager(const VrParameterManager& other)
{
    CopyItems(other);
}

VrParameterManager& VrParameterManager::operator=(const VrParameterManager& other)
{
    if (this != &other) {
        // Clear first: emplace never replaces an entry, so an old item under the same id would
        // survive the copy.
        m_items.clear();
        CopyItems(other);
    }
    return *this;
}

VrParameterManager::~VrParameterManager() = default;

bool VrParameterManager::AddParameter(VrParameterItem* item)
{
    if (item == nullptr || m_items.count(item->GetId()) != 0) {
        return false;
    }
    // The check above guarantees insertion; on a taken id the temporary unique_ptr would delete
    // the caller's item.
    m_items.emplace(item->GetId(), std::unique_ptr<VrParameterItem>(item));
    return true;
}

VrParameterItem* VrParameterManager::FindParameter(const std::wstring& id) const
{
    const auto found = m_items.find(id);
    return found == m_items.end() ? nullptr : found->second.get();
}

void VrParameterManager::CopyItems(const VrParameterManager& other)
{
    for (const auto& entry : other.m_items) {
        m_items.emplace(entry.first, std::make_unique<VrParameterItem>(*entry.second));
    }
}

}  // namespace Ostrel
