// What the import and export commands share: their file dialogs and the message that tells the user
// why a command did nothing.
#pragma once

#include <string>

#include "core/platform/VmFileDialogHook.h"
#include "core/platform/VmMessageHook.h"
#include "geom/VmDataExchangeInterface.h"

namespace Ostrel {
namespace VmFileCommandSupport {

inline VmFileDialogRequest BrepDialog(bool open)
{
    return {open, L"brep", L"*.brep", L"Brep Files (*.brep)|*.brep||"};
}

inline VmFileDialogRequest ComponentDialog(bool open)
{
    return {open, L"cxml", L"*.cxml", L"Velmora Component Files (*.cxml)|*.cxml||"};
}

// The dialog of a registered importer or exporter: its extension text as initial name, its filter.
template <class T>
VmFileDialogRequest RegistryDialog(bool open, const VmDataExchangeInterface<T>& exchanger)
{
    return {open, L"model", exchanger.GetExtension(), exchanger.GetFilter()};
}

// The path's last component; both separators count, as stored paths may hold either.
inline std::wstring FileName(const std::wstring& path)
{
    const std::wstring::size_type slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// A given path is used as it stands and is its own label; an empty one asks the user, and the label is
// then the chosen file's name. False on cancel.
inline bool ChoosePath(const std::wstring& given, const VmFileDialogRequest& request, std::wstring& path,
                       std::wstring& label)
{
    if (!given.empty()) {
        path = label = given;
        return true;
    }
    if (!VmFileDialog(request, path) || path.empty())
        return false;
    label = FileName(path);
    return true;
}

inline void Tell(const std::wstring& text)
{
    VmMessageBox(text);
}

}  // namespace VmFileCommandSupport
}  // namespace Ostrel
