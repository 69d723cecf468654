// Loading satellites from the folder of the library that asks for them.
#include "ui/framework/VDllObject.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmDiagnosticLog.h"

#include <climits>
#include <cstdlib>
#include <dlfcn.h>

// Keeps one satellite bundle open per object and finds satellites beside the library that asks for
// them. Init turns an address into that library's folder and passes the full path to Load, which
// drops the old bundle before opening the new one. s_resources is filled this way during static
// initialisation.
VDllObject::~VDllObject()
{
    Unload();
}

bool VDllObject::Load(const std::wstring& fileName)
{
    Unload();
    std::string error;
    m_module = VResBundle::Open(Ostrel::vmstring2utf8(fileName), error);
    if (!m_module)
        Ostrel::VmDiagnosticLog(L"Cannot load the satellite: " + Ostrel::utf82vmtring(error));
    return m_module != nullptr;
}

void VDllObject::Unload()
{
    delete m_module;
    // Load and the destructor both come through here, so the pointer must be null for a repeated
    // delete to do nothing.
    m_module = nullptr;
}

bool VResDllObject::Init(const void* moduleAddress, const std::wstring& fileName)
{
    Dl_info info{};
    char resolved[PATH_MAX];
    if (!::dladdr(moduleAddress, &info) || !info.dli_fname || !::realpath(info.dli_fname, resolved)) {
        Ostrel::VmDiagnosticLog(L"Cannot load the satellite " + fileName + L": the library's file is unknown");
        return false;
    }
    std::string folder(resolved);
    // realpath gives an absolute path, so a slash is always found: "/opt/app/libX.so" becomes
    // "/opt/app".
    folder.erase(folder.rfind('/'));
    return Load(Ostrel::utf82vmtring(folder + "/") + fileName);
}

namespace {

// Loaded when the library attaches; a missing satellite leaves the handle empty.
VResDllObject s_resources;
const bool s_attached = s_resources.Init(&s_resources, L"VelUICHS");

}  // namespace

VResDllObject& VelUIResources()
{
    (void)s_attached;
    return s_resources;
}
