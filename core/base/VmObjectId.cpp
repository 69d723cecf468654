// Object-id counter.
#include "core/base/VmObjectId.h"

#include <atomic>

namespace Ostrel {

namespace {

// Constant-initialised, so static initialisers of other libraries may already draw ids. Atomic
// arithmetic also wraps without undefined behaviour.
std::atomic<int32_t> s_objectId{0};

}  // namespace

int32_t makeObjectId()
{
    const int32_t previous = s_objectId.fetch_add(1);
    return static_cast<int32_t>(static_cast<uint32_t>(previous) + 1u);
}

void resetObjectId(int32_t value)
{
    s_objectId.store(value);
}

}  // namespace Ostrel
