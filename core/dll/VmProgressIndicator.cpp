// No-op progress indicator and the factory entry point.
#include "core/dll/VmProgressIndicator.h"

#include "core/dll/VmProgressIndicatorCreator.h"
#include "core/dll/VmProgressIndicatorManager.h"

namespace Ostrel {

// Ignores positions and texts in the base class and obtains real indicators from whichever creator
// the progress manager holds at the time of the call.
void VmProgressIndicator::SetPos(int) {}

void VmProgressIndicator::SetText(const std::wstring&) {}

void VmProgressIndicator::SetPos(int pos, const std::wstring& text)
{
    // Both calls are virtual, so a derived indicator gets the pair through its own overrides.
    SetPos(pos);
    SetText(text);
}

std::unique_ptr<VmProgressIndicator> VmProgressIndicator::Create()
{
    VmProgressIndicatorCreator* creator = TSingleton<VmProgressIndicatorManager>::Instance().GetCreator();
    return creator ? creator->Create() : nullptr;
}

}  // namespace Ostrel
