#include "designcmd/VmSelectionCommands.h"

#include <algorithm>
#include <set>

#include "designcmd/VmDesignCommand.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmHoverSnapshot.h"
#include "designdata/VmTopoNode.h"
#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmInputCodes.h"
#include "mvc/VmViewState.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "viz3d/VWidgetItem.h"
#include "vizdb/GrphUtil.h"

namespace Ostrel {

using VMath::Vector2;
using VMath::Vector3;

namespace {

VmViewContext3d* Context3d(const VmEditor& editor)
{
    return ToViewContext3d(editor.getViewContext());
}

// The node ids of the selected whole-node picks, each node once; with oneNodePerEntity only the
// first selected node of each entity, since copies of one entity's nodes would land on one place.
std::list<int> SelectedNodeIds(VmViewContext3d& context, bool oneNodePerEntity)
{
    std::list<VmEntityNode*> nodes;
    context.getSelectedNode(nodes);
    std::list<int> ids;
    std::set<long> seenNodes;
    std::set<const VrEntity*> seenEntities;
    for (VmEntityNode* node : nodes) {
        if (!seenNodes.insert(node->GetId()).second)
            continue;
        if (oneNodePerEntity && node->GetEntity() && !seenEntities.insert(node->GetEntity()).second)
            continue;
        ids.push_back(static_cast<int>(node->GetId()));
    }
    return ids;
}

// The centre of the node's box in its own coordinates; a node without geometry is placed by its
// origin.
Vector3 BoxCentre(const VmEntityNode& node)
{
    return node.GetBBox().isFinite() ? node.GetBBox().getCenter() : Vector3::ZERO;
}

// Where the node's placement puts its box centre, less the translation: its scale and rotation
// applied to the centre. A clone translated by m minus this shows its box centre at m.
Vector3 PlacedCentreOffset(const VmEntityNode& node)
{
    return node.GetTransform() * BoxCentre(node) - node.GetPosition();
}

// The view state's pick level on the model layer.
unsigned ModelFilter(const VmViewContext& context)
{
    const VmViewState* state = context.getView() ? context.getView()->GetViewState() : nullptr;
    return (state ? state->GetSelectFilter() : 32u) | SELECT_MODEL;
}

VmView3d* DrawnView(const VmViewContext3d* context)
{
    VmView3d* view = context ? context->getView3d() : nullptr;
    return view && view->IsInitialized() ? view : nullptr;
}

void PreviewRectangle(VmViewContext3d& context, Vector2 first, Vector2 second)
{
    context.clearPreview();
    auto* rectangle = new VRectangleWidget;
    rectangle->SetBySceenspace(first, second);
    context.preview(rectangle);
    context.Update(4);
}

// Ends a placing editor: the preview and the selection go, then a clone of each kept node still in
// the document joins it at the translation given for that node.
template <class Translation>
void AddClones(VmViewContext3d* context, const std::list<int>& ids, const Translation& translation)
{
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    if (!document)
        return;
    context->clearPreview();
    context->clearSelection();
    for (int id : ids) {
        if (const VmEntityNode* node = document->FindEntity(id)) {
            VmEntityNode* clone = node->Clone();
            clone->Translate(translation(*node));
            document->AddEntityNode(clone);
        }
    }
    context->Update(33);
}

}  // namespace

// --- pick by rectangle ---------------------------------------------------------------------------

VmResult VmPickByRectEditor::onStart()
{
    return Context3d(*this) ? VmResultHandled : VmResultNotHandled;
}

VmResult VmPickByRectEditor::onAbort()
{
    if (VmViewContext3d* context = Context3d(*this)) {
        context->clearPreview();
        context->Update(4);
    }
    return VmResultHandled;
}

void VmPickByRectEditor::BuildCornerTable()
{
    m_corners.clear();
    VmViewContext3d* context = Context3d(*this);
    VmDocument3d* document = context ? context->getDocument3d() : nullptr;
    VRenderWindow* window = context ? context->getRenderWindow() : nullptr;
    if (!document || !window)
        return;
    for (auto it = document->begin(); it != document->end(); ++it) {
        const VmEntityNode* node = VmDocument3d::toEntity(it);
        // A node without geometry has no corners to enclose.
        if (!node->IsVisible() || !node->GetBBox().isFinite())
            continue;
        VMath::Matrix4 world = VMath::Matrix4::IDENTITY;
        node->GetParentMatrix(world);
        world = world * node->GetTransform();
        const Vector3* corners = node->GetBBox().getAllCorners();
        std::array<Vector2, 8>& screen = m_corners[static_cast<int>(node->GetId())];
        for (int i = 0; i < 8; ++i)
            screen[i] = GrphUtil::WorldPoint2ScreenPoint(world * corners[i], *window->GetCamera(),
                                                         *window->GetViewport());
    }
}

VmResult VmPickByRectEditor::onMouseMove(VmContextEvent& event)
{
    VmViewContext3d* context = Context3d(*this);
    if (m_started && context) {
        m_second = event.GetScreenPoint();
        PreviewRectangle(*context, m_first, m_second);
    }
    return VmResultHandled;
}

VmResult VmPickByRectEditor::onLButtonDown(VmContextEvent& event)
{
    VmViewContext3d* context = Context3d(*this);
    if (!context)
        return VmResultHandled;
    if (!m_started) {
        m_first = event.GetScreenPoint();
        // Taken now, so that the camera as it stands when the rectangle starts decides.
        BuildCornerTable();
        m_started = 1;
        return VmResultHandled;
    }
    m_second = event.GetScreenPoint();
    m_started = 0;
    VSelectionSet* selection = context->getSelectionSet();
    VmDocument3d* document = context->getDocument3d();
    const bool hadSelection = selection && selection->Count() != 0;
    if (selection)
        selection->Clear();
    context->clearPreview();
    const double left = std::min(m_first.x, m_second.x), right = std::max(m_first.x, m_second.x);
    const double top = std::min(m_first.y, m_second.y), bottom = std::max(m_first.y, m_second.y);
    bool picked = false;
    for (const auto& entry : m_corners) {
        bool inside = true;
        for (const Vector2& p : entry.second)
            inside = inside && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
        // A node removed since the first corner is not selected.
        VmEntityNode* node = inside && document ? document->FindEntity(entry.first) : nullptr;
        if (!node || !selection)
            continue;
        auto* item = new VSelectedInstance(node, 0.0);
        VMath::Matrix4 parent = VMath::Matrix4::IDENTITY;
        item->SetParentMatrix(node->GetParentMatrix(parent));
        selection->AddItem(item);
        picked = true;
    }
    m_corners.clear();
    // A changed selection also refreshes the panes that show it.
    context->Update(hadSelection || picked ? 20 : 4);
    return VmResultHandled;
}

// --- copy ----------------------------------------------------------------------------------------

namespace {

// The translation that shows the node's box centre at the point within the working plane, with no
// translation across it: on the XY plane the centre's x and y are the point's and the translation's z
// is 0. Dropping z on every plane would leave a copy on the XZ or YZ plane at height 0 wherever the
// user clicked.
Vector3 PlacedTranslation(const VmEntityNode& node, const Vector3& point, const Vector3& planeNormal)
{
    const Vector3 translation = point - PlacedCentreOffset(node);
    const Vector3 n = planeNormal.normalisedCopy();
    return translation - n * translation.dotProduct(n);
}

}  // namespace

VmResult VmPlaceEditor::onStart()
{
    if (VmEditor3d::onStart() == VmResultNotHandled)
        return VmResultNotHandled;
    VmViewContext3d* context = getViewContext3d();
    m_nodes = SelectedNodeIds(*context, true);
    return m_nodes.empty() ? VmResultNotHandled : VmResultHandled;
}

VmResult VmPlaceEditor::onMouseMove(VmContextEvent& event)
{
    VmViewContext3d* context = getViewContext3d();
    if (!context)
        return VmResultHandled;
    context->clearPreview();
    if (event.HasWorldPoint())
        m_point = event.GetWorldPoint();
    VmDocument3d* document = context->getDocument3d();
    const Vector3 normal = getWorkplaneNormal();
    for (int id : m_nodes) {
        if (const VmEntityNode* node = document ? document->FindEntity(id) : nullptr) {
            VmEntityNode* clone = node->Clone();
            clone->Translate(PlacedTranslation(*node, m_point, normal));
            context->preview(clone);
        }
    }
    context->Update(4);
    return VmResultHandled;
}

VmResult VmPlaceEditor::onLButtonDown(VmContextEvent& event)
{
    // A click that met no point on the working plane places nothing.
    if (!event.HasWorldPoint())
        return VmResultHandled;
    m_point = event.GetWorldPoint();
    return VmResultFinished;
}

VmResult VmPlaceEditor::onFinish()
{
    const Vector3 normal = getWorkplaneNormal();
    AddClones(getViewContext3d(), m_nodes,
              [&](const VmEntityNode& node) { return PlacedTranslation(node, m_point, normal); });
    return VmResultFinished;
}

// --- mirror --------------------------------------------------------------------------------------

namespace {

// The unit normal of the mirror plane through the line from first to second that holds the
// working plane's normal; zero when the points coincide or the line runs along that normal.
Vector3 MirrorNormal(const Vector3& first, const Vector3& second, const Vector3& planeNormal)
{
    Vector3 d = second - first;
    if (d.normalise() <= 1e-9)
        return Vector3::ZERO;
    Vector3 n = d.crossProduct(planeNormal.normalisedCopy());
    if (n.normalise() <= 1e-9)
        return Vector3::ZERO;
    return n;
}

VmTopoNode* MirrorMarks(const std::list<Vector3>& points)
{
    std::list<VTopoShape*> shapes;
    for (const Vector3& p : points) {
        if (VTopoShape* sphere = VBrepTools::MakeSphere(p, 1.0))
            shapes.push_back(sphere);
    }
    if (points.size() == 2) {
        if (VTopoShape* line = VBrepTools::MakeLine(points.front(), points.back()))
            shapes.push_back(line);
    }
    return new VmTopoNode(shapes);
}

}  // namespace

VmResult VmMirrorEditor::onLButtonDown(VmContextEvent& event)
{
    VmViewContext3d* context = getViewContext3d();
    if (!context || !event.HasWorldPoint())
        return VmResultHandled;
    if (m_clicks == 0) {
        m_nodes = SelectedNodeIds(*context, false);
        m_normal = getWorkplaneNormal();
        m_first = event.GetWorldPoint();
        m_clicks = 1;
        return VmResultHandled;
    }
    // A second click on the first point, or along the normal, gives no mirror plane.
    if (MirrorNormal(m_first, event.GetWorldPoint(), m_normal) == Vector3::ZERO)
        return VmResultHandled;
    m_second = event.GetWorldPoint();
    return VmResultFinished;
}

VmResult VmMirrorEditor::onMouseMove(VmContextEvent& event)
{
    VmViewContext3d* context = getViewContext3d();
    if (!context || !event.HasWorldPoint())
        return VmResultHandled;
    context->clearPreview();
    // The clicked points are kept apart from the cursor: a move never changes the mirror line.
    const Vector3& cursor = event.GetWorldPoint();
    if (m_clicks == 0)
        context->preview(MirrorMarks({cursor}));
    else
        context->preview(MirrorMarks({m_first, cursor}));
    context->Update(4);
    return VmResultHandled;
}

VmResult VmMirrorEditor::onFinish()
{
    const Vector3 n = MirrorNormal(m_first, m_second, m_normal);
    if (n == Vector3::ZERO)
        return VmResultFinished;
    AddClones(getViewContext3d(), m_nodes, [&](const VmEntityNode& node) {
        VMath::Matrix4 world = VMath::Matrix4::IDENTITY;
        node.GetParentMatrix(world);
        const Vector3 w = world * (node.GetTransform() * BoxCentre(node));
        const Vector3 m = w - n * (2.0 * (w - m_first).dotProduct(n));
        return m - PlacedCentreOffset(node);
    });
    return VmResultFinished;
}

// --- move ----------------------------------------------------------------------------------------

VmResult VmModifyEditor::onStart()
{
    return Context3d(*this) ? VmResultHandled : VmResultNotHandled;
}

VmResult VmModifyEditor::onLButtonDown(VmContextEvent& event)
{
    m_dragging = true;
    if (event.HasWorldPoint())
        m_last = event.GetWorldPoint();
    VmViewContext3d* context = Context3d(*this);
    VmView3d* view = DrawnView(context);
    if (!view)
        return VmResultHandled;
    VSelectFilter filter;
    filter.SetFilter(ModelFilter(*context));
    VSelectContext pick(view->GetRenderWindow(), view->GetSceneManager(), &filter);
    const int before = pick.GetSelectedCount();
    pick.HitTest(event.GetPixelX(), event.GetPixelY());
    pick.Select(!event.IsControlDown());
    if (before != 0 || pick.GetSelectedCount() != 0)
        context->Update(20);
    return VmResultHandled;
}

VmResult VmModifyEditor::onMouseMove(VmContextEvent& event)
{
    VmViewContext3d* context = Context3d(*this);
    if (!context)
        return VmResultHandled;
    if (m_dragging && event.IsLeftButtonDown()) {
        if (!event.HasWorldPoint())
            return VmResultHandled;
        const Vector3 offset = event.GetWorldPoint() - m_last;
        std::list<VmEntityNode*> nodes;
        context->getSelectedNode(nodes);
        // A node picked twice (Ctrl on a selected node) still moves once.
        std::set<VmEntityNode*> moved;
        for (VmEntityNode* node : nodes) {
            if (moved.insert(node).second)
                node->Translate(node->GetPosition() + offset);
        }
        if (!moved.empty()) {
            m_moved = true;
            // One redraw for the whole selection.
            context->Update(20);
        }
    } else if (VmView3d* view = DrawnView(context)) {
        VSelectFilter filter;
        filter.SetFilter(ModelFilter(*context));
        VDynamicSelectContext hover(view->GetRenderWindow(), view->GetSceneManager(), &filter);
        const auto before = HoverSnapshot(hover.GetDynamicSelectionSet());
        hover.HitTest(event.GetPixelX(), event.GetPixelY());
        hover.Select(true);
        if (HoverSnapshot(hover.GetDynamicSelectionSet()) != before)
            context->Update(4);
    }
    if (event.HasWorldPoint())
        m_last = event.GetWorldPoint();
    return VmResultHandled;
}

VmResult VmModifyEditor::onLButtonUp(VmContextEvent&)
{
    m_dragging = false;
    if (m_moved) {
        if (VmViewContext3d* context = Context3d(*this))
            context->Update(17);
    }
    return VmResultHandled;
}

}  // namespace Ostrel
