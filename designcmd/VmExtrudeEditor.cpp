// The extrude editor: the first click sets the base point, the second the height.
#include "designcmd/VmExtrudeEditor.h"

#include <memory>
#include <set>
#include <vector>

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "designcmd/VmFeatureCommands.h"
#include "designcmd/VmFeatureTrial.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geomex/VBuildSource.h"
#include "geomex/VParameterNames.h"
#include "vizbridge/VStableShape.h"

namespace Ostrel {

VmExtrudeEditor::~VmExtrudeEditor() = default;

// Extrudes each node's own shapes and puts the node's placement on the preview node instead of on
// the geometry. A node that is gone, has no shape or gives no extrusion is left out of both the
// result and the new node list.
std::list<VRenderNode*> VmExtrudeEditor::extrudedNodes(const std::list<long>& ids)
{
    std::list<VRenderNode*> items;
    VmViewContext3d* view = getViewContext3d();
    if (!view)
        return items;
    std::list<long> extruded;
    for (long id : ids) {
        VmEntityNode* node = VmFeatureNodes::Find(*view, id);
        if (!node || !VmFeatureNodes::HasShape(*node))
            continue;
        std::list<VTopoShape*> shapes;
        for (VTopoShape* shape : node->GetEntity()->GetShape()->GetTopoShape()) {
            if (VTopoShape* made = VBrepTools::Extrude(shape, m_height, m_direction))
                shapes.push_back(made);
        }
        if (shapes.empty())
            continue;
        auto* preview = new VmTopoNode(shapes);
        preview->Translate(node->GetPosition());
        preview->Scale(node->GetScale());
        preview->Rotation(node->GetRotation());
        items.push_back(preview);
        extruded.push_back(id);
    }
    // onMouseMove passes m_nodes itself as ids, so the list may be replaced only here, after the
    // loop over it has ended. When no node gave a shape the old list stays, and a later mouse move
    // can try the same nodes again.
    if (!extruded.empty())
        m_nodes = extruded;
    return items;
}

VmResult VmExtrudeEditor::onStart()
{
    VmViewContext3d* view = getViewContext3d();
    if (VmEditor3d::onStart() == VmResultNotHandled || !view)
        return VmResultNotHandled;
    // Set before the first extrudedNodes call, which extrudes along it; onFinish later writes the
    // same direction into the build methods.
    m_direction = getWorkplaneNormal();
    std::list<long> ids;
    std::set<VrEntity*> entities;
    for (VmEntityNode* node : VmFeatureNodes::Selected(*view)) {
        // Copies of one entity are extruded once: the method goes into the entity they share.
        if (node->GetEntity() && entities.insert(node->GetEntity()).second)
            ids.push_back(node->GetId());
    }
    std::list<VRenderNode*> items = extrudedNodes(ids);
    // Without one extrudable node the editor refuses to start. Otherwise the first preview shows
    // the default height of 1.0.
    if (items.empty())
        return VmResultNotHandled;
    showPreview({}, items);
    return VmResultHandled;
}

VmResult VmExtrudeEditor::onMouseMove(VmContextEvent& event)
{
    if (!getViewContext3d() || !event.HasWorldPoint())
        return VmResultHandled;
    // Until the first click the base follows the mouse, and its mark replaces the extruded preview
    // shown at the start.
    if (m_clicks == 0) {
        m_base = event.GetWorldPoint();
        showPreview(VmFeatureNodes::ClickMarks({m_base}), {});
        return VmResultHandled;
    }
    m_current = event.GetWorldPoint();
    const double distance = m_base.distance(m_current);
    // The height is the straight distance between the points, so it is not negative: points 25
    // apart give 25, while points 0.0004 apart fall under the 0.001 limit and give 1.0.
    m_height = distance < VmFeatureNodes::kMinClickDistance ? 1.0 : distance;
    std::list<VRenderNode*> items = extrudedNodes(m_nodes);
    items.push_back(createLengthDimension(m_base, m_current, getWorkplaneNormal()));
    showPreview(VmFeatureNodes::ClickMarks({m_base, m_current}), items);
    return VmResultHandled;
}

VmResult VmExtrudeEditor::onLButtonDown(VmContextEvent& event)
{
    // A click off the working plane places nothing.
    if (!event.HasWorldPoint())
        return VmResultHandled;
    // The first click only fixes the base; the second one falls through to set the height and ends
    // the editor.
    if (m_clicks == 0) {
        m_base = event.GetWorldPoint();
        m_clicks = 1;
        return VmResultHandled;
    }
    // The height comes from the clicks, not from wherever the last mouse move was.
    m_current = event.GetWorldPoint();
    const double distance = m_base.distance(m_current);
    m_height = distance < VmFeatureNodes::kMinClickDistance ? 1.0 : distance;
    return VmResultFinished;
}

VmResult VmExtrudeEditor::onFinish()
{
    VmViewContext3d* view = getViewContext3d();
    // The nodes come from the last preview that gave shapes.
    if (!view || m_nodes.empty())
        return VmResultNotHandled;
    view->clearPreview();
    view->clearSelection();
    // Each entity is tried and its shapes checked on its own, so one refusal is reported without
    // stopping the others. The direction is set as a plain value, while the height becomes a
    // visible parameter of the entity.
    VmFeatureNodes::AppendToEach(
        *view, m_nodes, L"Extrude", L"VExtrudeMethod",
        [this](VBuildSource& method, const VmEntityNode&) {
            SetParameterValue(method, Extrude::Direction, m_direction);
        },
        {{Extrude::Height, m_height, L"Height", L"The Extrude Height"}}, true);
    view->Update(33);
    return VmResultFinished;
}

}  // namespace Ostrel
