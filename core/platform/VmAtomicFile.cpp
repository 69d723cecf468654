// POSIX form of the atomic save: mkstemp beside the target, fsync, rename, fsync of the folder.
#include "core/platform/VmAtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Ostrel::platform {

namespace {

// Writes straight to a descriptor and remembers the first error, so a full disk is seen as such.
class DescriptorBuffer : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd), m_buffer(1 << 16) { setp(m_buffer.data(), m_buffer.data() + m_buffer.size()); }

    int error() const { return m_error; }

protected:
    // Called when the buffer is full. After a successful flush the put area is empty, so there is
    // room for c; an eof argument asks for the flush alone.
    int_type overflow(int_type c) override
    {
        if (!flushBuffer())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return flushBuffer() ? 0 : -1; }

private:
    // Loops because write may take only part: of 65536 pending bytes a first call might take 40000
    // and the next the remaining 25536. EINTR leaves m_error at 0 and so retries; any other error
    // ends the loop.
    bool flushBuffer()
    {
        const char* data = pbase();
        size_t left = static_cast<size_t>(pptr() - pbase());
        while (left > 0 && m_error == 0) {
            const ssize_t written = ::write(m_fd, data, left);
            if (written < 0) {
                if (errno != EINTR)
                    m_error = errno;
                continue;
            }
            data += written;
            left -= static_cast<size_t>(written);
        }
        // The buffer is emptied even after an error. The unwritten bytes are dropped, but m_error
        // stays set, so every later flush fails too.
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return m_error == 0;
    }

    int m_fd;
    std::vector<char> m_buffer;
    int m_error = 0;
};

// "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet).
bool followLinks(std::string path, std::string& target, std::string& error)
{
    // The limit ends a cycle of links, which is then reported as ELOOP.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info;
        // A failed lstat also ends the chain, so a missing file is accepted as target; the
        // caller's stat sorts out other errors.
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = path;
            return true;
        }
        std::vector<char> buffer(PATH_MAX);
        const ssize_t length = ::readlink(path.c_str(), buffer.data(), buffer.size());
        // readlink cuts a long target silently, so a completely filled buffer counts as too long.
        if (length < 0 || static_cast<size_t>(length) >= buffer.size()) {
            error = length < 0 ? std::strerror(errno) : "link target too long";
            return false;
        }
        const std::string next(buffer.data(), static_cast<size_t>(length));
        // A relative target counts from the link's own folder: "/d/link" pointing to "e/f" becomes
        // "/d/e/f".
        path = next.front() == '/' ? next : folderOf(path) + "/" + next;
    }
    error = std::strerror(ELOOP);
    return false;
}

mode_t newFileMode()
{
    // umask() can only be read by changing it; /proc tells without touching other threads' view.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        unsigned mask = 0;
        // The mask is octal: 022 leaves 0644 for a new file.
        if (std::sscanf(line.c_str(), "Umask: %o", &mask) == 1)
            return 0666 & ~static_cast<mode_t>(mask);
    }
    // Fallback without a readable Umask line: the mask is changed for a moment and the second call
    // restores it.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string reason(const char* what, int code)
{
    return std::string(what) + ": " + std::strerror(code);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const FileWriter& write, std::string& error)
{
    std::string target;
    if (path.empty()) {
        error = "no file name";
        return false;
    }
    if (!followLinks(path, target, error))
        return false;

    mode_t mode = newFileMode();
    struct stat existing;
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) {
            error = "not a regular file";
            return false;
        }
        if ((existing.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0) {
            error = std::strerror(EACCES);
            return false;
        }
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        error = std::strerror(errno);
        return false;
    }

    const std::string folder = folderOf(target);
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole target is the name.
    const std::string name = target.substr(target.rfind('/') + 1);
    // The temporary sits beside the target because rename cannot cross file systems; for
    // "/d/a.txt" the pattern is "/d/.a.txt.XXXXXX".
    std::string temporary = folder + "/." + name + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = reason("cannot create a temporary file", errno);
        return false;
    }
    // Callers build the reason before this runs, so close and unlink cannot overwrite the errno it
    // describes.
    auto abandon = [&](const std::string& why) {
        ::close(fd);
        ::unlink(temporary.c_str());
        error = why;
        return false;
    };
    // mkostemp creates the file with mode 0600, so the wanted bits are set explicitly.
    if (::fchmod(fd, mode) != 0)
        return abandon(reason("cannot set the mode", errno));
    if (exists && ::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
        // Only root may give a file away; the mode is what matters for others.
    }

    DescriptorBuffer buffer(fd);
    std::ostream out(&buffer);
    bool filled = false;
    // An exception from the writer becomes an ordinary failure, so the temporary is still removed.
    try {
        filled = write(out);
    } catch (...) {
        filled = false;
    }
    out.flush();
    // Checked before the general failure, so that a full disk is reported with its own reason.
    if (buffer.error() != 0)
        return abandon(reason("cannot write", buffer.error()));
    if (!filled || !out)
        return abandon("the content could not be written");
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fsync(fd) != 0)
        return abandon(reason("cannot sync", errno));
    // The descriptor is not to be closed again after a failed close, so this path cleans up
    // without abandon.
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        error = reason("cannot close", code);
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        error = reason("cannot replace the file", code);
        return false;
    }
    // Syncing the folder makes the rename itself durable.
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        // The new name is in place; a folder that cannot be synced (some file systems) changes nothing.
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace Ostrel::platform
