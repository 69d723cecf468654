// The stand-in for the open and save file dialogs: commands call VmFileDialog, the user interface installs a
// hook that shows one. Without a hook every dialog answers cancel, so nothing headless ever blocks.
#pragma once

#include <functional>
#include <string>

namespace Ostrel {

struct VmFileDialogRequest {
    bool open = true;               // false: a save dialog
    std::wstring defaultExtension;  // e.g. L"brep", without the dot
    std::wstring initialName;       // a file name, or a pattern such as L"*.brep" used only as filter
    std::wstring filter;            // "Text(*.ext)|*.ext|...||" as the commands write it
};

// Answers the chosen path, or false when the user cancelled.
using VmFileDialogHook = std::function<bool(const VmFileDialogRequest& request, std::wstring& path)>;

// Asks for one file; false (and path untouched) on cancel or without a hook.
bool VmFileDialog(const VmFileDialogRequest& request, std::wstring& path);

// Installs the hook and returns the one it replaces; an empty hook restores the answer-cancel default.
VmFileDialogHook VmSetFileDialogHook(VmFileDialogHook hook);

}  // namespace Ostrel
