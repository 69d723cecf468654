// Process-wide registry of the libraries loaded by name (the plug-ins) and of their life-cycle objects,
// both by key. Registrations are never removed; the destructor deletes the objects but unloads nothing.
#pragma once

#include "core/base/TSingleton.h"
#include "core/dll/VmDllObject.h"
#include "core/dll/VmDynamicObject.h"

#include <map>
#include <memory>
#include <string>

namespace Ostrel {

class VmDllManager {
public:
    VmDllManager();
    ~VmDllManager();
    VmDllManager(const VmDllManager&) = delete;
    VmDllManager& operator=(const VmDllManager&) = delete;

    // Takes ownership and returns true; false for a key already registered (the caller keeps and deletes
    // the object) or a null object.
    bool registerDll(const std::wstring& key, VmDllObject* dll);
    // Same rule; the key need not name a registered library.
    bool registerDynamicObject(const std::wstring& key, VmDynamicObject* object);

    // True when the key's library is loaded now or already was; runs the key's OnLoad after a new load.
    bool loadDll(const std::wstring& key);
    // Runs and deletes the key's life-cycle object, then frees the library; false when not loaded.
    bool unloadDll(const std::wstring& key);
    void unloadAll();

    bool isValidGuid(const std::wstring& key) const;
    VmDllObject* findDll(const std::wstring& key) const;

private:
    std::map<std::wstring, std::unique_ptr<VmDllObject>> m_dlls;
    std::map<std::wstring, std::unique_ptr<VmDynamicObject>> m_objects;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmDllManager);
