/*
 * Turns the mouse events of two camera editors into camera changes, and switches the working
 * plane. The fitting editor remembers its first corner between clicks and hands both corners to
 * the camera controller on the second. The rotating editor needs a successful onStart, which
 * creates its camera operator, before press, move and release can turn the view. Both fetch the
 * view context anew for each event and cope with its absence. The working plane command replaces
 * the plane's position and directions, then runs the matching view command by name.
 */
#include "designcmd/VmCameraCommands.h"

#include <cmath>
#include <cstdint>

#include "designcmd/VmDesignCommand.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCameraControler.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VWidgetItem.h"
#include "vizdb/VCameraOperator.h"

namespace Ostrel {

using VMath::Vector2;
using VMath::Vector3;

namespace {

// A pixel difference as a whole number: truncated, NaN as 0, clamped to the int range.
int WholePixels(double value)
{
    // Converting a double outside the int range is undefined behaviour in C++, so infinities, NaN
    // and large values are dealt with before the cast.
    if (!std::isfinite(value))
        return std::isnan(value) ? 0 : (value > 0 ? INT32_MAX : INT32_MIN);
    if (value >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (value <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    // The cast cuts towards zero: 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<int>(value);
}

// Closer than this in x or in y, the second corner spans no rectangle worth fitting to.
constexpr double MinimumFitPixels = 5.0;

}  // namespace

// --- fit rectangle -------------------------------------------------------------------------------

VmResult VmFitRectangleCameraEditor::onLButtonDown(VmContextEvent& event)
{
    // The first click only stores its corner; the rest of the method handles the second.
    if (!m_started) {
        m_first = event.GetScreenPoint();
        m_started = 1;
        return VmResultHandled;
    }
    VmViewContext3d* context = getViewContext3d();
    if (context)
        context->clearPreview();
    const Vector2 corner = event.GetScreenPoint();
    // With the first corner at (100, 100), a click at (104, 300) is only 4 pixels away in x and is
    // ignored. m_started stays set, so the next click is tried as the second corner again.
    if (std::abs(corner.x - m_first.x) < MinimumFitPixels || std::abs(corner.y - m_first.y) < MinimumFitPixels)
        return VmResultHandled;
    VmEditorMgr* editors = context ? context->getEditorMgr() : nullptr;
    if (VmCameraControler* camera = editors ? editors->getCameraControler() : nullptr)
        camera->fitRectangle(m_first, corner);
    // Reset even if no camera controller was found, so the next click begins a new rectangle.
    m_started = 0;
    return VmResultHandled;
}

VmResult VmFitRectangleCameraEditor::onMouseMove(VmContextEvent& event)
{
    VmViewContext3d* context = getViewContext3d();
    if (m_started && context) {
        m_second = event.GetScreenPoint();
        // The rectangle of the previous move has to go first, or the outlines would pile up along
        // the drag.
        context->clearPreview();
        auto* rectangle = new VRectangleWidget;
        rectangle->SetBySceenspace(m_first, m_second);
        context->preview(rectangle);
        context->Update(4);
    }
    return VmResultHandled;
}

// --- rotate about the origin ---------------------------------------------------------------------

VmRotateCameraVisCenterEditor::VmRotateCameraVisCenterEditor()
{
    // The handlers use only screen points, so snapping to geometry would have no effect on the
    // rotation.
    setSnapFlags(VmSnapFlags::None);
}

// Defined here because the header only forward-declares VCameraOperator, and unique_ptr needs the
// complete type to delete it.
VmRotateCameraVisCenterEditor::~VmRotateCameraVisCenterEditor() = default;

VmResult VmRotateCameraVisCenterEditor::onStart()
{
    // Dropped first, so a start that fails leaves no operator from an earlier run and the press
    // and move handlers report the event as not handled.
    m_operator.reset();
    if (VmEditor3d::onStart() == VmResultNotHandled)
        return VmResultNotHandled;
    VmViewContext3d* context = getViewContext3d();
    VRenderWindow* window = context ? context->getRenderWindow() : nullptr;
    if (!window)
        return VmResultNotHandled;
    m_operator = std::make_unique<VCameraOperator>(window->GetCamera(), window->GetViewport());
    return VmResultHandled;
}

VmResult VmRotateCameraVisCenterEditor::onLButtonDown(VmContextEvent& event)
{
    if (!m_operator)
        return VmResultNotHandled;
    m_last = event.GetScreenPoint();
    m_centre = Vector3::ZERO;
    if (VmViewContext3d* context = getViewContext3d())
        context->preview(createPointMarker(m_centre));
    m_rotating = true;
    return VmResultHandled;
}

VmResult VmRotateCameraVisCenterEditor::onMouseMove(VmContextEvent& event)
{
    if (!m_operator)
        return VmResultNotHandled;
    if (!m_rotating)
        return VmResultHandled;
    const Vector2 cursor = event.GetScreenPoint();
    // Turns by the distance since the previous event, not since the press, which is why m_last
    // moves along with the cursor.
    m_operator->Rotation(WholePixels(cursor.x - m_last.x), WholePixels(cursor.y - m_last.y), m_centre);
    m_last = cursor;
    if (VmViewContext3d* context = getViewContext3d())
        context->Update(6);
    return VmResultHandled;
}

// The operator is kept, so another press can start a new rotation without a restart of the editor.
VmResult VmRotateCameraVisCenterEditor::onLButtonUp(VmContextEvent&)
{
    VmViewContext3d* context = getViewContext3d();
    if (context)
        context->clearPreview();
    if (m_rotating && context)
        context->Update(1);
    m_rotating = false;
    return VmResultHandled;
}

// --- working planes ------------------------------------------------------------------------------

namespace {

struct WorkplaneRow {
    Vector3 normal;
    Vector3 xAxis;
    Vector3 yAxis;
    const wchar_t* view;
};

// The index must be 0, 1 or 2 and is not checked; the three instantiations at the end of the file
// keep to that. The table is local to the function, so it is filled on the first call and not
// during static initialisation.
const WorkplaneRow& WorkplaneOf(int plane)
{
    static const WorkplaneRow rows[] = {
        {Vector3::UNIT_Z, Vector3::UNIT_X, Vector3::UNIT_Y, VmCommandIds::TopView},
        {Vector3::UNIT_Y, Vector3::UNIT_X, Vector3::UNIT_Z, VmCommandIds::BackView},
        {Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::UNIT_Z, VmCommandIds::RightView},
    };
    return rows[plane];
}

}  // namespace

template <int Plane>
bool VmWorkplaneCommand<Plane>::execute()
{
    VmViewContext* context = getViewContext();
    if (!context)
        return false;
    const WorkplaneRow& row = WorkplaneOf(Plane);
    // The grid spacing and extent stay as they were.
    VDrawPlane plane = context->GetWorkplane();
    plane.SetOrigin(Vector3::ZERO);
    plane.SetXAxis(row.xAxis);
    plane.SetYAxis(row.yAxis);
    // Distance 0 puts the plane through the world origin, in agreement with the origin set above.
    plane.SetPlane(VMath::Plane(row.normal, 0.0));
    // The changes were made to a local plane, so they take effect only when it is handed back,
    // which happens before the view is turned.
    context->SetWorkplane(plane);
    TSingleton<VmCommandRoute>::Instance().executeCommand(row.view, context);
    return true;
}

// The template body is visible only in this file, so each plane used elsewhere must be
// instantiated here. Another plane needs a table row, a line here and an extern declaration in the
// header.
template class VmWorkplaneCommand<0>;
template class VmWorkplaneCommand<1>;
template class VmWorkplaneCommand<2>;

}  // namespace Ostrel
