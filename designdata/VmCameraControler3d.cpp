/*
 * Turns mouse events and camera commands into moves of the view's camera, made through m_operator
 * and shown by redrawing the view. For button and move events the base class goes first, and the
 * widget hit test runs only if it did not use the event up. Camera moves do nothing until the view
 * is initialised. Rotation turns about m_center, which stays at the origin until
 * updateRotationCenter is called.
 */
#include "designdata/VmCameraControler3d.h"

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "designdata/VmView3d.h"
#include "designdata/VmHoverSnapshot.h"
#include "mvc/VmContextEvent.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VCameraOperator.h"

namespace Ostrel {

namespace {

// Widgets only.
constexpr unsigned WidgetFilter = 34;

// True when the box can be used for camera arithmetic. The six corner coordinates are tested as
// well as the box itself, because a single NaN would spread into the centre and the camera.
bool IsUsable(const VMath::AxisAlignedBox& box)
{
    if (!box.isFinite())
        return false;
    for (const VMath::Vector3& v : {box.getMinimum(), box.getMaximum()}) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return false;
    }
    return true;
}

}  // namespace

// The view must already have its render window, camera and viewport, as the operator is built on
// them here. The view is not owned and has to outlive the controller.
VmCameraControler3d::VmCameraControler3d(VmView3d* view)
    : m_operator(std::make_unique<VCameraOperator>(view->GetRenderWindow()->GetCamera(),
                                                   view->GetRenderWindow()->GetViewport())),
      m_view(view)
{
}

// Defined here because the header only declares VCameraOperator, and unique_ptr needs the complete
// type to delete it.
VmCameraControler3d::~VmCameraControler3d() = default;

void VmCameraControler3d::Draw(unsigned policy)
{
    m_view->Draw(policy);
}

VmResult VmCameraControler3d::onLButtonDown(VmContextEvent& event)
{
    if (VmCameraControler::onLButtonDown(event) == VmResultUsedUp)
        return VmResultUsedUp;
    if (!m_view->IsInitialized())
        return VmResultHandled;
    VSelectFilter filter;
    filter.SetFilter(WidgetFilter);
    VSelectContext context(m_view->GetRenderWindow(), m_view->GetSceneManager(), &filter);
    // Counted before the pick, so a click that empties the selection still redraws: 1 before and 0
    // after draws, 0 and 0 does not.
    const int before = context.GetSelectedCount();
    context.HitTest(event.GetPixelX(), event.GetPixelY());
    context.Select(true);
    event.SetCommandName(context.GetCommandId());
    if (before != 0 || context.GetSelectedCount() != 0)
        Draw(8);
    return event.GetCommandName().empty() ? VmResultHandled : VmResultUsedUp;
}

VmResult VmCameraControler3d::onMouseMove(VmContextEvent& event)
{
    if (VmCameraControler::onMouseMove(event) == VmResultUsedUp)
        return VmResultUsedUp;
    if (!m_view->IsInitialized())
        return VmResultHandled;
    VSelectFilter filter;
    filter.SetFilter(WidgetFilter);
    VDynamicSelectContext context(m_view->GetRenderWindow(), m_view->GetSceneManager(), &filter);
    // Taken before Select changes the set. A count would not do: moving from one button straight
    // to another leaves it at 1, yet the highlight has to move.
    const auto before = HoverSnapshot(context.GetDynamicSelectionSet());
    context.HitTest(event.GetPixelX(), event.GetPixelY());
    context.Select(true);
    if (HoverSnapshot(context.GetDynamicSelectionSet()) != before)
        Draw(8);
    return VmResultHandled;
}

VmResult VmCameraControler3d::onMouseWheel(VmContextEvent& event)
{
    // The zoom itself does not redraw, so the wheel handler does.
    zoom(event.GetPixelX(), event.GetPixelY(), event.GetWheelDelta());
    Draw(2);
    return VmResultUsedUp;
}

void VmCameraControler3d::fitRectangle(const VMath::Vector2& corner1, const VMath::Vector2& corner2)
{
    if (!m_view->IsInitialized())
        return;
    m_operator->FitRectangle(corner1, corner2);
    Draw(1);
}

void VmCameraControler3d::fitAll()
{
    // A null, infinite or non-finite box would leave the camera at NaN.
    if (!m_view->IsInitialized() || !IsUsable(m_view->GetBBox()))
        return;
    m_operator->FitAll(m_view->GetBBox());
    Draw(1);
}

void VmCameraControler3d::zoom(int x, int y, int delta)
{
    if (!m_view->IsInitialized())
        return;
    m_operator->Zoom(delta, VMath::Vector2(x, y), VMath::Vector3::ZERO);
}

void VmCameraControler3d::updateRotationCenter()
{
    const VMath::AxisAlignedBox& box = m_view->GetBBox();
    // Without a usable box the origin serves as the centre, so m_center stays finite. A box from
    // (0,0,0) to (10,20,30) gives (5,10,15).
    m_center = IsUsable(box) ? box.getCenter() : VMath::Vector3::ZERO;
}

bool VmCameraControler3d::rotate(int x, int y)
{
    if (!m_view->IsInitialized())
        return false;
    // Takes the pointer's position, not a step as pan does: with the last position at (100,100), a
    // call with (110,95) turns by 10 and -5. If the operator refuses, nothing is redrawn.
    if (!m_operator->FreeRotation(x - getLastX(), y - getLastY(), m_center))
        return false;
    Draw(2);
    return true;
}

void VmCameraControler3d::pan(int dx, int dy)
{
    if (!m_view->IsInitialized())
        return;
    m_operator->Pan(dx, dy);
    Draw(2);
}

void VmCameraControler3d::setStdView(StandardView view)
{
    if (!m_view->IsInitialized())
        return;
    m_operator->SetStdView(view);
    Draw(1);
}

}  // namespace Ostrel
