/*
 * Makes the working parts of a view as new objects and keeps no pointer to them; a dynamic_cast
 * decides whether the view qualifies.
 */
#include "designdata/VmDisplayManager3d.h"

#include "designdata/VmCameraControler3d.h"
#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/VmViewState3d.h"

namespace Ostrel {

VmCameraControler* VmDisplayManager3d::CreateCameraControler(VmView* view)
{
    auto* view3d = dynamic_cast<VmView3d*>(view);
    return view3d ? new VmCameraControler3d(view3d) : nullptr;
}

VmViewContext* VmDisplayManager3d::CreateViewContext(VmView* view)
{
    return dynamic_cast<VmView3d*>(view) ? new VmViewContext3d(view) : nullptr;
}

// Unlike the other two, this makes a state for a view of whatever type.
VmViewState* VmDisplayManager3d::CreateViewState(VmView* view)
{
    auto* state = new VmViewState3d(view);
    state->SetSelectFilter(32);
    return state;
}

}  // namespace Ostrel
