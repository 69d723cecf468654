// The folders the program works in, as wide strings. Data paths are formed by appending a path that
// begins with a separator to moduleDirectory().
#pragma once

#include <string>

namespace Ostrel {

class VmFileUtil {
public:
    // The process's current folder without a trailing separator.
    static std::wstring currentDirectory();
    // The running executable's folder (not that of the asking library), without a trailing separator.
    static std::wstring moduleDirectory();
    // The folder for temporary files, with its trailing separator.
    static std::wstring tempDirectory();
    // True when a file or a folder exists at the path; false for an empty path.
    static bool isFileExist(const std::wstring& path);
};

}  // namespace Ostrel
