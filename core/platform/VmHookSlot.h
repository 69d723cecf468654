// A replaceable callback shared by the message and diagnostic hooks: set and read under a lock, called
// outside it, so a hook may itself report a message.
#pragma once

#include <mutex>
#include <utility>

namespace Ostrel::platform {

template <class Hook>
class VmHookSlot {
public:
    Hook exchange(Hook hook)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::swap(m_hook, hook);
        return hook;
    }

    Hook current() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_hook;
    }

private:
    mutable std::mutex m_mutex;
    Hook m_hook;
};

}  // namespace Ostrel::platform
