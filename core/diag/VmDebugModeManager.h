// The process-wide registry of debug modes: owns every registered mode in registration order and
// finds the latest one of each name.
#pragma once

#include "core/base/TSingleton.h"
#include "core/diag/VmDebugMode.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ostrel {

class VmDebugModeManager {
public:
    using ModeList = std::vector<std::unique_ptr<VmDebugMode>>;

    VmDebugModeManager(const VmDebugModeManager&) = delete;
    VmDebugModeManager& operator=(const VmDebugModeManager&) = delete;

    // Takes the mode; a mode of a name already known replaces the older one in the look-up, and both
    // stay in the list. A null mode is ignored.
    void add(std::unique_ptr<VmDebugMode> mode);
    bool isEnabled(const std::wstring& name) const;

    ModeList::const_iterator begin() const { return m_modes.begin(); }
    ModeList::const_iterator end() const { return m_modes.end(); }

private:
    friend class TSingleton<VmDebugModeManager>;
    VmDebugModeManager() = default;

    std::map<std::wstring, VmDebugMode*> m_byName;
    ModeList m_modes;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VmDebugModeManager);
