// Scoped installation of the kernel's signal-to-exception handlers.
#include "geom/platform/VKernelSignalScope.h"

#include <OSD.hxx>

#include <cfenv>
#include <csignal>
#include <mutex>

namespace Ostrel {

namespace {

// The signals the kernel's handler takes over. Of these only the fault signals stay with the kernel:
// an interrupt or hang-up during a kernel call goes to whoever handled it before.
constexpr int kKernelSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGILL, SIGBUS, SIGFPE, SIGSEGV, SIGSYS};
constexpr int kPassedOnSignals[] = {SIGHUP, SIGINT, SIGQUIT};
constexpr int kSignalCount = sizeof(kKernelSignals) / sizeof(kKernelSignals[0]);

std::mutex g_mutex;
int g_depth = 0;
struct sigaction g_saved[kSignalCount];
bool g_savedValid[kSignalCount];
std::fenv_t g_savedEnv;

const struct sigaction* savedAction(int sig)
{
    for (int i = 0; i < kSignalCount; ++i)
        if (kKernelSignals[i] == sig)
            return g_savedValid[i] ? &g_saved[i] : nullptr;
    return nullptr;
}

void saveHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        g_savedValid[i] = sigaction(kKernelSignals[i], nullptr, &g_saved[i]) == 0;
    std::fegetenv(&g_savedEnv);
}

void passOnNonFaults()
{
    for (int sig : kPassedOnSignals)
        if (const struct sigaction* action = savedAction(sig))
            sigaction(sig, action, nullptr);
}

void restoreHandlers()
{
    for (int i = 0; i < kSignalCount; ++i)
        if (g_savedValid[i])
            sigaction(kKernelSignals[i], &g_saved[i], nullptr);
    std::fesetenv(&g_savedEnv);
}

}  // namespace

VKernelSignalScope::VKernelSignalScope()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_depth++ == 0) {
        saveHandlers();
        // No floating-point traps: the kernel relies on quiet infinities in places.
        OSD::SetSignal(OSD_SignalMode_Set, Standard_False);
        passOnNonFaults();
    }
}

VKernelSignalScope::~VKernelSignalScope()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (--g_depth == 0)
        restoreHandlers();
}

}  // namespace Ostrel
