/*
 * Passes the render mode and the grid's visibility straight to the window and scene of the view,
 * which hold the actual state. With a view of another kind the setters do nothing and the getters
 * give 0 or false.
 */
#include "designdata/VmViewState3d.h"

#include "designdata/VmView3d.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "vizdb/VDrawGrid3d.h"

namespace Ostrel {

namespace {

VmView3d* View3d(VmView* view)
{
    return dynamic_cast<VmView3d*>(view);
}

}  // namespace

void VmViewState3d::SetRenderMode(unsigned mode)
{
    if (VmView3d* view = View3d(getView()))
        view->GetRenderWindow()->SetRenderMode(mode);
}

unsigned VmViewState3d::GetRenderMode() const
{
    VmView3d* view = View3d(getView());
    return view ? view->GetRenderWindow()->GetRenderMode() : 0;
}

void VmViewState3d::SetShowGrid(bool show)
{
    VmView3d* view = View3d(getView());
    if (!view)
        return;
    // The grid is changed as a copy and set back whole, so its other settings are kept.
    VDrawGrid3d grid = view->GetSceneManager()->GetDrawGrid3d();
    grid.SetShow(show);
    view->GetSceneManager()->SetDrawGrid3d(grid);
}

bool VmViewState3d::IsShowGrid() const
{
    VmView3d* view = View3d(getView());
    return view && view->GetSceneManager()->GetDrawGrid3d().IsShow();
}

}  // namespace Ostrel
