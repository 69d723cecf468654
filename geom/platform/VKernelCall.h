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

// Calls fn(); returns false when it raised a kernel or C++ exception, or when a hardware fault inside
// it became the kernel's exception. A fault jumps out of the frames below without destroying their
// objects: what they held is lost, as in the kernel's own guarded calls.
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

}  // namespace Ostrel
