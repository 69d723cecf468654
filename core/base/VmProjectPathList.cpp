// The project path list file: where it lives, reading and replacing it.
#include "core/base/VmProjectPathList.h"

#include "core/base/VmStringConverter.h"
#include "core/platform/VmPlatformFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace Ostrel {

namespace {

// Picks the list's place from the environment: the XDG configuration folder, else .config under
// the home folder, else the executable's folder. Reading falls back to the copy beside the
// executable and yields an empty list when neither can be read. Writing goes to a temporary file
// that then takes the target's name, so a failed write leaves the old list in place.
const char kFileName[] = "Velmora.Path.ini";

std::string configFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // Only an absolute path counts; an empty or relative value falls through to HOME.
    if (xdg && xdg[0] == '/')
        return std::string(xdg) + "/velmora";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.config/velmora";
    return std::string();
}

std::string listFile()
{
    const std::string folder = configFolder();
    return (folder.empty() ? platform::executableFolder() : folder) + "/" + kFileName;
}

std::wstring reason(const std::string& what, int error)
{
    return utf82vmtring(what + ": " + std::strerror(error));
}

}  // namespace

std::wstring VmProjectPathList::fileName()
{
    return utf82vmtring(listFile());
}

std::vector<std::wstring> VmProjectPathList::read()
{
    std::string contents, error;
    if (!platform::readFile(listFile(), contents, error) &&
        !platform::readFile(platform::executableFolder() + "/" + kFileName, contents, error))
        return {};
    std::vector<std::wstring> lines;
    size_t start = 0;
    while (start < contents.size()) {
        size_t end = contents.find('\n', start);
        if (end == std::string::npos)
            end = contents.size();
        std::string line = contents.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(utf82vmtring(platform::toNativeSeparators(line)));
        // For a last line without a newline, end is the size, so start passes it and the loop
        // ends.
        start = end + 1;
    }
    return lines;
}

bool VmProjectPathList::write(const std::vector<std::wstring>& paths, std::wstring& error)
{
    const std::string target = listFile();
    // listFile() always puts a "/" before the file name, so rfind finds one.
    const std::string folder = target.substr(0, target.rfind('/'));
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        error = utf82vmtring("Cannot create the folder " + folder + ": " + made.message());
        return false;
    }
    // In the target's own folder, since rename cannot cross file systems.
    std::string temp = target + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        error = reason("Cannot write in " + folder, errno);
        return false;
    }
    ::fchmod(fd, 0644);
    std::string text;
    for (const std::wstring& path : paths)
        text += vmstring2utf8(path) + "\n";
    size_t done = 0;
    int failure = 0;
    while (done < text.size() && !failure) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A write may be interrupted or take only part of the text; the loop then carries on from
        // done.
        if (n < 0 && errno != EINTR)
            failure = errno;
        else if (n > 0)
            done += static_cast<size_t>(n);
    }
    // Flushes the data to disk before the rename makes it the current list. Each later step keeps
    // the first error, so the message names the original cause.
    if (!failure && ::fsync(fd) != 0)
        failure = errno;
    if (::close(fd) != 0 && !failure)
        failure = errno;
    if (!failure && std::rename(temp.c_str(), target.c_str()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(temp.c_str());
        error = reason("Cannot write " + target, failure);
        return false;
    }
    return true;
}

}  // namespace Ostrel
