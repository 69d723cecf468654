// The default editor's drag and key handling.
#include "mvc/VmCameraControler.h"

#include "mvc/VmViewContext.h"

namespace Ostrel {

namespace {

// Each key's view; '3' is also what a view sends while it initialises, so a new view looks iso.
struct KeyView {
    unsigned key;
    StandardView view;
};
constexpr KeyView kKeyViews[] = {
    {'1', STD_VIEW_FRONT}, {'2', STD_VIEW_TOP},   {'3', STD_VIEW_ISO},    {'4', STD_VIEW_LEFT},
    {'5', STD_VIEW_RIGHT}, {'6', STD_VIEW_BACK},  {'7', STD_VIEW_BOTTOM},
};

}  // namespace

void VmCameraControler::remember(const VmContextEvent& event)
{
    m_lastX = event.GetPixelX();
    m_lastY = event.GetPixelY();
}

VmResult VmCameraControler::onLButtonDown(VmContextEvent& event)
{
    remember(event);
    if (!event.IsControlDown())
        return VmResultNotHandled;
    m_drag = Drag::Rotate;
    updateRotationCenter();
    return VmResultUsedUp;
}

VmResult VmCameraControler::onRButtonDown(VmContextEvent& event)
{
    remember(event);
    if (!event.IsControlDown())
        return VmResultNotHandled;
    m_drag = Drag::Pan;
    return VmResultUsedUp;
}

VmResult VmCameraControler::endDrag(Drag kind)
{
    if (m_drag != kind)
        return VmResultNotHandled;
    m_drag = Drag::None;
    // Interactive frames leave out widgets and highlights; the drag ends on a full frame.
    if (VmViewContext* context = getViewContext())
        context->Update(1);
    return VmResultUsedUp;
}

VmResult VmCameraControler::onLButtonUp(VmContextEvent& event)
{
    remember(event);
    return endDrag(Drag::Rotate);
}

VmResult VmCameraControler::onRButtonUp(VmContextEvent& event)
{
    remember(event);
    return endDrag(Drag::Pan);
}

VmResult VmCameraControler::onMouseMove(VmContextEvent& event)
{
    // A release outside the window never arrives: a move without the button ends the drag.
    if (m_drag == Drag::Rotate && !event.IsLeftButtonDown())
        m_drag = Drag::None;
    if (m_drag == Drag::Pan && !event.IsRightButtonDown())
        m_drag = Drag::None;

    const int x = event.GetPixelX();
    const int y = event.GetPixelY();
    // Differences of clamped pixels can exceed int; such a jump is no drag step.
    const long long dx = static_cast<long long>(x) - m_lastX;
    const long long dy = static_cast<long long>(y) - m_lastY;
    const bool representable = dx >= INT32_MIN && dx <= INT32_MAX && -dx <= INT32_MAX && dy >= INT32_MIN &&
                               dy <= INT32_MAX;
    VmResult result = VmResultNotHandled;
    if (m_drag == Drag::Rotate) {
        if (representable)
            rotate(x, y);
        result = VmResultUsedUp;
    } else if (m_drag == Drag::Pan) {
        if (representable)
            pan(static_cast<int>(-dx), static_cast<int>(dy));
        result = VmResultUsedUp;
    }
    m_lastX = x;
    m_lastY = y;
    return result;
}

VmResult VmCameraControler::onMouseWheel(VmContextEvent& event)
{
    zoom(event.GetPixelX(), event.GetPixelY(), event.GetWheelDelta());
    if (VmViewContext* context = getViewContext())
        context->Update(2);
    return VmResultUsedUp;
}

VmResult VmCameraControler::onChar(VmContextEvent& event)
{
    for (const KeyView& entry : kKeyViews) {
        if (entry.key == event.GetKeyCode()) {
            setStdView(entry.view);
            return VmResultUsedUp;
        }
    }
    return VmResultNotHandled;
}

}  // namespace Ostrel
