// The base of things a scene can be drawn into.
#pragma once

namespace Ostrel {

class VRenderTarget {
public:
    virtual ~VRenderTarget();
};

}  // namespace Ostrel
