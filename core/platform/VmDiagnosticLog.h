// Diagnostic lines for developers and support (a library that did not load and why). The default writes
// each line to standard error; a test or the user interface can install its own sink.
#pragma once

#include <functional>
#include <string>

namespace Ostrel {

using VmDiagnosticHook = std::function<void(const std::wstring& line)>;

void VmDiagnosticLog(const std::wstring& line);

// Installs the hook and returns the one it replaces; an empty hook restores the standard-error default.
VmDiagnosticHook VmSetDiagnosticHook(VmDiagnosticHook hook);

}  // namespace Ostrel
