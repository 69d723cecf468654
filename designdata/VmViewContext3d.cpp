/*
 * Resolves the 3D document, view, window and scene on demand from the base context, and carries
 * out selection, preview, snapping and redraw requests on them. No pointer is cached, so a view or
 * document of another kind shows up as null at each call, and the methods then return null or do
 * nothing, or fall back to the base context for the working plane. Snap turns a pixel into a world
 * point and stores it in the event.
 */
#include "designdata/VmViewContext3d.h"

#include <cmath>

#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmView3d.h"
#include "mvc/VmContextEvent.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VDrawGrid3d.h"
#include "vizdb/VPrsVertex.h"

namespace Ostrel {

VmDocument3d* VmViewContext3d::getDocument3d() const
{
    return dynamic_cast<VmDocument3d*>(getDocument());
}

VmView3d* VmViewContext3d::getView3d() const
{
    return dynamic_cast<VmView3d*>(getView());
}

VRenderWindow* VmViewContext3d::getRenderWindow() const
{
    VmView3d* view = getView3d();
    return view ? view->GetRenderWindow() : nullptr;
}

VSceneManager* VmViewContext3d::getSceneManager() const
{
    VmView3d* view = getView3d();
    return view ? view->GetSceneManager() : nullptr;
}

VSelectionSet* VmViewContext3d::getSelectionSet() const
{
    VSceneManager* scene = getSceneManager();
    return scene ? scene->GetSelectionSet() : nullptr;
}

VSelectionSet* VmViewContext3d::getPreSelectionSet() const
{
    VSceneManager* scene = getSceneManager();
    return scene ? scene->GetDynamicSelectionSet() : nullptr;
}

void VmViewContext3d::clearSelection()
{
    if (VSceneManager* scene = getSceneManager())
        scene->ClearSelection();
}

int VmViewContext3d::getSelectedNode(std::list<VmEntityNode*>& nodes) const
{
    if (VSelectionSet* set = getSelectionSet()) {
        for (VSelectedItem* item : *set) {
            // Other kinds of pick fail this cast, and instances that are not entity nodes fail the
            // next one; both are passed over.
            if (auto* instance = dynamic_cast<VSelectedInstance*>(item)) {
                if (auto* node = dynamic_cast<VmEntityNode*>(instance->GetInstance()))
                    nodes.push_back(node);
            }
        }
    }
    // The list is added to, not cleared, and the count covers all of it: 2 nodes already inside
    // and 1 new pick give 3.
    return static_cast<int>(nodes.size());
}

void VmViewContext3d::preview(VRenderNode* node)
{
    // Without a document nothing would own the node.
    if (VmDocument3d* document = getDocument3d())
        document->GetTempItemManagers().AddItem(node);
    else
        delete node;
}

void VmViewContext3d::preview(const VMath::Vector3& point)
{
    auto* vertex = new VPrsVertex;
    vertex->SetVertex(point);
    // Both corners are the point itself, so the box has no size but does have a place.
    vertex->SetBBox(VMath::AxisAlignedBox(point, point));
    auto* item = new VShapeOwnerItem;
    item->SetRenderItem(vertex);
    preview(item);
}

void VmViewContext3d::clearPreview()
{
    if (VmDocument3d* document = getDocument3d())
        document->GetTempItemManagers().DeleteAll();
}

VmEntityNode* VmViewContext3d::AddEntity(VrEntity* entity)
{
    VmDocument3d* document = getDocument3d();
    return document ? document->AddEntity(entity) : nullptr;
}

VDrawPlane VmViewContext3d::GetWorkplane() const
{
    VSceneManager* scene = getSceneManager();
    // SetWorkplane makes the same choice between scene and base context, so a plane is read from
    // where it was stored as long as the scene stays available.
    return scene ? scene->GetWorkplane() : VmViewContext::GetWorkplane();
}

void VmViewContext3d::SetWorkplane(const VDrawPlane& plane)
{
    if (VSceneManager* scene = getSceneManager())
        scene->SetWorkplane(plane);
    else
        VmViewContext::SetWorkplane(plane);
}

void VmViewContext3d::Snap(VmContextEvent& event, unsigned flags)
{
    VmView3d* view = getView3d();
    if (flags == 0 || !view || !view->IsInitialized())
        return;
    const VMath::Ray ray = view->GetRenderWindow()->ScreenToWorld(event.GetPixelX(), event.GetPixelY());
    const VDrawPlane plane = GetWorkplane();
    // Bit 0x2 asks for a real intersection and turns on the edge-on test below; without it only
    // the finite check can reject the point.
    const bool intersect = (flags & 0x2) != 0;
    const VMath::Vector3& normal = plane.GetNormal();
    const VMath::Vector3& direction = ray.getDirection();
    // This grows with the lengths of both vectors, so the limit is scaled by them too: unit
    // vectors give 1e-12, lengths of 10 and 100 give 1e-9. The comparison is negated so that a NaN
    // is also rejected.
    const double along = normal.dotProduct(direction);
    // Edge-on, the plane would give a point the cursor is not over.
    if (intersect && !(std::abs(along) > 1e-12 * std::sqrt(normal.squaredLength() * direction.squaredLength())))
        return;
    VMath::Vector3 point = plane.Interset(ray, intersect);
    // Returning here leaves the event's earlier world point in place.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return;
    // Bit 0x8 lets a grid hit replace the plane point. If the grid is hidden or the ray misses it,
    // the plane point is kept.
    if (flags & 0x8) {
        const VDrawGrid3d& grid = view->GetSceneManager()->GetDrawGrid3d();
        VMath::Vector3 node;
        if (grid.IsShow() && grid.Interset(ray, node))
            point = node;
    }
    event.SetWorldPoint(point);
}

void VmViewContext3d::Update(unsigned flags)
{
    VmView* view = getView();
    if (!view)
        return;
    // 48 is 0x30, both user interface bits and nothing else, and is the one value that skips the
    // redraw. For example, 4 only draws, while 20 (0x14) draws and then updates the user
    // interface.
    if (flags != 48)
        view->Draw(flags);
    if (flags & 0x30)
        view->UpdateUI(flags);
}

}  // namespace Ostrel
