// Signal-safe formatting and writing of the crash report.
#include "core/diag/VmCrashReport.h"

#include "core/diag/VmWriteAll.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Ostrel {

namespace {

// Writes a crash report to the named file and tells the user about it, using fixed stack buffers
// and direct writes instead of heap allocation or stdio. Report opens the file, lets WriteText
// fill it, prints the outcome on standard output and then puts a notice with the full path on
// standard error. FixedText assembles the texts and VmWriteAll sends them to a descriptor.
// FileName builds a report name from clock fields.
const char kCaption[] = "Oops, Velmora Crashed!";
const char kSupportContact[] = "support@velmora.example";

// A fixed buffer that cuts what does not fit instead of allocating.
template <std::size_t N>
class FixedText {
public:
    FixedText& Add(const char* text)
    {
        // One byte stays reserved for the terminator, so N = 8 holds 7 characters; once the buffer
        // is full, further calls add nothing.
        while (*text && m_size + 1 < N)
            m_data[m_size++] = *text++;
        m_data[m_size] = '\0';
        return *this;
    }

    FixedText& AddDecimal(long long value)
    {
        char digits[24];
        int count = 0;
        // Negating in unsigned arithmetic also handles the smallest long long, whose positive
        // counterpart does not fit the signed type.
        unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            digits[count++] = '-';
        char text[24];
        for (int i = 0; i < count; ++i)
            text[i] = digits[count - 1 - i];
        text[count] = '\0';
        return Add(text);
    }

    FixedText& AddHex(std::uintptr_t value)
    {
        char text[2 + 2 * sizeof(value) + 1] = "0x";
        // Takes the highest four bits first and keeps leading zeros: with 8-byte pointers the
        // first shift is 60 and the last 0.
        for (std::size_t i = 0; i < 2 * sizeof(value); ++i)
            text[2 + i] = "0123456789abcdef"[(value >> (4 * (2 * sizeof(value) - 1 - i))) & 0xf];
        text[sizeof(text) - 1] = '\0';
        return Add(text);
    }

    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }

private:
    char m_data[N] = {};
    std::size_t m_size = 0;
};

template <std::size_t N>
bool WriteAll(int fd, const FixedText<N>& text)
{
    return VmWriteAll(fd, text.Data(), text.Size());
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "unknown";
    }
}

// The current folder and the name; getcwd of the C library is not signal-safe, the system call is.
template <std::size_t N>
void FullPath(const char* name, FixedText<N>& path)
{
    char folder[4096];
    long length = syscall(SYS_getcwd, folder, sizeof(folder));
    // The kernel may return a path that does not start with '/' when the folder is unreachable
    // from the root; the bare name is used then.
    if (length <= 0 || folder[0] != '/') {
        path.Add(name);
        return;
    }
    path.Add(folder);
    if (std::strcmp(folder, "/") != 0)
        path.Add("/");
    path.Add(name);
}

}  // namespace

void VmCrashReport::FileName(const VmCrashClock::Fields& time, char (&name)[kNameSize])
{
    FixedText<kNameSize> text;
    text.Add("Velmora_").AddDecimal(time.month).AddDecimal(time.day);
    text.Add("-").AddDecimal(time.hour).Add("-").AddDecimal(time.minute).Add("-").AddDecimal(time.second);
    text.Add(".dmp");
    std::memcpy(name, text.Data(), text.Size() + 1);
}

int VmCrashReport::OpenFile(const char* name)
{
    // Truncates an existing file of that name, and fails if the name itself is a symbolic link.
    return ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
}

bool VmCrashReport::WriteText(int fd, const Crash& crash)
{
    FixedText<1024> head;
    head.Add("Velmora crash report\n");
    head.Add("Signal: ").AddDecimal(crash.signal).Add(" (").Add(SignalName(crash.signal)).Add(")\n");
    head.Add("Address: ");
    if (crash.address)
        head.AddHex(reinterpret_cast<std::uintptr_t>(crash.address));
    else
        head.Add("unknown");
    head.Add("\n");
    if (crash.reason)
        head.Add("Reason: ").Add(crash.reason).Add("\n");
    head.Add("Backtrace:\n");
    bool ok = WriteAll(fd, head);
    // Writes straight to the descriptor without malloc, unlike backtrace_symbols, so the heading
    // above must already have been written.
    if (crash.frames && crash.frameCount > 0)
        backtrace_symbols_fd(crash.frames, crash.frameCount, fd);
    return ok;
}

void VmCrashReport::Report(const char* name, const Crash& crash)
{
    FixedText<4096 + kNameSize> path;
    FullPath(name, path);

    int fd = OpenFile(name);
    if (fd >= 0) {
        bool ok = WriteText(fd, crash);
        // close comes first in the expression so that it runs even after a failed write, and its
        // own error also counts.
        ok = ::close(fd) == 0 && ok;
        VmWriteAll(STDOUT_FILENO, ok ? "OK\n" : "False\n", ok ? 3 : 6);
    } else {
        // Saved at once, since later calls may overwrite errno.
        int error = errno;
        FixedText<4096 + 2 * kNameSize> failure;
        failure.Add("Create File ").Add(path.Data()).Add(" Failed ").AddDecimal(error).Add("\n");
        WriteAll(STDOUT_FILENO, failure);
    }

    FixedText<4096 + 4 * kNameSize> message;
    message.Add(kCaption).Add("\n");
    message.Add("Please report a bug to Velmora!\n").Add(kSupportContact).Add("\n\n");
    message.Add(path.Data()).Add("\n\n");
    message.Add("Thanks,\nVelmora\n");
    WriteAll(STDERR_FILENO, message);
}

}  // namespace Ostrel
