// One library known to the library manager: its configured file name and, while loaded, its module.
// Copyable; destroying the object does not unload the module.
#pragma once

#include <string>

namespace Ostrel {

class VmDllObject {
public:
    explicit VmDllObject(const std::wstring& fileName);

    // Loads the file with the system loader. A bare name is found through the library search path; a
    // relative name that holds a folder is taken from the executable's folder, not the current one.
    // A failure goes to the diagnostic log with the loader's reason and is kept in lastError().
    bool loadLibrary();
    void freeLibrary();

    bool isLoaded() const { return m_handle != nullptr; }
    void* handle() const { return m_handle; }
    const std::wstring& fileName() const { return m_fileName; }
    // The reason of the last failed load; empty after a successful one.
    const std::wstring& lastError() const { return m_lastError; }

private:
    std::wstring m_fileName;
    void* m_handle = nullptr;
    std::wstring m_lastError;
};

}  // namespace Ostrel
