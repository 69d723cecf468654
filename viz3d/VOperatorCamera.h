// A ready-made mouse handler for one render window and its scene: control and left drag rotates,
// control and right drag pans, the wheel zooms, a plain move hover-picks and a plain release
// click-picks, both with the model layer at the solid level. The caller redraws.
#pragma once

#include <memory>

#include "vizdb/VCameraOperator.h"

namespace Ostrel {

class VRenderWindow;
class VSceneManager;
class VViewport;

class VOperatorCamera {
public:
    // The mouse key flags.
    enum : unsigned { MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8 };
    // Model layer, solids.
    static constexpr unsigned PickFilter = 33;

    VOperatorCamera() = default;
    VOperatorCamera(const VOperatorCamera&) = delete;
    VOperatorCamera& operator=(const VOperatorCamera&) = delete;
    virtual ~VOperatorCamera() = default;

    // Neither is owned; both must outlive the operator or the next call.
    void SetRenderView(VRenderWindow* window, VSceneManager* scene);
    void SetStdView(StandardView view);

    virtual void OnMouseDown(unsigned flags, int x, int y);
    virtual void OnMouseUp(unsigned flags, int x, int y);
    // True when the camera moved.
    virtual bool OnMouseMove(unsigned flags, int x, int y);
    // 120 a notch, positive zooms in.
    virtual void OnMouseWheel(int delta);
    virtual void OnRMouseDown(unsigned flags, int x, int y);
    virtual void OnRMouseUp(unsigned flags, int x, int y);

private:
    VViewport* m_viewport = nullptr;
    VRenderWindow* m_window = nullptr;
    int m_lastX = 0;
    int m_lastY = 0;
    std::unique_ptr<VCameraOperator> m_operator;
    VSceneManager* m_scene = nullptr;
};

}  // namespace Ostrel
