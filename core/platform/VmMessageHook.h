// The stand-in for the message box: libraries call VmMessageBox, the user interface installs a hook that
// shows a dialog. Without a hook the text goes to standard error, so nothing headless ever blocks.
#pragma once

#include <functional>
#include <string>

namespace Ostrel {

using VmMessageHook = std::function<void(const std::wstring& text, const std::wstring& caption)>;

// Shows one message with a single OK button; an empty caption means the application's default.
void VmMessageBox(const std::wstring& text, const std::wstring& caption = std::wstring());

// Installs the hook and returns the one it replaces; an empty hook restores the standard-error default.
VmMessageHook VmSetMessageHook(VmMessageHook hook);

}  // namespace Ostrel
