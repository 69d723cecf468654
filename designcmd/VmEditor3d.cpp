/*
 * Preview handling and view access shared by the modelling editors. Every call looks up the 3D
 * context anew and copes with its absence, so nothing here holds a view pointer between events.
 * Items for a preview are made with new and passed to showPreview, which hands them to the context
 * or deletes them when there is none.
 */
#include "designcmd/VmEditor3d.h"

#include "designcmd/VmDesignCommand.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VTopoShape.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VTextItem.h"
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
    // Both corners are the point itself, so the box has no extent.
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

VRenderNode* VmEditor3d::createLengthDimension(const VMath::Vector3& start, const VMath::Vector3& end,
                                               const VMath::Vector3& normal)
{
    auto* dimension = new VLengthDimensionNode;
    dimension->SetStart(start);
    dimension->SetEnd(end);
    dimension->SetNormal(normal);
    dimension->Update();
    return dimension;
}

void VmEditor3d::showPreview(std::list<VTopoShape*> shapes, std::list<VRenderNode*> items)
{
    // Nulls go first: a list holding only failed shapes then counts as empty and makes no topology
    // node.
    shapes.remove(nullptr);
    items.remove(nullptr);
    VmViewContext3d* context = getViewContext3d();
    if (!context) {
        // The lists' contents were taken over by this call, so without a context to receive them
        // they must be deleted here.
        for (VTopoShape* shape : shapes)
            delete shape;
        for (VRenderNode* item : items)
            delete item;
        return;
    }
    // Cleared before the new items go in; otherwise each mouse move would add its preview to the
    // last one.
    context->clearPreview();
    for (VRenderNode* item : items)
        context->preview(item);
    if (!shapes.empty())
        context->preview(new VmTopoNode(shapes));
    context->Update(4);
}

VmViewContext3d* VmEditor3d::getViewContext3d() const
{
    return ToViewContext3d(getViewContext());
}

}  // namespace Ostrel
