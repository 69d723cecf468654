// Diagnostic log hook with its standard-error default.
#include "core/platform/VmDiagnosticLog.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmHookSlot.h"

#include <cstdio>

namespace Ostrel {

namespace {

// A line goes to the installed hook or, when none is set, to standard error as UTF-8; the slot is
// built on first use.
platform::VmHookSlot<VmDiagnosticHook>& slot()
{
    static platform::VmHookSlot<VmDiagnosticHook> s_slot;
    return s_slot;
}

}  // namespace

void VmDiagnosticLog(const std::wstring& line)
{
    // Works on a copy, so replacing the hook meanwhile does not disturb this call.
    if (const VmDiagnosticHook hook = slot().current()) {
        hook(line);
        return;
    }
    std::fprintf(stderr, "Velmora: %s\n", vmstring2utf8(line).c_str());
}

VmDiagnosticHook VmSetDiagnosticHook(VmDiagnosticHook hook)
{
    return slot().exchange(std::move(hook));
}

}  // namespace Ostrel
