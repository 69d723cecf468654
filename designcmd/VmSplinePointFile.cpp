// Reads spline point files as a stream of white-space separated tokens, checking every number whole, so a
// count of "3.5" is not read as 3 followed by a coordinate ".5", and never sizing anything from the count.
#include "designcmd/VmSplinePointFile.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Ostrel {

namespace {

// A point needs three numbers of at least one character and a separator before each; the separator
// before the first point was taken with the count.
constexpr uint64_t kMinBytesPerPoint = 6;
// The spline interpolation counts its points in an int.
constexpr uint64_t kMaxPoints = INT_MAX;
// Consecutive points closer than the kernel's point tolerance are one point to it; its interpolation refuses them.
constexpr double kSamePoint = 1e-7;
// Longer than any number written in decimal: such a token is refused at this length, without reading on, so
// a huge file of one token (a sparse file of zero bytes) costs no time and no memory.
constexpr size_t kMaxToken = 400;
constexpr size_t kChunk = 64 * 1024;

bool isSeparator(char c)
{
    // The classic locale's white space.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Bytes from memory or from a file descriptor, in chunks.
class MemorySource {
public:
    explicit MemorySource(std::string_view text) : m_text(text) {}
    // Bytes read into buffer; 0 at the end; -1 with errno on an error.
    long read(char* buffer, size_t capacity)
    {
        const size_t n = std::min(capacity, m_text.size() - m_offset);
        std::memcpy(buffer, m_text.data() + m_offset, n);
        m_offset += n;
        return static_cast<long>(n);
    }

private:
    std::string_view m_text;
    size_t m_offset = 0;
};

class FileSource {
public:
    explicit FileSource(int fd) : m_fd(fd) {}
    long read(char* buffer, size_t capacity)
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, capacity);
            if (n >= 0 || errno != EINTR)
                return static_cast<long>(n);
        }
    }

private:
    int m_fd;
};

template <class Source>
class Tokenizer {
public:
    enum Kind { Token, End, TooLong, ReadError };

    explicit Tokenizer(Source& source) : m_source(source) {}

    // The next token in token; the bytes taken so far (the token included) in consumed().
    Kind next(std::string& token)
    {
        token.clear();
        for (;;) {
            if (m_pos == m_size && !fill())
                return m_error ? ReadError : (token.empty() ? End : Token);
            const char c = m_buffer[m_pos];
            if (isSeparator(c)) {
                ++m_pos;
                ++m_consumed;
                if (!token.empty())
                    return Token;
                continue;
            }
            if (token.size() == kMaxToken)
                return TooLong;
            token.push_back(c);
            ++m_pos;
            ++m_consumed;
        }
    }

    uint64_t consumed() const { return m_consumed; }
    int error() const { return m_error; }

private:
    bool fill()
    {
        const long n = m_source.read(m_buffer, sizeof m_buffer);
        if (n < 0)
            m_error = errno;
        if (n <= 0)
            return false;
        m_size = static_cast<size_t>(n);
        m_pos = 0;
        if (m_first) {
            m_first = false;
            if (m_size >= 3 && std::memcmp(m_buffer, "\xEF\xBB\xBF", 3) == 0) {
                m_pos = 3;
                m_consumed = 3;
            }
        }
        return true;
    }

    Source& m_source;
    char m_buffer[kChunk];
    size_t m_size = 0;
    size_t m_pos = 0;
    uint64_t m_consumed = 0;
    bool m_first = true;
    int m_error = 0;
};

// A token as a message shows it: at most 32 bytes, control bytes as '?'.
std::string quoted(const std::string& token, bool cut)
{
    std::string shown = token.substr(0, 32);
    for (char& c : shown) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return "\"" + shown + (cut || token.size() > 32 ? "...\"" : "\"");
}

bool parseCount(const std::string& token, uint64_t& count)
{
    const char* first = token.data();
    const char* last = first + token.size();
    if (first != last && *first == '+')
        ++first;
    if (first == last || *first < '0' || *first > '9')
        return false;
    const auto [end, ec] = std::from_chars(first, last, count);
    return ec == std::errc() && end == last;
}

bool parseCoordinate(const std::string& token, double& value)
{
    const char* first = token.data();
    const char* last = first + token.size();
    // The stream reading that files were written for accepts a leading plus; from_chars does not.
    if (last - first > 1 && *first == '+' && first[1] != '-' && first[1] != '+')
        ++first;
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::general);
    return ec == std::errc() && end == last && std::isfinite(value);
}

template <class Source>
VmSplinePointFile parse(Source& source, uint64_t size)
{
    VmSplinePointFile result;
    Tokenizer<Source> tokens(source);
    std::string token;
    const auto readError = [&] {
        result.points.clear();
        result.error = "it cannot be read (" + std::generic_category().message(tokens.error()) + ")";
        return result;
    };

    const auto kind = tokens.next(token);
    if (kind == Tokenizer<Source>::ReadError)
        return readError();
    if (kind == Tokenizer<Source>::End) {
        result.error = "it holds no point count";
        return result;
    }
    uint64_t count = 0;
    if (kind == Tokenizer<Source>::TooLong || !parseCount(token, count) || count == 0) {
        result.error = "the point count " + quoted(token, kind == Tokenizer<Source>::TooLong) +
                       " is not a whole number above 0";
        return result;
    }
    if (count < 2) {
        result.error = "it announces 1 point; a spline needs at least 2";
        return result;
    }
    const uint64_t left = size > tokens.consumed() ? size - tokens.consumed() : 0;
    if (count > (left + 1) / kMinBytesPerPoint || count > kMaxPoints) {
        result.error = "it announces " + std::to_string(count) + " points, more than its " + std::to_string(size) +
                       " bytes can hold";
        return result;
    }

    static const char* const kAxis[] = {"x", "y", "z"};
    while (result.points.size() < count) {
        double xyz[3];
        for (int axis = 0; axis < 3; ++axis) {
            const auto next = tokens.next(token);
            if (next == Tokenizer<Source>::ReadError)
                return readError();
            if (next == Tokenizer<Source>::End) {
                const size_t held = result.points.size();
                result.points.clear();
                result.error = "it announces " + std::to_string(count) + " points but holds " +
                               std::to_string(held) + (held == 1 ? " whole point" : " whole points");
                return result;
            }
            if (next == Tokenizer<Source>::TooLong || !parseCoordinate(token, xyz[axis])) {
                const size_t index = result.points.size() + 1;
                result.points.clear();
                result.error = "the " + std::string(kAxis[axis]) + " coordinate of point " + std::to_string(index) +
                               ", " + quoted(token, next == Tokenizer<Source>::TooLong) + ", is not a finite number";
                return result;
            }
        }
        const VMath::Vector3 point(xyz[0], xyz[1], xyz[2]);
        if (!result.points.empty() && (point - result.points.back()).length() < kSamePoint) {
            const size_t index = result.points.size() + 1;
            result.points.clear();
            result.error = "point " + std::to_string(index) + " repeats point " + std::to_string(index - 1);
            return result;
        }
        result.points.push_back(point);
    }
    return result;
}

}  // namespace

VmSplinePointFile VmParseSplinePoints(std::string_view text)
{
    MemorySource source(text);
    return parse(source, text.size());
}

VmSplinePointFile VmReadSplinePointFile(const std::string& path)
{
    VmSplinePointFile result;
    // Non-blocking, so opening a FIFO with no writer returns at once; the type is then checked on what was
    // opened, not on the name, which may have changed in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = "it cannot be opened (" + std::generic_category().message(errno) + ")";
        return result;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        result.error = "it cannot be read (" + std::generic_category().message(errno) + ")";
    } else if (S_ISDIR(info.st_mode)) {
        result.error = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        result.error = "it is not a regular file";
    } else {
        FileSource source(fd);
        result = parse(source, static_cast<uint64_t>(info.st_size));
    }
    ::close(fd);
    return result;
}

}  // namespace Ostrel
