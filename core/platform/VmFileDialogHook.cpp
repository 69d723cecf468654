// File dialog hook with its answer-cancel default.
#include "core/platform/VmFileDialogHook.h"

#include "core/platform/VmHookSlot.h"

namespace Ostrel {

namespace {

// Dialog requests are passed to the hook held in one shared slot, which is built on first use.
platform::VmHookSlot<VmFileDialogHook>& slot()
{
    static platform::VmHookSlot<VmFileDialogHook> s_slot;
    return s_slot;
}

}  // namespace

bool VmFileDialog(const VmFileDialogRequest& request, std::wstring& path)
{
    const VmFileDialogHook hook = slot().current();
    if (!hook)
        return false;
    // The hook fills a local string, so path stays untouched on refusal; an empty choice counts as
    // cancel.
    std::wstring chosen;
    if (!hook(request, chosen) || chosen.empty())
        return false;
    path = std::move(chosen);
    return true;
}

VmFileDialogHook VmSetFileDialogHook(VmFileDialogHook hook)
{
    return slot().exchange(std::move(hook));
}

}  // namespace Ostrel
