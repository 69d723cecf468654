// The debug-mode registry and its process-wide instance.
#include "core/diag/VmDebugModeManager.h"

#include "core/base/TSingletonImpl.h"

// The list owns the modes and the map holds plain pointers to them, which stay valid when the
// vector grows.
VM_SINGLETON_INSTANTIATE(Ostrel::VmDebugModeManager);

namespace Ostrel {

void VmDebugModeManager::add(std::unique_ptr<VmDebugMode> mode)
{
    if (!mode)
        return;
    // Must precede the move, which leaves `mode` null.
    m_byName[mode->getName()] = mode.get();
    m_modes.push_back(std::move(mode));
}

bool VmDebugModeManager::isEnabled(const std::wstring& name) const
{
    auto found = m_byName.find(name);
    return found != m_byName.end() && found->second->isEnabled();
}

}  // namespace Ostrel
