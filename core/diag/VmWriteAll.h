// Writing a whole buffer to a file descriptor, retrying short and interrupted writes. Async-signal-safe.
#pragma once

#include <cstddef>

namespace Ostrel {

// False when the descriptor refuses part of the data.
bool VmWriteAll(int fd, const char* data, std::size_t size);

}  // namespace Ostrel
