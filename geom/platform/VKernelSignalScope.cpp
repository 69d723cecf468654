// Scoped installation of the kernel's signal-to-exception handlers.
#include "geom/platform/VKernelSignalScope.h"

#include <OSD.hxx>

#include <cfenv>
#include <csignal>
#include <mutex>

namespace Ostrel {

namespace {

std::mutex g_mutex;
int g_depth = 0;
struct sigaction g_saved[NSIG];
bool g_savedValid[NSIG];
std::fenv_t g_savedEnv;

void saveHandlers()
{
    for (int sig = 1; sig < NSIG; ++sig)
        g_savedValid[sig] = sigaction(sig, nullptr, &g_saved[sig]) == 0;
    std::fegetenv(&g_savedEnv);
}

void restoreHandlers()
{
    for (int sig = 1; sig < NSIG; ++sig) {
        if (g_savedValid[sig])
            sigaction(sig, &g_saved[sig], nullptr);
    }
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
    }
}

VKernelSignalScope::~VKernelSignalScope()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (--g_depth == 0)
        restoreHandlers();
}

}  // namespace Ostrel
