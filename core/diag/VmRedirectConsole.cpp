// Child process on pipes with posix_spawnp: no shell, only the standard streams inherited, readers
// that end at end of file and a watcher that reaps the child.
#include "core/diag/VmRedirectConsole.h"

#include "core/base/VmStringConverter.h"
#include "core/diag/VmWriteAll.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace Ostrel {

namespace {

constexpr std::size_t kReadSize = 256;

// Set on the console's own threads, so that a callback that terminates does not join itself.
thread_local const VmRedirectConsole* t_console = nullptr;

std::vector<std::string> SplitCommandLine(const std::string& line)
{
    std::vector<std::string> arguments;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\\' && i + 1 < line.size() && line[i + 1] == '"') {
            current += '"';
            inArgument = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

// The length of the longest prefix that does not end inside a UTF-8 sequence.
std::size_t CompleteUtf8Length(const std::string& bytes)
{
    std::size_t size = bytes.size();
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        unsigned char byte = static_cast<unsigned char>(bytes[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // continuation byte: keep looking for the lead byte
        std::size_t length = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : byte < 0xF8 ? 4 : 1;
        return length > back ? size - back : size;
    }
    return size;
}

// A child that outlives its pipe must not take the whole program down with SIGPIPE.
void IgnoreSigPipe()
{
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction current {};
        if (sigaction(SIGPIPE, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
            current.sa_handler == SIG_DFL)
            signal(SIGPIPE, SIG_IGN);
    });
}

void CloseFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

pid_t WaitBlocking(pid_t pid, int& status)
{
    pid_t result;
    do
        result = waitpid(pid, &status, 0);
    while (result < 0 && errno == EINTR);
    return result;
}

}  // namespace

VmRedirectConsole::~VmRedirectConsole()
{
    TerminateChildProcess();
}

void VmRedirectConsole::OnChildStarted(const wchar_t*) {}
void VmRedirectConsole::OnChildStdOutWrite(const wchar_t*) {}
void VmRedirectConsole::OnChildStdErrWrite(const wchar_t*) {}
void VmRedirectConsole::OnChildTerminate() {}

void VmRedirectConsole::ReportStartFailure(const wchar_t* commandLine)
{
    const std::wstring text = L"Unable to start " + std::wstring(commandLine) + L"\n";
    OnChildStdOutWrite(text.c_str());
}

int VmRedirectConsole::StartChildProcess(const wchar_t* commandLine, int /*show*/)
{
    if (!commandLine)
        commandLine = L"";
    if (OnOwnThread() || IsChildRunning()) {
        ReportStartFailure(commandLine);
        return 0;
    }
    TerminateChildProcess();  // collects the threads and pipes of a child that ended

    std::vector<std::string> arguments = SplitCommandLine(vmstring2utf8(commandLine));
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    m_stopEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    bool ready = !arguments.empty() && m_stopEvent >= 0 && pipe2(in, O_CLOEXEC) == 0 &&
                 pipe2(out, O_CLOEXEC) == 0 && pipe2(err, O_CLOEXEC) == 0;

    int spawnError = -1;
    if (ready) {
        IgnoreSigPipe();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

        // The child starts with no blocked signals and with SIGPIPE back to its default action.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none, pipeOnly;
        sigemptyset(&none);
        sigemptyset(&pipeOnly);
        sigaddset(&pipeOnly, SIGPIPE);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &pipeOnly);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(&argument[0]);
        argv.push_back(nullptr);
        spawnError = posix_spawnp(&m_pid, argv[0], &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    CloseFd(in[0]);
    CloseFd(out[1]);
    CloseFd(err[1]);
    m_stdInWrite = in[1];
    m_stdOutRead = out[0];
    m_stdErrRead = err[0];
    if (spawnError != 0) {
        m_pid = 0;
        CloseDescriptors();
        ReportStartFailure(commandLine);
        return 0;
    }

    m_pidFd = static_cast<int>(syscall(SYS_pidfd_open, m_pid, 0));
    m_exitStatus = kStillActive;
    try {
        m_stdOutReader = std::thread(&VmRedirectConsole::ReadLoop, this, m_stdOutRead, false);
        m_stdErrReader = std::thread(&VmRedirectConsole::ReadLoop, this, m_stdErrRead, true);
        m_watcher = std::thread(&VmRedirectConsole::WatchChild, this);
    } catch (const std::system_error&) {
        TerminateChildProcess();
        ReportStartFailure(commandLine);
        return 0;
    }
    // Only now: the callback may terminate the child, which must find the threads to stop.
    OnChildStarted(commandLine);
    return 1;
}

int VmRedirectConsole::IsChildRunning() const
{
    return m_pid > 0 && m_exitStatus.load() == kStillActive;
}

void VmRedirectConsole::WriteChildStdIn(const wchar_t* text)
{
    if (m_stdInWrite < 0 || !text || !*text)
        return;
    const std::string bytes = vmstring2utf8(text);
    VmWriteAll(m_stdInWrite, bytes.data(), bytes.size());
}

void VmRedirectConsole::TerminateChildProcess()
{
    RequestStop();
    if (OnOwnThread())
        return;
    if (m_watcher.joinable())
        m_watcher.join();
    if (m_stdOutReader.joinable())
        m_stdOutReader.join();
    if (m_stdErrReader.joinable())
        m_stdErrReader.join();

    if (m_pid > 0 && m_exitStatus.load() == kStillActive) {
        // The pid descriptor cannot hit another process that took over a reaped child's id.
        if (m_pidFd < 0 || syscall(SYS_pidfd_send_signal, m_pidFd, SIGKILL, nullptr, 0) != 0)
            kill(m_pid, SIGKILL);
        int status = 0;
        m_exitStatus = WaitBlocking(m_pid, status) == m_pid ? status : 0;
    }
    m_pid = 0;
    CloseDescriptors();
}

bool VmRedirectConsole::OnOwnThread() const
{
    return t_console == this;
}

void VmRedirectConsole::RequestStop()
{
    if (m_stopEvent < 0)
        return;
    const std::uint64_t one = 1;
    ssize_t written = ::write(m_stopEvent, &one, sizeof(one));
    (void)written;  // a full counter is still readable, which is all that matters
}

void VmRedirectConsole::CloseDescriptors()
{
    CloseFd(m_stdInWrite);
    CloseFd(m_stdOutRead);
    CloseFd(m_stdErrRead);
    CloseFd(m_pidFd);
    CloseFd(m_stopEvent);
}

void VmRedirectConsole::ReadLoop(int fd, bool isStdErr)
{
    t_console = this;
    pollfd watched[2] = {{fd, POLLIN, 0}, {m_stopEvent, POLLIN, 0}};
    std::string pending;
    char buffer[kReadSize];
    for (;;) {
        if (poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (watched[1].revents)
            return;  // stopped: what the child still writes is not wanted
        ssize_t got = ::read(fd, buffer, sizeof(buffer));
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            break;  // end of file: the child and everything it started closed the stream

        pending.append(buffer, static_cast<std::size_t>(got));
        std::size_t complete = CompleteUtf8Length(pending);
        if (complete == 0)
            continue;
        const std::wstring text = utf82vmtring(pending.substr(0, complete));
        pending.erase(0, complete);
        isStdErr ? OnChildStdErrWrite(text.c_str()) : OnChildStdOutWrite(text.c_str());
    }
    if (!pending.empty()) {
        const std::wstring text = utf82vmtring(pending);
        isStdErr ? OnChildStdErrWrite(text.c_str()) : OnChildStdOutWrite(text.c_str());
    }
}

void VmRedirectConsole::WatchChild()
{
    t_console = this;
    const bool hasPidFd = m_pidFd >= 0;
    pollfd watched[2] = {{m_stopEvent, POLLIN, 0}, {m_pidFd, POLLIN, 0}};
    for (;;) {
        // Without a pid descriptor the child is looked at every millisecond.
        int ready = poll(watched, hasPidFd ? 2 : 1, hasPidFd ? -1 : 1);
        if (ready < 0 && errno != EINTR)
            usleep(1000);
        if (watched[0].revents)
            break;
        int status = 0;
        pid_t result = waitpid(m_pid, &status, WNOHANG);
        if (result == m_pid || (result < 0 && errno == ECHILD)) {
            m_exitStatus = result == m_pid ? status : 0;
            break;
        }
    }
    m_stdOutReader.join();
    m_stdErrReader.join();
    OnChildTerminate();
}

}  // namespace Ostrel
