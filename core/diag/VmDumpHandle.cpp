// Signal and terminate handlers that write the crash report and then let the system end the process.
#include "core/diag/VmDumpHandle.h"

#include "core/diag/VmCrashClock.h"
#include "core/diag/VmCrashReport.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <execinfo.h>
#include <unistd.h>

namespace Ostrel {

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 64;

VmCrashClock g_clock;
std::atomic<bool> g_reporting{false};
alignas(16) char g_alternateStack[64 * 1024];

void RestoreDefault(int signal)
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Only the first crash of the process is reported; one in the handler itself goes straight through.
void WriteReport(VmCrashReport::Crash& crash)
{
    if (g_reporting.exchange(true))
        return;
    // A closed pipe on standard output must not end the process with SIGPIPE in the middle of the
    // report; the write just fails. The process ends right after, so the mask is not put back.
    sigset_t pipeOnly;
    sigemptyset(&pipeOnly);
    sigaddset(&pipeOnly, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeOnly, nullptr);
    void* frames[kMaxFrames];
    crash.frames = frames;
    crash.frameCount = backtrace(frames, kMaxFrames);
    char name[VmCrashReport::kNameSize];
    VmCrashReport::FileName(g_clock.ToLocal(time(nullptr)), name);
    VmCrashReport::Report(name, crash);
}

void ReRaise(int signal)
{
    RestoreDefault(signal);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal);
}

bool HasFaultAddress(int signal, const siginfo_t* info)
{
    return info && info->si_code > 0 && signal != SIGABRT;
}

void OnSignal(int signal, siginfo_t* info, void*)
{
    VmCrashReport::Crash crash;
    crash.signal = signal;
    crash.address = HasFaultAddress(signal, info) ? info->si_addr : nullptr;
    WriteReport(crash);
    ReRaise(signal);
}

// Outside a signal handler, so the exception's type may be named; its message stays out of the
// report, as it may carry file contents or paths. No std::string: the exception may be bad_alloc.
void OnTerminate()
{
    char reason[512] = "std::terminate called";
    if (std::type_info* type = abi::__cxa_current_exception_type()) {
        int status = 0;
        char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        std::snprintf(reason, sizeof(reason), "uncaught exception of type %s",
                      readable ? readable : type->name());
        std::free(readable);
    }
    RestoreDefault(SIGABRT);
    VmCrashReport::Crash crash;
    crash.signal = SIGABRT;
    crash.reason = reason;
    WriteReport(crash);
    std::abort();
}

}  // namespace

void VmDumpHandle::Setup()
{
    g_clock.Capture(time(nullptr));

    // backtrace() loads its unwinder on first use, which allocates: do that now, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);

    stack_t stack {};
    stack.ss_sp = g_alternateStack;
    stack.ss_size = sizeof(g_alternateStack);
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals)
        sigaddset(&action.sa_mask, signal);
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);

    std::set_terminate(OnTerminate);
}

}  // namespace Ostrel
