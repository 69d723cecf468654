// The library manager and its process-wide instance.
#include "core/dll/VmDllManager.h"

#include "core/base/TSingletonImpl.h"

namespace Ostrel {

// Libraries and life-cycle objects sit in two separate maps, which loadDll and unloadDll join by
// key; a library without such an object is just loaded or freed. Unloading uses the object up, so
// loading the key again runs no OnLoad until another object is registered.
VmDllManager::VmDllManager() = default;

// Plug-ins stay loaded to the end of the process: registries still hold their objects.
VmDllManager::~VmDllManager() = default;

bool VmDllManager::registerDll(const std::wstring& key, VmDllObject* dll)
{
    if (!dll || m_dlls.count(key))
        return false;
    m_dlls[key].reset(dll);
    return true;
}

bool VmDllManager::registerDynamicObject(const std::wstring& key, VmDynamicObject* object)
{
    if (!object || m_objects.count(key))
        return false;
    m_objects[key].reset(object);
    return true;
}

bool VmDllManager::loadDll(const std::wstring& key)
{
    VmDllObject* dll = findDll(key);
    if (!dll)
        return false;
    // A repeated call does not run OnLoad again, not even for an object registered after the load.
    if (dll->isLoaded())
        return true;
    if (!dll->loadLibrary())
        return false;
    const auto object = m_objects.find(key);
    if (object != m_objects.end())
        object->second->OnLoad();
    return true;
}

bool VmDllManager::unloadDll(const std::wstring& key)
{
    VmDllObject* dll = findDll(key);
    if (!dll || !dll->isLoaded())
        return false;
    const auto object = m_objects.find(key);
    if (object != m_objects.end()) {
        object->second->OnUnload();
        // Deleted before the library is freed, as the object's destructor may be code inside that
        // library.
        m_objects.erase(object);
    }
    dll->freeLibrary();
    return true;
}

void VmDllManager::unloadAll()
{
    // unloadDll erases only from m_objects, so this loop over m_dlls stays valid.
    for (const auto& entry : m_dlls)
        unloadDll(entry.first);
}

bool VmDllManager::isValidGuid(const std::wstring& key) const
{
    return m_dlls.count(key) != 0;
}

VmDllObject* VmDllManager::findDll(const std::wstring& key) const
{
    const auto found = m_dlls.find(key);
    return found == m_dlls.end() ? nullptr : found->second.get();
}

}  // namespace Ostrel

VM_SINGLETON_INSTANTIATE(Ostrel::VmDllManager);
