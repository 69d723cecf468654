// Saving a user's file so that it is either wholly the new content or still wholly the old one.
#pragma once

#include <functional>
#include <ostream>
#include <string>

namespace Ostrel::platform {

// Fills the stream; false (or a failed stream) abandons the save.
using FileWriter = std::function<bool(std::ostream&)>;

// Writes through write into a new temporary file in the target's folder, syncs it and renames it over
// the target, then syncs the folder. A symbolic link is followed, so the link stays and its target
// gets the content. The file keeps the target's permission bits (a new file: 0666 less the umask). A
// target that has no write bit is refused, also for root, who could write it anyway. On any failure
// the old file is untouched, no temporary is left, and error holds the reason.
bool writeFileAtomically(const std::string& path, const FileWriter& write, std::string& error);

}  // namespace Ostrel::platform
