// Lets the kernel turn a hardware fault (its own null dereference on degenerate input) into an exception
// while a modelling call runs on this thread; every other fault still goes to the process's own handler.
#pragma once

namespace Ostrel {

// The first scope installs a fault handler that stays: while a scope is alive on the faulting thread
// and the kernel has an error handler set up there (OCC_CATCH_SIGNALS), the fault becomes the kernel's
// exception at that handler. Otherwise the handler that was there before (the crash handler) gets the
// signal. A handler installed after ours is honoured and ours is put in front of it again.
class VKernelSignalScope {
public:
    VKernelSignalScope();
    ~VKernelSignalScope();

    VKernelSignalScope(const VKernelSignalScope&) = delete;
    VKernelSignalScope& operator=(const VKernelSignalScope&) = delete;
};

}  // namespace Ostrel
