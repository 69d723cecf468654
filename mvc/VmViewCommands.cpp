// The framework's view commands and the two camera drag editors.
#include "mvc/VmViewCommands.h"

#include <algorithm>
#include <cstdint>

#include "mvc/VmCameraControler.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmView.h"
#include "mvc/VmViewContext.h"
#include "mvc/VmViewState.h"

namespace Ostrel {

namespace {

// Carries out view commands by following the context to the view's camera controller or state, and
// answering false when that is missing. Fit and standard views act on the camera at once, while
// pan and zoom hand out an editor that turns mouse moves into camera steps. The state commands
// write the view state first and then ask for a redraw or start picking.
VmCameraControler* cameraOf(const VmViewContext* context)
{
    VmEditorMgr* editors = context ? context->getEditorMgr() : nullptr;
    return editors ? editors->getCameraControler() : nullptr;
}

// Saturates where a plain narrowing would change the value: 3000000000 becomes 2147483647.
int clampToInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// A left-button drag in screen pixels; subclasses turn each step into a camera operation.
class VmCameraDragEditor : public VmEditor {
public:
    // The steps need pixels only, and without snap flags the editor manager skips the context's
    // Snap for each mouse event.
    VmCameraDragEditor() { setSnapFlags(VmSnapFlags::None); }

    VmResult onLButtonDown(VmContextEvent& event) override
    {
        // Press and last position start equal, so the first move is measured from the pressed
        // point.
        m_pressX = m_lastX = event.GetPixelX();
        m_pressY = m_lastY = event.GetPixelY();
        m_dragging = true;
        return VmResultHandled;
    }

    VmResult onMouseMove(VmContextEvent& event) override
    {
        // A release may never arrive here, for instance when it happens outside the window; a move
        // without the left button therefore ends the drag too.
        if (m_dragging && !event.IsLeftButtonDown())
            m_dragging = false;
        const int x = event.GetPixelX();
        const int y = event.GetPixelY();
        if (m_dragging) {
            if (VmCameraControler* camera = cameraOf(getViewContext()))
                step(*camera, x, y);
        }
        // Stored after the step, which still needs the previous position. Each step thus covers
        // only the distance since the last move.
        m_lastX = x;
        m_lastY = y;
        return VmResultHandled;
    }

    VmResult onLButtonUp(VmContextEvent&) override
    {
        // The closing full frame is drawn only after a drag; a release without one redraws
        // nothing.
        if (m_dragging && getViewContext())
            getViewContext()->Update(1);
        m_dragging = false;
        return VmResultHandled;
    }

protected:
    virtual void step(VmCameraControler& camera, int x, int y) = 0;

    int m_pressX = 0;
    int m_pressY = 0;
    int m_lastX = 0;
    int m_lastY = 0;

private:
    bool m_dragging = false;
};

class VmPanCameraEditor : public VmCameraDragEditor {
protected:
    void step(VmCameraControler& camera, int x, int y) override
    {
        // The two axes are subtracted in opposite order: a move from (100, 100) to (110, 95) calls
        // pan(-10, -5). Widening to long long first keeps the difference of two extreme ints from
        // overflowing.
        camera.pan(clampToInt(static_cast<long long>(m_lastX) - x),
                   clampToInt(static_cast<long long>(y) - m_lastY));
    }
};

class VmZoomCameraEditor : public VmCameraDragEditor {
protected:
    // A drag of 30 pixels upwards is one wheel notch towards the pressed point.
    void step(VmCameraControler& camera, int, int y) override
    {
        // Moving from y 200 up to 170 gives 30 * 4 = 120; moving down gives a negative delta. A
        // purely horizontal move gives 0 and is dropped below.
        const int delta = clampToInt((static_cast<long long>(m_lastY) - y) * 4);
        if (delta == 0)
            return;
        // The pressed point, not the current one, is passed at every step, so the zoom centre
        // stays put during the drag.
        camera.zoom(m_pressX, m_pressY, delta);
        if (getViewContext())
            getViewContext()->Update(2);
    }
};

}  // namespace

bool VmCameraCommand::isEnabled()
{
    return VmViewCommand::isEnabled() && cameraControler();
}

VmCameraControler* VmCameraCommand::cameraControler() const
{
    return cameraOf(getViewContext());
}

bool VmFitAllCommand::execute()
{
    VmCameraControler* camera = cameraControler();
    if (!camera)
        return false;
    camera->fitAll();
    return true;
}

bool VmStdViewCommand::execute()
{
    VmCameraControler* camera = cameraControler();
    if (!camera)
        return false;
    camera->setStdView(m_view);
    return true;
}

VmEditor* VmPanCameraCommand::loadEditor()
{
    // A new editor for each run, because the editor manager owns it and deletes it once it ends.
    return new VmPanCameraEditor;
}

VmEditor* VmZoomCameraCommand::loadEditor()
{
    return new VmZoomCameraEditor;
}

bool VmViewStateCommand::isEnabled()
{
    return VmViewCommand::isEnabled() && viewState();
}

VmViewState* VmViewStateCommand::viewState() const
{
    VmViewContext* context = getViewContext();
    VmView* view = context ? context->getView() : nullptr;
    return view ? view->GetViewState() : nullptr;
}

bool VmRenderModeCommand::execute()
{
    VmViewState* state = viewState();
    if (!state)
        return false;
    state->SetRenderMode(m_mode);
    // The context needs no null check here, since viewState() found the state through it.
    getViewContext()->Update(1);
    return true;
}

bool VmRenderModeCommand::isChecked()
{
    VmViewState* state = viewState();
    // The whole word is compared, not single bits: in mode 5 (ShadeWithEdge) the Shade command,
    // mode 1, is not checked.
    return state && state->GetRenderMode() == m_mode;
}

bool VmShowCommand::execute()
{
    VmViewState* state = viewState();
    if (!state)
        return false;
    (state->*m_setShown)(!(state->*m_isShown)());
    getViewContext()->Update(1);
    return true;
}

bool VmShowCommand::isChecked()
{
    VmViewState* state = viewState();
    return state && (state->*m_isShown)();
}

bool VmPickLevelCommand::execute()
{
    VmViewState* state = viewState();
    if (!state)
        return false;
    // Set before the pick command starts, so that its editor finds the new level already in force.
    state->SetSelectFilter(m_level);
    // The level holds even where no pick command is registered.
    TSingleton<VmCommandRoute>::Instance().executeCommand(VmCommandIds::Pick, getViewContext());
    return true;
}

bool VmPickLevelCommand::isChecked()
{
    VmViewState* state = viewState();
    return state && state->GetSelectFilter() == m_level;
}

}  // namespace Ostrel
