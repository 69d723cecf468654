// POSIX implementation of the file and folder services.
#include "core/platform/VmPlatformFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Ostrel::platform {

// readlink neither ends its result with a zero nor says when it was cut off, so the loop judges by
// length alone and doubles the buffer until there is room to spare. Any readlink failure gives an
// empty string.
std::string executablePath()
{
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return std::string();
        // A result that fills the buffer may be cut off: 255 bytes in 256 are accepted, 256 bytes
        // cause another try with 512.
        if (static_cast<size_t>(length) < buffer.size())
            return std::string(buffer.data(), static_cast<size_t>(length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string executableFolder()
{
    const std::string path = executablePath();
    // "/opt/app/run" gives "/opt/app". An unknown executable path is empty, holds no slash and so
    // gives an empty folder.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string currentFolder()
{
    std::vector<char> buffer(256);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // Only ERANGE means the buffer is too small. Growing it for another error, such as a
        // removed folder, would never end the loop.
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
    std::string folder(buffer.data());
    // The size test keeps the root as "/" instead of stripping it to nothing.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

std::string tempFolder()
{
    const char* fromEnvironment = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset, which also guarantees that back() below has a character to
    // look at.
    std::string folder = (fromEnvironment && *fromEnvironment) ? fromEnvironment : "/tmp/";
    if (folder.back() != '/')
        folder += '/';
    return folder;
}

bool pathExists(const std::string& path)
{
    struct stat info;
    // stat follows symbolic links, so a link whose target is gone counts as missing.
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

namespace {

// Opens first and then examines the descriptor, so the type and size checks apply to the very file
// that is read even if the path is replaced meanwhile. Each failure after the open closes the
// descriptor.
bool readRegularFile(const std::string& path, std::string& contents, std::string& error, size_t maxBytes)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO must not block us
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder" : "not a regular file";
        ::close(fd);
        return false;
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        error = "larger than " + std::to_string(maxBytes) + " bytes";
        ::close(fd);
        return false;
    }
    std::string data;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            // A signal interrupted the read before it delivered data; the same read is simply
            // tried again.
            if (errno == EINTR)
                continue;
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        // Checked while reading: the file may grow after fstat.
        if (static_cast<size_t>(got) > maxBytes - data.size()) {
            error = "larger than " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            return false;
        }
        data.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    // The caller's string changes only here, after the last read succeeded, so a failure halfway
    // leaves it as it was.
    contents.swap(data);
    return true;
}

}  // namespace

bool readFile(const std::string& path, std::string& contents, std::string& error)
{
    return readRegularFile(path, contents, error, std::string().max_size());
}

bool readTextFile(const std::string& path, std::string& contents, std::string& error, size_t maxBytes)
{
    if (!readRegularFile(path, contents, error, maxBytes))
        return false;
    skipByteOrderMark(contents);
    return true;
}

void skipByteOrderMark(std::string& text)
{
    // compare shortens its range to the text's length, so an empty or two-byte text is just
    // unequal.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        text.erase(0, 3);
}

std::string toNativeSeparators(std::string path)
{
    for (char& c : path) {
        if (c == '\\')
            c = '/';
    }
    return path;
}

}  // namespace Ostrel::platform
