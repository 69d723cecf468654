// The default editor of a view: turns drags, the wheel and view keys into camera operations, which a
// view kind carries out on its own camera. Ctrl with the left button held rotates, Ctrl with the
// right button held pans; every camera event is answered 2 (used up).
#pragma once

#include "core/math/Vector2.h"
#include "mvc/VmEditor.h"
#include "vizdb/VCameraOperator.h"

namespace Ostrel {

class VmCameraControler : public VmEditor {
public:
    // Reads screen points only.
    VmCameraControler() { setSnapFlags(VmSnapFlags::None); }

    // Ctrl+left starts a rotation (after updateRotationCenter), Ctrl+right a pan; 2 then, else 0.
    VmResult onLButtonDown(VmContextEvent& event) override;
    VmResult onRButtonDown(VmContextEvent& event) override;
    // Ends the drag with a full frame; 2 when one was running, else 0.
    VmResult onLButtonUp(VmContextEvent& event) override;
    VmResult onRButtonUp(VmContextEvent& event) override;
    // During a drag: rotate(x, y) or pan(last x - x, y - last y), answered 2; otherwise 0. The last
    // point follows the cursor in every case.
    VmResult onMouseMove(VmContextEvent& event) override;
    // zoom about the cursor with an interactive frame; 2.
    VmResult onMouseWheel(VmContextEvent& event) override;
    // The digit keys choose a standard view: 1 front, 2 top, 3 iso, 4 left, 5 right, 6 back,
    // 7 bottom; 2 for those, else 0.
    VmResult onChar(VmContextEvent& event) override;

    // The camera operations of a view kind.
    virtual void fitRectangle(const VMath::Vector2& corner1, const VMath::Vector2& corner2) = 0;
    virtual void fitAll() = 0;
    virtual void zoom(int x, int y, int delta) = 0;
    virtual void updateRotationCenter() = 0;
    // Rotates by the move from the last point to (x, y); true when the camera moved.
    virtual bool rotate(int x, int y) = 0;
    virtual void pan(int dx, int dy) = 0;
    virtual void setStdView(StandardView view) = 0;

    int getLastX() const { return m_lastX; }
    int getLastY() const { return m_lastY; }

private:
    enum class Drag { None, Rotate, Pan };

    VmResult endDrag(Drag kind);
    void remember(const VmContextEvent& event);

    Drag m_drag = Drag::None;
    int m_lastX = 0;
    int m_lastY = 0;
};

}  // namespace Ostrel
