// Message box hook with its standard-error default.
#include "core/platform/VmMessageHook.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmHookSlot.h"

#include <cstdio>

namespace Ostrel {

namespace {

// Function-local so that static initialisers of plug-ins can report before VelCore's statics run.
platform::VmHookSlot<VmMessageHook>& slot()
{
    static platform::VmHookSlot<VmMessageHook> s_slot;
    return s_slot;
}

}  // namespace

void VmMessageBox(const std::wstring& text, const std::wstring& caption)
{
    if (const VmMessageHook hook = slot().current()) {
        hook(text, caption);
        return;
    }
    const std::string line = caption.empty() ? vmstring2utf8(text) : vmstring2utf8(caption + L": " + text);
    std::fprintf(stderr, "%s\n", line.c_str());
}

VmMessageHook VmSetMessageHook(VmMessageHook hook)
{
    return slot().exchange(std::move(hook));
}

}  // namespace Ostrel
