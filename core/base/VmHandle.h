// The copyable wrapper in which a native handle (a window) crosses library interfaces. Owns nothing.
#pragma once

namespace Ostrel {

class VmHandle {
public:
    VmHandle() = default;
    VmHandle(void* handle) : m_handle(handle) {}

    void setHandle(void* handle) { m_handle = handle; }
    void* getHandle() const { return m_handle; }

private:
    void* m_handle = nullptr;
};

}  // namespace Ostrel
