// The application registry.
#include "ui/framework/VwAppManager.h"

#include "core/base/TSingletonImpl.h"

// Holds applications under unique keys and deletes them on removal, on destroy or with the
// registry itself. Entries leave the map before their objects are deleted, so a destructor that
// looks itself up finds nothing.
VM_SINGLETON_INSTANTIATE(VwAppManager);

VwAppManager::~VwAppManager()
{
    destroy();
}

bool VwAppManager::addApplication(const std::wstring& key, VwApplication* app)
{
    if (!app)
        return false;
    // emplace leaves an existing entry alone, so a taken key gives false.
    return m_applications.emplace(key, app).second;
}

void VwAppManager::removeApplication(const std::wstring& key)
{
    const auto it = m_applications.find(key);
    if (it == m_applications.end())
        return;
    VwApplication* app = it->second;
    m_applications.erase(it);
    delete app;
}

VwApplication* VwAppManager::getApplication(const std::wstring& key) const
{
    const auto it = m_applications.find(key);
    return it == m_applications.end() ? nullptr : it->second;
}

void VwAppManager::destroy()
{
    Applications held;
    held.swap(m_applications);
    for (auto& entry : held)
        delete entry.second;
}
