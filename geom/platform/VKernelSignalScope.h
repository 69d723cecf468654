// Lets the kernel turn a hardware fault (its own null dereference on degenerate input) into an exception
// while a modelling call runs, and gives the process its previous signal handlers back afterwards.
#pragma once

namespace Ostrel {

// While at least one scope is alive the kernel's signal handlers are installed; the outermost scope
// restores every handler and the floating-point environment it found (the crash handler among them).
class VKernelSignalScope {
public:
    VKernelSignalScope();
    ~VKernelSignalScope();

    VKernelSignalScope(const VKernelSignalScope&) = delete;
    VKernelSignalScope& operator=(const VKernelSignalScope&) = delete;
};

}  // namespace Ostrel
