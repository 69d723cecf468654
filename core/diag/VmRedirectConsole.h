// Runs a child process with its standard input, output and error on pipes. Two reader threads hand
// the child's output to OnChildStdOutWrite and OnChildStdErrWrite; a watcher thread waits for the
// child to end and then calls OnChildTerminate once, after the last output. A derived class makes
// its callbacks safe for being called on those threads.
//
// Each console runs at most one child and stops only its own threads. A derived class whose
// callbacks use its own members calls TerminateChildProcess() in its destructor, so the threads end
// before those members are destroyed; the base destructor does the same for what is left.
#pragma once

#include <atomic>
#include <sys/types.h>
#include <thread>

namespace Ostrel {

class VmRedirectConsole {
public:
    VmRedirectConsole() = default;
    virtual ~VmRedirectConsole();
    VmRedirectConsole(const VmRedirectConsole&) = delete;
    VmRedirectConsole& operator=(const VmRedirectConsole&) = delete;

    // Starts the command without a shell: it is split at blanks, double quotes group blanks into one
    // argument and \" is a literal quote; the program is looked up in PATH. The child inherits only
    // the three standard streams. Returns 1 when it runs, else 0 after reporting
    // "Unable to start <command>" through OnChildStdOutWrite (also while a child still runs).
    // `show` has no meaning here: the child gets no window of its own.
    int StartChildProcess(const wchar_t* commandLine, int show);
    int IsChildRunning() const;
    // Writes the text (UTF-8) to the child's standard input; errors, a closed pipe among them, are ignored.
    void WriteChildStdIn(const wchar_t* text);
    // Stops the threads, kills the child if it still runs and closes the pipes; harmless when
    // nothing runs. Called from a callback it only asks the threads to stop; the next call from
    // the owner's thread (or the destructor) finishes the job.
    void TerminateChildProcess();

protected:
    virtual void OnChildStarted(const wchar_t* commandLine);
    // Output arrives in pieces of up to 256 bytes, decoded from UTF-8; a character split between
    // two pieces is kept for the next one.
    virtual void OnChildStdOutWrite(const wchar_t* text);
    virtual void OnChildStdErrWrite(const wchar_t* text);
    virtual void OnChildTerminate();

private:
    void ReportStartFailure(const wchar_t* commandLine);
    void ReadLoop(int fd, bool isStdErr);
    void WatchChild();
    bool OnOwnThread() const;
    void RequestStop();
    void CloseDescriptors();

    static constexpr int kStillActive = -1;

    pid_t m_pid = 0;
    int m_pidFd = -1;       // wakes the watcher when the child ends; -1 where the system has none
    int m_stopEvent = -1;   // eventfd that stays readable once written
    int m_stdInWrite = -1;
    int m_stdOutRead = -1;
    int m_stdErrRead = -1;
    std::atomic<int> m_exitStatus{kStillActive};  // wait status, set by whoever reaps the child
    std::thread m_stdOutReader;
    std::thread m_stdErrReader;
    std::thread m_watcher;  // joins the readers before OnChildTerminate
};

}  // namespace Ostrel
