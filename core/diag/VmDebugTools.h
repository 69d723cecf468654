// The debug console: the process's standard error, which gets a framed banner before the first line.
#pragma once

#include <string>

namespace Ostrel {

class VmDebugTools {
public:
    // Writes the banner on the first call, then the text and a line end, and flushes. Safe to call
    // from several threads; nothing is reported when standard error is closed.
    static void Output(const std::wstring& text);
};

}  // namespace Ostrel
