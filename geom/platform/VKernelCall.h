// Runs kernel code so that nothing it throws, and no fault it can recover from, leaves the library.
// Private to VelGeom: only its sources include kernel headers.
#pragma once

#include "geom/platform/VKernelSignalScope.h"

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>

#if !defined(OCC_CONVERT_SIGNALS)
#error "VelGeom must be compiled with OCC_CONVERT_SIGNALS so that kernel faults become exceptions"
#endif

namespace Ostrel {

// Calls fn(); returns false when it raised a kernel or C++ exception, or when the kernel turned a
// hardware fault inside it into one. Objects fn made before the failure are released by their owners.
template <class Fn>
bool CallKernel(Fn&& fn)
{
    VKernelSignalScope signals;
    try {
        OCC_CATCH_SIGNALS
        fn();
        return true;
    } catch (const Standard_Failure&) {
    } catch (...) {
    }
    return false;
}

// As CallKernel, for code run once per face or edge of a shape: kernel exceptions are caught, but
// hardware faults are left to the process's crash handler, which spares the per-call cost of
// swapping signal handlers.
template <class Fn>
bool CatchKernel(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (const Standard_Failure&) {
    } catch (...) {
    }
    return false;
}

}  // namespace Ostrel
