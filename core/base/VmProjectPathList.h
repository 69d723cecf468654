// The project search-path list "Velmora.Path.ini": one path per line, in UTF-8. It lives in the user's
// configuration folder, because an installed program folder is read-only.
#pragma once

#include <string>
#include <vector>

namespace Ostrel {

class VmProjectPathList {
public:
    // $XDG_CONFIG_HOME/velmora/Velmora.Path.ini ($HOME/.config when XDG_CONFIG_HOME is unset); the
    // executable's folder when neither names an absolute folder.
    static std::wstring fileName();

    // The lines of fileName(), or of the executable's folder's list while the user has none. Line ends
    // may be "\n" or "\r\n"; "\" separators become "/"; empty lines are dropped. A missing file gives none.
    static std::vector<std::wstring> read();

    // Replaces fileName() through a temporary file in its folder (creating the folder), so a failed
    // write keeps the old list; false with the reason in error.
    static bool write(const std::vector<std::wstring>& paths, std::wstring& error);
};

}  // namespace Ostrel
