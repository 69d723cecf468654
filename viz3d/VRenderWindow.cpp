/*
 * Builds a view's camera, viewport and device together and keeps camera and viewport in step as
 * the size changes. A new size goes into the viewport first, the camera's projection is then
 * computed from it, and screen rays are read from that same pair. The off-screen variant chooses a
 * size, starts the device with it and passes it to OnSize if the viewport has no width yet.
 */
#include "viz3d/VRenderWindow.h"

#include <memory>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/platform/VGLTarget.h"
#include "viz3d/platform/VGLTargetEGL.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VCameraOperator.h"
#include "vizdb/VViewport.h"

namespace Ostrel {

VRenderWindow::VRenderWindow()
    : m_camera(new VCamera), m_viewport(new VViewport), m_device(new VRenderDeviceGL)
{
    VCameraOperator(m_camera, m_viewport).InitializeCamera(VMath::Vector3(100.0, 100.0, 100.0),
                                                           VMath::Vector3::ZERO);
}

VRenderWindow::~VRenderWindow()
{
    // Deleted in reverse order of creation, the device first.
    delete m_device;
    delete m_viewport;
    delete m_camera;
}

bool VRenderWindow::Initialize(const VmHandle& window)
{
    m_window = window;
    return m_device->Initialize(window, VContextFormatGL());
}

void VRenderWindow::Destroy()
{
    // The device object itself lives until the destructor, so GetDevice stays non-null after this.
    m_device->Destroy();
}

void VRenderWindow::OnSize(const VMath::Vector2& position, const VMath::Vector2& size)
{
    m_viewport->Reset(static_cast<int>(position.x), static_cast<int>(position.y), static_cast<int>(size.x),
                      static_cast<int>(size.y));
    // Must follow Reset, since the projection is derived from the viewport's new size.
    m_camera->SetProjectionMatrix(m_viewport->ComputeOrthoProjection());
}

VMath::Ray VRenderWindow::ScreenToWorld(int x, int y) const
{
    return GrphUtil::ComputeScreenRay(x, y, *m_camera, *m_viewport);
}

VRenderWindowOffscene::VRenderWindowOffscene() = default;

VRenderWindowOffscene::~VRenderWindowOffscene() = default;

void VRenderWindowOffscene::SizeForInitialize(int& width, int& height) const
{
    // Width and height fall back separately: 640 by 0 gives 640 by 100.
    width = m_viewport->GetWidth() > 0 ? m_viewport->GetWidth() : 100;
    height = m_viewport->GetHeight() > 0 ? m_viewport->GetHeight() : 100;
}

bool VRenderWindowOffscene::Initialize(const VmHandle& window)
{
    m_window = window;
    int width = 0, height = 0;
    SizeForInitialize(width, height);
    if (!m_device->InitializeOffscreen(width, height, VContextFormatGL()))
        return false;
    // A viewport that already has a width keeps its position and projection.
    if (m_viewport->GetWidth() <= 0)
        OnSize(VMath::Vector2(0.0, 0.0), VMath::Vector2(width, height));
    return true;
}

bool VRenderWindowOffscene::InitializeWithoutStartUp()
{
    int width = 0, height = 0;
    SizeForInitialize(width, height);
    // Attaches an EGL target directly and, unlike Initialize, calls OnSize even for a viewport
    // already sized, which moves it to the origin.
    if (!m_device->Attach(VGLTargetEGL::Create(width, height), VContextFormatGL()))
        return false;
    OnSize(VMath::Vector2(0.0, 0.0), VMath::Vector2(width, height));
    return true;
}

bool VRenderWindowOffscene::Resize(int width, int height)
{
    // Without a target just the viewport and projection change; if the target refuses the size,
    // both stay as they were.
    VGLTarget* target = m_device->GetDC();
    if (target && !target->Resize(width, height))
        return false;
    OnSize(VMath::Vector2(m_viewport->GetX(), m_viewport->GetY()), VMath::Vector2(width, height));
    return true;
}

}  // namespace Ostrel
