/*
 * Copies device state on construction and writes the masked parts back on destruction, so early
 * returns and exceptions restore it too.
 */
#include "viz3d/VRenderStateSaver.h"

#include "viz3d/VRenderDeviceGL.h"

namespace Ostrel {

// Both matrices are copied whatever the mask; a mask of 0x6 restores both and leaves the viewport
// alone.
VRenderStateSaver::VRenderStateSaver(VRenderDeviceGL& device, unsigned mask)
    : m_device(device), m_mask(mask), m_projection(device.GetProjectionMatrix()), m_view(device.GetViewMatrix())
{
    if (mask & SAVE_VIEWPORT)
        m_viewport = device.GetViewport();
}

VRenderStateSaver::~VRenderStateSaver()
{
    if (m_mask & SAVE_VIEWPORT)
        m_device.SetViewport(m_viewport);
    if (m_mask & SAVE_PROJECTION)
        m_device.SetProjectionMatrix(m_projection);
    if (m_mask & SAVE_VIEW)
        m_device.SetViewMatrix(m_view);
}

}  // namespace Ostrel
