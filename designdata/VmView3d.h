// The view of a design document: it owns the render window and the scene of one window and draws
// the document through them. A view not initialised (or destroyed) draws nothing.
#pragma once

#include <memory>

#include "core/math/AxisAlignedBox.h"
#include "mvc/VmView.h"

namespace Ostrel {

class VRenderWindow;
class VSceneManager;

class VmView3d : public VmView {
    VM_DECLARE_CLASS_ID(VmView3d)

public:
    explicit VmView3d(VmDocument* document);
    ~VmView3d() override;

    // False when the display manager, the document kind or OpenGL is missing.
    bool Initialize(const VmHandle& window) override;
    void Destroy() override;
    void Draw(unsigned policy) override;
    void OnSize(const VMath::Vector2& position, const VMath::Vector2& size) override;

    VRenderWindow* GetRenderWindow() const { return m_window.get(); }
    VSceneManager* GetSceneManager() const { return m_scene.get(); }
    const VMath::AxisAlignedBox& GetBBox() const;
    bool IsInitialized() const { return m_initialized; }

protected:
    // The window kind drawn into (the off-screen one for tests and exports).
    VmView3d(VmDocument* document, std::unique_ptr<VRenderWindow> window);

private:
    std::unique_ptr<VRenderWindow> m_window;
    std::unique_ptr<VSceneManager> m_scene;
    bool m_initialized = false;
};

}  // namespace Ostrel
