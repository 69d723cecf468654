// Fault handler that hands faults inside guarded kernel calls to the kernel and all others on.
#include "geom/platform/VKernelSignalScope.h"

#include <OSD_SIGBUS.hxx>
#include <OSD_SIGILL.hxx>
#include <OSD_SIGSEGV.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_NumericError.hxx>

#include <csignal>
#include <mutex>
#include <pthread.h>

namespace Ostrel {

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kSignalCount = sizeof(kFaultSignals) / sizeof(kFaultSignals[0]);

std::mutex g_installMutex;
struct sigaction g_previous[kSignalCount];

// Read inside the signal handler: initial-exec keeps that access free of allocation.
__attribute__((tls_model("initial-exec"))) thread_local int t_depth = 0;

void onFault(int sig, siginfo_t* info, void* context);

bool isOurs(const struct sigaction& action)
{
    return (action.sa_flags & SA_SIGINFO) && action.sa_sigaction == &onFault;
}

int slotOf(int sig)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kFaultSignals[i] == sig)
            return i;
    return 0;
}

// Gives the signal to the handler that was installed before ours.
void passOn(int sig, siginfo_t* info, void* context)
{
    const struct sigaction& previous = g_previous[slotOf(sig)];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction)
            previous.sa_sigaction(sig, info, context);
        return;
    }
    if (previous.sa_handler == SIG_IGN)
        return;
    if (previous.sa_handler == SIG_DFL) {
        // A real fault repeats on return and then takes the default action; a sent one is resent.
        signal(sig, SIG_DFL);
        if (info && info->si_code <= 0)
            raise(sig);
        return;
    }
    previous.sa_handler(sig);
}

void onFault(int sig, siginfo_t* info, void* context)
{
    if (t_depth > 0 && Standard_ErrorHandler::IsInTryBlock()) {
        // The jump leaves this handler without returning: unblock the signal, as the return would.
        sigset_t mask;
        sigemptyset(&mask);
        sigaddset(&mask, sig);
        pthread_sigmask(SIG_UNBLOCK, &mask, nullptr);
        // A plain pointer: the jump never returns here, so a handle in this frame would never let go of
        // the failure. The kernel's error handler takes its own reference and releases it.
        Standard_Failure* failure = nullptr;
        switch (sig) {
        case SIGSEGV: failure = new OSD_SIGSEGV("SIGSEGV in a kernel call"); break;
        case SIGBUS: failure = new OSD_SIGBUS("SIGBUS in a kernel call"); break;
        case SIGILL: failure = new OSD_SIGILL("SIGILL in a kernel call"); break;
        default: failure = new Standard_NumericError("SIGFPE in a kernel call"); break;
        }
        failure->Jump();
    }
    passOn(sig, info, context);
}

// Puts our handler in front of whatever handles the fault signals now. Cheap when it already is.
void install()
{
    struct sigaction current;
    if (sigaction(SIGSEGV, nullptr, &current) == 0 && isOurs(current))
        return;
    std::lock_guard<std::mutex> lock(g_installMutex);
    struct sigaction ours = {};
    ours.sa_sigaction = &onFault;
    ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&ours.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        struct sigaction previous;
        if (sigaction(kFaultSignals[i], &ours, &previous) == 0 && !isOurs(previous))
            g_previous[i] = previous;
    }
}

}  // namespace

VKernelSignalScope::VKernelSignalScope()
{
    if (t_depth++ == 0)
        install();
}

VKernelSignalScope::~VKernelSignalScope() { --t_depth; }

}  // namespace Ostrel
