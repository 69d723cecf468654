// A render window binds one host window to OpenGL: it owns the view's camera, viewport and device.
// VRenderWindowOffscene draws off screen instead, at a size of its own.
#pragma once

#include "core/base/VmHandle.h"
#include "core/math/Ray.h"
#include "core/math/Vector2.h"

namespace Ostrel {

class VCamera;
class VRenderDeviceGL;
class VViewport;

class VRenderWindow {
public:
    // Render mode 1; the camera looks from (100, 100, 100) at the origin.
    VRenderWindow();
    VRenderWindow(const VRenderWindow&) = delete;
    VRenderWindow& operator=(const VRenderWindow&) = delete;
    virtual ~VRenderWindow();

    // The host window's X window id in the handle.
    virtual bool Initialize(const VmHandle& window);
    virtual void Destroy();

    void OnSize(const VMath::Vector2& position, const VMath::Vector2& size);
    // The pick ray through a pixel of the viewport (y from the top).
    VMath::Ray ScreenToWorld(int x, int y) const;

    unsigned GetRenderMode() const { return m_renderMode; }
    void SetRenderMode(unsigned mode) { m_renderMode = mode; }
    VRenderDeviceGL* GetDevice() const { return m_device; }
    VCamera* GetCamera() const { return m_camera; }
    VViewport* GetViewport() const { return m_viewport; }
    const VmHandle& GetWindow() const { return m_window; }

protected:
    unsigned m_renderMode = 1;
    VCamera* m_camera;
    VViewport* m_viewport;
    VRenderDeviceGL* m_device;
    VmHandle m_window;
};

class VRenderWindowOffscene : public VRenderWindow {
public:
    VRenderWindowOffscene();
    ~VRenderWindowOffscene() override;

    // Draws into a framebuffer of the viewport's size (100 by 100 until sized); the handle is not used.
    bool Initialize(const VmHandle& window = VmHandle()) override;
    // Gives the framebuffer and the viewport a new size.
    bool Resize(int width, int height);

private:
    friend class VRenderDeviceGL;
    // For the start-up itself, whose probe this window is.
    bool InitializeWithoutStartUp();
    void SizeForInitialize(int& width, int& height) const;
};

}  // namespace Ostrel
