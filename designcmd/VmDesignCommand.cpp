/*
 * Enable checks and the last step of entity creation for the modelling commands. A command's
 * enabled state is built in layers: the base check, then a 3D context, then the selected count
 * against its limits. A creating editor hands its raw entity to AddNewEntity, which owns it until
 * the context accepts it, so a refused entity is deleted on the way out.
 */
#include "designcmd/VmDesignCommand.h"

#include <memory>
#include <set>

#include "core/platform/VmMessageHook.h"
#include "data/VrEntity.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VTopoShape.h"
#include "geom/platform/VShapeCheck.h"
#include "vizbridge/VStableShape.h"
#include "viz3d/VSelectionSet.h"

namespace Ostrel {

VmViewContext3d* ToViewContext3d(VmViewContext* context)
{
    return dynamic_cast<VmViewContext3d*>(context);
}

int SelectedCount(const VmViewContext3d& context)
{
    const VSelectionSet* set = context.getSelectionSet();
    if (!set)
        return 0;
    std::set<long> ids;
    return set->GetSelected(ids);
}

namespace {

// A shape the kernel built but whose checks fail (a filled polygon whose edges cross makes a face of
// no area) is no better than none: every later feature on it fails.
bool IsSound(const VStableShape& shape)
{
    // An empty list passes this loop, so AddNewEntity tests for missing topology before it asks
    // here.
    for (const VTopoShape* topology : shape.GetTopoShape()) {
        if (!topology || !IsSoundResult(topology->GetShape()))
            return false;
    }
    return true;
}

}  // namespace

bool VmDesignViewCommand::isEnabled()
{
    return VmViewCommand::isEnabled() && getViewContext3d() != nullptr;
}

bool VmSelectionCommand::isEnabled()
{
    if (!VmDesignViewCommand::isEnabled())
        return false;
    const int count = SelectedCount(*getViewContext3d());
    // With limits (2, 2) only a count of 2 passes; with (1, 0) the maximum is off, so 1 and 50
    // both pass and 0 does not.
    return count >= m_minimum && (m_maximum <= 0 || count <= m_maximum);
}

VmResult AddNewEntity(VmViewContext3d& context, VrEntity* made, const std::wstring& what, bool checkSound)
{
    std::unique_ptr<VrEntity> entity(made);
    if (!entity) {
        context.Update(4);
        return VmResultNotHandled;
    }
    const bool built = entity->Regenerate();
    const std::shared_ptr<VStableShape> shape = entity->GetShape();
    // The order matters: the shape pointer is tested before it is used, and the costly check runs
    // last and only on request.
    if (!built || !shape || shape->GetTopoShape().empty() || (checkSound && !IsSound(*shape))) {
        context.Update(4);
        VmMessageBox(what + L" was not created: its geometry cannot be built from these points.");
        return VmResultHandled;
    }
    if (!context.AddEntity(entity.get())) {
        context.Update(4);
        VmMessageBox(what + L" was not created: the design did not accept it.");
        return VmResultHandled;
    }
    // Given up only after AddEntity has accepted the pointer; released earlier, a refused entity
    // would leak, and not released at all, it would be deleted under the document.
    entity.release();
    context.Update(33);
    return VmResultHandled;
}

}  // namespace Ostrel
