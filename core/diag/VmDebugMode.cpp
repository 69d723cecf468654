// Registration and look-up of debug modes through the process-wide manager.
#include "core/diag/VmDebugMode.h"

#include "core/base/VmStringConverter.h"
#include "core/diag/VmDebugModeManager.h"

#include <memory>

namespace Ostrel {

// Both static functions turn their narrow arguments into wide strings with astring2wstring before
// they reach the manager, so registration and look-up use the same form of key.
VmDebugMode::VmDebugMode(const std::wstring& name, const std::wstring& description)
    : m_name(name), m_description(description)
{
}

bool VmDebugMode::registerDebugMode(const std::string& name, const std::string& description)
{
    // The manager takes ownership, so the mode outlives this call.
    TSingleton<VmDebugModeManager>::Instance().add(
        std::make_unique<VmDebugMode>(astring2wstring(name), astring2wstring(description)));
    return true;
}

bool VmDebugMode::isEnabled(const std::string& name)
{
    return TSingleton<VmDebugModeManager>::Instance().isEnabled(astring2wstring(name));
}

}  // namespace Ostrel
