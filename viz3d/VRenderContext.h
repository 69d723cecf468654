// The state of one frame, shared by the layers, nodes and drawers: the style, the window's device,
// camera and viewport, the shape drawer, the render mode and policy, the world matrix of the enclosing
// instances and the transparent shapes set aside for later. Built on the stack for one frame.
#pragma once

#include <cstddef>
#include <list>

#include "core/math/Matrix4.h"

namespace Ostrel {

class VCamera;
class VInstanceItem;
class VItemStatus;
class VRenderDeviceGL;
class VRenderStyle;
class VRenderWindow;
class VSceneManager;
class VShapeDrawer;
class VTransparentItem;
class VViewport;

class VRenderContext {
public:
    explicit VRenderContext(VRenderWindow& window, VSceneManager* scene = nullptr);
    VRenderContext(const VRenderContext&) = delete;
    VRenderContext& operator=(const VRenderContext&) = delete;
    ~VRenderContext();

    VRenderStyle& Style() { return *m_style; }
    VRenderDeviceGL* Device() const { return m_device; }
    VShapeDrawer& Drawer() { return *m_drawer; }
    VCamera* Camera() const { return m_camera; }
    VViewport* Viewport() const { return m_viewport; }
    VSceneManager* Stage() const { return m_scene; }

    unsigned GetRenderMode() const { return m_renderMode; }
    // Returns the previous mode.
    unsigned SetRenderMode(unsigned mode);
    unsigned GetRenderPolicy() const { return m_renderPolicy; }
    void SetRenderPolicy(unsigned policy) { m_renderPolicy = policy; }

    // In the layout OpenGL multiplies (the transpose of the product of the enclosing transforms).
    const VMath::Matrix4& WorldMatrix() const { return m_world; }
    void WorldMatrix(const VMath::Matrix4& world) { m_world = world; }
    // Composes m (OpenGL layout) into the world matrix as the innermost transform, after copying the
    // old one into saved when given; with toGL also onto the model-view matrix. Returns the new one.
    const VMath::Matrix4& MultMatrix(const VMath::Matrix4& m, bool toGL, VMath::Matrix4* saved = nullptr);

    // The instance being drawn and its status, which decides whether transparent shapes under it are
    // set aside. An instance node passes itself: SetInstance(this). Each returns the previous instance.
    VInstanceItem* GetInstance() const { return m_instance; }
    const VItemStatus* GetInstanceStatus() const { return m_instanceStatus; }
    VInstanceItem* SetInstance(VInstanceItem* instance, const VItemStatus* status);
    template <class Instance>
    VInstanceItem* SetInstance(Instance* instance)
    {
        return SetInstance(instance, instance);
    }
    VInstanceItem* SetInstance(std::nullptr_t) { return SetInstance(nullptr, nullptr); }

    // Takes ownership.
    void AddTransparentItem(VTransparentItem* item);
    const std::list<VTransparentItem*>& GetTransparentItems() const { return m_transparent; }

private:
    VRenderStyle* m_style;
    VRenderDeviceGL* m_device;
    VShapeDrawer* m_drawer;
    VCamera* m_camera;
    VViewport* m_viewport;
    VSceneManager* m_scene;
    unsigned m_renderMode;
    unsigned m_renderPolicy = 1;
    VMath::Matrix4 m_world = VMath::Matrix4::IDENTITY;
    VInstanceItem* m_instance = nullptr;
    const VItemStatus* m_instanceStatus = nullptr;
    std::list<VTransparentItem*> m_transparent;
};

}  // namespace Ostrel
