// The process-wide object-id counter of the core; 0 when the library loads.
#pragma once

#include <cstdint>

namespace Ostrel {

// Increments the counter and returns its new value (the first call returns 1).
int32_t makeObjectId();

// The next makeObjectId() returns value + 1.
void resetObjectId(int32_t value);

}  // namespace Ostrel
