/*
 * Turns mouse moves into hover highlights and left clicks into selection changes. Both handlers
 * build a select context from the view's window, scene and filter, hit-test the pixel and then
 * call Select, in that order. The event's world point is stored even when there is no initialized
 * view to pick in.
 */
#include "designdata/VmPickEditor.h"

#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/VmHoverSnapshot.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmInputCodes.h"
#include "mvc/VmViewState.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"

namespace Ostrel {

namespace {

// The model layer at the view state's level.
unsigned FilterOf(VmViewContext* context)
{
    VmViewState* state = context && context->getView() ? context->getView()->GetViewState() : nullptr;
    // The lowest bit is set whatever the state holds; without a state the filter is 32 | 1 = 33.
    return (state ? state->GetSelectFilter() : 32u) | 0x1u;
}

VmView3d* InitializedView(VmViewContext* context)
{
    auto* view = context ? dynamic_cast<VmView3d*>(context->getView()) : nullptr;
    return view && view->IsInitialized() ? view : nullptr;
}

}  // namespace

VmResult VmPickEditor::onMouseMove(VmContextEvent& event)
{
    VmView3d* view = InitializedView(getViewContext());
    // Hovering is skipped while the left button is down, so a drag leaves the highlight alone.
    if (view && !(event.GetFlags() & VmMouseFlags::LeftButton)) {
        VSelectFilter filter;
        filter.SetFilter(FilterOf(getViewContext()));
        VDynamicSelectContext context(view->GetRenderWindow(), view->GetSceneManager(), &filter);
        // Must be taken before Select changes the set, or the comparison below would find no
        // difference.
        const auto before = HoverSnapshot(context.GetDynamicSelectionSet());
        context.HitTest(event.GetPixelX(), event.GetPixelY());
        context.Select(true);
        if (HoverSnapshot(context.GetDynamicSelectionSet()) != before)
            getViewContext()->Update(4);
    }
    m_lastPoint = event.GetWorldPoint();
    return VmResultHandled;
}

VmResult VmPickEditor::onLButtonDown(VmContextEvent& event)
{
    m_lastPoint = event.GetWorldPoint();
    VmView3d* view = InitializedView(getViewContext());
    if (!view)
        return VmResultHandled;
    VSelectFilter filter;
    filter.SetFilter(FilterOf(getViewContext()));
    VSelectContext context(view->GetRenderWindow(), view->GetSceneManager(), &filter);
    const int before = context.GetSelectedCount();
    context.HitTest(event.GetPixelX(), event.GetPixelY());
    context.Select(!(event.GetFlags() & VmMouseFlags::Control));
    // Clearing 3 items (3, then 0) asks for an update; a click on nothing with nothing selected
    // (0, then 0) does not.
    if (before != 0 || context.GetSelectedCount() != 0)
        getViewContext()->Update(20);
    return VmResultHandled;
}

}  // namespace Ostrel
