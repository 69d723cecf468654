// Loading and freeing one configured library.
#include "core/dll/VmDllObject.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmDiagnosticLog.h"
#include "core/platform/VmPlatformFiles.h"
#include "core/platform/VmPlatformLibrary.h"

namespace Ostrel {

namespace {

// Turns the configured name into a path the loader accepts, opens it and keeps the resulting
// handle with the text of the last failure. Loading opens the new module before closing the
// previous one, and unloading clears the handle, so a second call to free does nothing.
std::string loaderPath(const std::wstring& fileName)
{
    const std::string path = platform::toNativeSeparators(vmstring2utf8(fileName));
    const bool holdsFolder = path.find('/') != std::string::npos;
    if (holdsFolder && path.front() != '/')
        return platform::executableFolder() + "/" + path;
    return path;
}

}  // namespace

VmDllObject::VmDllObject(const std::wstring& fileName) : m_fileName(fileName) {}

bool VmDllObject::loadLibrary()
{
    std::string error;
    void* handle = m_fileName.empty() ? nullptr : platform::openLibrary(loaderPath(m_fileName), error);
    // This exit leaves m_handle untouched, so after a failed reload isLoaded() still answers for
    // the earlier module while lastError() holds the new reason.
    if (!handle) {
        m_lastError = m_fileName.empty() ? L"empty library name" : utf82vmtring(error);
        VmDiagnosticLog(L"Cannot load library \"" + m_fileName + L"\": " + m_lastError);
        return false;
    }
    // Loading again must not strand the earlier reference, or the module could never be freed.
    platform::closeLibrary(m_handle);
    m_handle = handle;
    m_lastError.clear();
    return true;
}

void VmDllObject::freeLibrary()
{
    if (!m_handle)
        return;
    platform::closeLibrary(m_handle);
    m_handle = nullptr;
}

}  // namespace Ostrel
