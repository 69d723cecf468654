// Life-cycle hooks of a library registered with VmDllManager under the same key as the library.
#pragma once

namespace Ostrel {

class VmDynamicObject {
public:
    virtual ~VmDynamicObject() {}
    // Right after the library of the key was loaded.
    virtual void OnLoad() = 0;
    // Right before the library of the key is unloaded.
    virtual void OnUnload() = 0;
};

}  // namespace Ostrel
