// Loading shared libraries with the system loader (dlopen with RTLD_NOW). A bare file name is found
// through the RUNPATH of VelCore ($ORIGIN, the folder of the executable and every library).
#pragma once

#include <string>

namespace Ostrel::platform {

// The loaded module, or null with the loader's reason (dlerror) in error.
void* openLibrary(const std::string& path, std::string& error);

void closeLibrary(void* handle);

}  // namespace Ostrel::platform
