// The process-wide registry of applications by key, iterated in key order; it owns what it holds.
#pragma once

#include "core/base/TSingleton.h"
#include "ui/framework/VwApplication.h"

#include <map>
#include <string>

class VwAppManager {
public:
    using Applications = std::map<std::wstring, VwApplication*>;
    using iterator = Applications::const_iterator;

    VwAppManager() = default;
    VwAppManager(const VwAppManager&) = delete;
    VwAppManager& operator=(const VwAppManager&) = delete;
    ~VwAppManager();

    // Takes app and returns true, unless app is null or the key is taken: then false and the caller
    // keeps (and deletes) it.
    bool addApplication(const std::wstring& key, VwApplication* app);
    void removeApplication(const std::wstring& key);
    VwApplication* getApplication(const std::wstring& key) const;

    iterator begin() const { return m_applications.begin(); }
    iterator end() const { return m_applications.end(); }
    static VwApplication* item(iterator it) { return it->second; }

    void destroy();
    void loadAll() {}
    void unloadAll() {}

private:
    Applications m_applications;
};

VM_SINGLETON_EXTERN(VwAppManager);
