// The operating system's view of files and folders, in UTF-8 paths with "/" separators. VmFileUtil and
// the readers of the configuration and language files sit on top of it.
#pragma once

#include <cstddef>
#include <string>

namespace Ostrel::platform {

// The running executable's full file name (not that of the library asking); empty when unknown.
std::string executablePath();

// The executable's folder without a trailing separator.
std::string executableFolder();

// The process's current folder without a trailing separator ("/" for the root); empty when unknown.
std::string currentFolder();

// $TMPDIR when set, otherwise "/tmp/"; always with a trailing separator.
std::string tempFolder();

bool pathExists(const std::string& path);
bool isDirectory(const std::string& path);

// Reads a whole regular file. A missing file, a folder or a file without read right is a failure with
// a reason in error; contents is then left as it was.
bool readFile(const std::string& path, std::string& contents, std::string& error);

// readFile for text that users may bring from elsewhere: a file above maxBytes is refused, and a UTF-8
// byte-order mark (which editors on other systems write) is dropped.
constexpr size_t kMaxTextFileBytes = 64u << 20;
bool readTextFile(const std::string& path, std::string& contents, std::string& error,
                  size_t maxBytes = kMaxTextFileBytes);

// Drops a leading UTF-8 byte-order mark.
void skipByteOrderMark(std::string& text);

// Stored paths may come from Windows: every "\" becomes "/".
std::string toNativeSeparators(std::string path);

}  // namespace Ostrel::platform
