/*
 * Borrows the device, camera, viewport and render mode from the window for one frame, and owns the
 * style, the drawer and the queued transparent items, which it deletes at the end. SetRenderMode
 * and SetInstance hand back the old value so a caller can restore it.
 */
#include "viz3d/VRenderContext.h"

#include <GL/glew.h>

#include "viz3d/VRenderWindow.h"
#include "viz3d/VShapeDrawer.h"
#include "viz3d/VTransparentItem.h"
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

VRenderContext::VRenderContext(VRenderWindow& window, VSceneManager* scene)
    : m_style(new VRenderStyle),
      m_device(window.GetDevice()),
      m_drawer(new VShapeDrawer),
      m_camera(window.GetCamera()),
      m_viewport(window.GetViewport()),
      m_scene(scene),
      m_renderMode(window.GetRenderMode())
{
}

VRenderContext::~VRenderContext()
{
    for (VTransparentItem* item : m_transparent)
        delete item;
    delete m_drawer;
    delete m_style;
}

unsigned VRenderContext::SetRenderMode(unsigned mode)
{
    const unsigned previous = m_renderMode;
    m_renderMode = mode;
    return previous;
}

const VMath::Matrix4& VRenderContext::MultMatrix(const VMath::Matrix4& m, bool toGL, VMath::Matrix4* saved)
{
    // Copied before m_world is overwritten; a caller leaving the instance passes the copy back
    // through WorldMatrix.
    if (saved)
        *saved = m_world;
    // Transposed, "world x m" becomes "m x world".
    m_world = m * m_world;
    // No transpose here: m is already in the layout glMultMatrixd reads.
    if (toGL)
        glMultMatrixd(&m[0][0]);
    return m_world;
}

VInstanceItem* VRenderContext::SetInstance(VInstanceItem* instance, const VItemStatus* status)
{
    VInstanceItem* previous = m_instance;
    m_instance = instance;
    m_instanceStatus = status;
    return previous;
}

void VRenderContext::AddTransparentItem(VTransparentItem* item)
{
    if (item)
        m_transparent.push_back(item);
}

}  // namespace Ostrel
