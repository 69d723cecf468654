// Saves a device's viewport (bit 1), projection matrix (bit 2) and view matrix (bit 4) for a scope
// and puts back, at its end, exactly what its mask saved.
#pragma once

#include "core/math/Matrix4.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

class VRenderDeviceGL;

class VRenderStateSaver {
public:
    enum : unsigned { SAVE_VIEWPORT = 0x1, SAVE_PROJECTION = 0x2, SAVE_VIEW = 0x4, SAVE_ALL = 0x7 };

    VRenderStateSaver(VRenderDeviceGL& device, unsigned mask);
    VRenderStateSaver(const VRenderStateSaver&) = delete;
    VRenderStateSaver& operator=(const VRenderStateSaver&) = delete;
    ~VRenderStateSaver();

private:
    VRenderDeviceGL& m_device;
    unsigned m_mask;
    VViewport m_viewport;
    VMath::Matrix4 m_projection;
    VMath::Matrix4 m_view;
};

}  // namespace Ostrel
