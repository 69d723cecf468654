#include "designcmd/VmEditor3d.h"

#include "designcmd/VmDesignCommand.h"
#include "designdata/VmViewContext3d.h"
#include "viz3d/VRenderNode.h"
#include "vizdb/VPrsVertex.h"

namespace Ostrel {

VmResult VmEditor3d::onAbort()
{
    if (VmViewContext3d* context = getViewContext3d()) {
        context->clearPreview();
        // Without a redraw the markers stay on screen until something else draws.
        context->Update(4);
    }
    return VmResultHandled;
}

VmResult VmEditor3d::onStart()
{
    return getViewContext3d() ? VmResultHandled : VmResultNotHandled;
}

VShapeOwnerItem* VmEditor3d::createPointMarker(const VMath::Vector3& point)
{
    auto* vertex = new VPrsVertex;
    vertex->SetVertex(point);
    vertex->SetBBox(VMath::AxisAlignedBox(point, point));
    auto* item = new VShapeOwnerItem;
    item->SetRenderItem(vertex);
    return item;
}

VMath::Vector3 VmEditor3d::getWorkplaneNormal() const
{
    VmViewContext3d* context = getViewContext3d();
    return context ? context->GetWorkplane().GetNormal() : VMath::Vector3::UNIT_Z;
}

VmViewContext3d* VmEditor3d::getViewContext3d() const
{
    return ToViewContext3d(getViewContext());
}

}  // namespace Ostrel
