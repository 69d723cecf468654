// The revolve editor: the axis runs from the first click through the second.
#include "designcmd/VmRevolEditor.h"

#include <memory>
#include <set>
#include <vector>

#include "core/math/Math.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "designcmd/VmFeatureCommands.h"
#include "designcmd/VmFeatureTrial.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geomex/VBuildSource.h"
#include "geomex/VParameterNames.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VDrawPlane.h"

namespace Ostrel {

VmRevolEditor::~VmRevolEditor() = default;

VmResult VmRevolEditor::onStart()
{
    VmViewContext3d* view = getViewContext3d();
    if (VmEditor3d::onStart() == VmResultNotHandled || !view)
        return VmResultNotHandled;
    view->clearPreview();
    // Only nodes with a shape the kernel can revolve at all. The trial axis runs along the working
    // plane's y axis beside each shape, so a shape is not refused for lying across an axis the user
    // has not clicked yet; the clicked axis is tried at the end.
    const VDrawPlane plane = view->GetWorkplane();
    std::list<long> ids;
    std::set<VrEntity*> entities;
    for (VmEntityNode* node : VmFeatureNodes::Selected(*view)) {
        if (!VmFeatureNodes::HasShape(*node) || !entities.insert(node->GetEntity()).second)
            continue;
        bool revolves = false;
        for (VTopoShape* shape : node->GetEntity()->GetShape()->GetTopoShape()) {
            const VMath::AxisAlignedBox box = shape->GetBBox();
            const VMath::Vector3 beside = box.getMinimum() - plane.GetXAxis() * (box.getSize().length() + 1.0);
            std::unique_ptr<VTopoShape> trial(VBrepTools::Revol(shape, beside, plane.GetYAxis(), VMath::Math::TWO_PI));
            revolves = revolves || trial != nullptr;
        }
        if (revolves)
            ids.push_back(node->GetId());
    }
    if (ids.empty())
        return VmResultNotHandled;
    m_nodes = ids;
    return VmResultHandled;
}

VmResult VmRevolEditor::onMouseMove(VmContextEvent& event)
{
    if (!getViewContext3d() || !event.HasWorldPoint())
        return VmResultHandled;
    if (m_clicks == 0) {
        m_axisPoint = event.GetWorldPoint();
        showPreview(VmFeatureNodes::ClickMarks({m_axisPoint}), {});
    } else {
        m_second = event.GetWorldPoint();
        showPreview(VmFeatureNodes::ClickMarks({m_axisPoint, m_second}), {});
    }
    return VmResultHandled;
}

VmResult VmRevolEditor::onLButtonDown(VmContextEvent& event)
{
    if (!event.HasWorldPoint())
        return VmResultHandled;
    if (m_clicks == 0) {
        m_axisPoint = event.GetWorldPoint();
        m_clicks = 1;
        return VmResultHandled;
    }
    // The axis comes from the clicks; a second click on the first gives none and is not taken.
    const VMath::Vector3 second = event.GetWorldPoint();
    VMath::Vector3 direction = second - m_axisPoint;
    if (direction.length() < VmFeatureNodes::kMinClickDistance)
        return VmResultHandled;
    direction.normalise();
    m_second = second;
    m_axisDirection = direction;
    return VmResultFinished;
}

VmResult VmRevolEditor::onFinish()
{
    VmViewContext3d* view = getViewContext3d();
    if (!view || m_nodes.empty())
        return VmResultNotHandled;
    view->clearPreview();
    view->clearSelection();
    VmFeatureNodes::AppendToEach(
        *view, m_nodes, L"Revol", L"VRevolMethod",
        // The axis was clicked where the node shows its shape; the method turns the unplaced shape.
        [this](VBuildSource& method, const VmEntityNode& node) {
            const VMath::Matrix4 toNode = VmFeatureNodes::WorldMatrix(node).inverseAffine();
            const VMath::Vector3 position = toNode.transformAffine(m_axisPoint);
            const VMath::Vector3 direction =
                toNode.transformAffine(m_axisPoint + m_axisDirection) - position;
            SetParameterValue(method, Revol::Position, position);
            SetParameterValue(method, Revol::Direction, direction.normalisedCopy());
        },
        {{Revol::Angle, 360.0, L"Angle", L"The Revol Angle"}}, true);
    view->Update(33);
    return VmResultFinished;
}

}  // namespace Ostrel
