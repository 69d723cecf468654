// dlopen wrapper that keeps dlerror's text for the caller's log.
#include "core/platform/VmPlatformLibrary.h"

#include <dlfcn.h>

namespace Ostrel::platform {

void* openLibrary(const std::string& path, std::string& error)
{
    ::dlerror();
    void* handle = ::dlopen(path.c_str(), RTLD_NOW);
    if (!handle) {
        const char* reason = ::dlerror();
        error = reason ? reason : "unknown loader error";
    }
    return handle;
}

void closeLibrary(void* handle)
{
    if (handle)
        ::dlclose(handle);
}

}  // namespace Ostrel::platform
