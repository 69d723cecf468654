/*
 * Keeps the document's top-level nodes in m_nodes by id, beside layers of texts, widgets and
 * temporary items, and draws and picks them for the scenes. Group members are reached only through
 * their group. When the set of nodes changes, NodesChanged empties the pick list, and the next
 * pick in the model layer refills it. Selections in the registered scenes hold pointers to nodes,
 * so ForgetPicks must run before a node is deleted or changes its level.
 */
#include "designdata/VmDocument3d.h"

#include <fstream>
#include <memory>

#include "core/base/VmStringConverter.h"
#include "core/math/Matrix3.h"
#include "core/math/VmPlacement.h"
#include "core/base/VmFileUtil.h"
#include "data/VrGroupEntity.h"
#include "data/VrProject.h"
#include "designdata/VmDocumentListener3d.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSerializeDocument.h"
#include "designdata/VmWidgetCommandButton.h"
#include "mvc/VmCommandIds.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "viz3d/VTextItem.h"
#include "viz3d/VWidgetItem.h"

namespace Ostrel {

using VMath::Vector3;

namespace {

// Above this many top-level nodes an interactive frame draws boxes only.
constexpr size_t InteractiveShapeLimit = 5;

// Gathers the node and all its descendants, at whatever depth, since a selection may name a member
// instead of its group.
void CollectSubtree(VmEntityNode* node, std::set<const VInstanceItem*>& nodes)
{
    nodes.insert(node);
    if (node->IsGroup()) {
        for (VmEntityNode* child : static_cast<VmGroupNode*>(node)->GetChildren())
            CollectSubtree(child, nodes);
    }
}

// The instance a selection result stands for, or null for other kinds of result. Null is never in
// the collected set, so such a result matches nothing by itself.
const VInstanceItem* InstanceOf(const VSelectedItem* item)
{
    if (auto* instance = dynamic_cast<const VSelectedInstance*>(item))
        return instance->GetInstance();
    if (auto* shape = dynamic_cast<const VSelectedShape*>(item))
        return shape->GetInstance();
    return nullptr;
}

// A result is a chain from parent to child. One link naming a collected node is enough, because
// the whole chain is unusable once that node is gone.
bool Names(const VSelectedItem* item, const std::set<const VInstanceItem*>& nodes)
{
    for (; item; item = item->GetChild()) {
        if (nodes.count(InstanceOf(item)))
            return true;
    }
    return false;
}

void Forget(VSelectionSet* set, const std::set<const VInstanceItem*>& nodes)
{
    if (!set)
        return;
    // Doomed results are gathered first and detached afterwards, because detaching while walking
    // the set could invalidate the loop's iterator.
    std::list<VSelectedItem*> doomed;
    for (VSelectedItem* item : *set) {
        if (Names(item, nodes))
            doomed.push_back(item);
    }
    for (VSelectedItem* item : doomed)
        delete set->Detach(item);
}

// Unit scale and no translation, so the 3x3 part holds the rotation alone.
VMath::Matrix3 RotationOf(const Vector3& degrees)
{
    VMath::Matrix3 rotation;
    VMath::PlacementMatrix(Vector3::ZERO, Vector3(1.0, 1.0, 1.0), degrees).extract3x3Matrix(rotation);
    return rotation;
}

bool IsUniform(const Vector3& scale)
{
    return scale.x == scale.y && scale.y == scale.z;
}

// The group's placement, to be composed into each of its children.
struct GroupPlacement {
    // Copies the group's values, so composing a child no longer depends on the group. The test for
    // a turn is exact: 360 degrees counts as turning and takes the matrix path.
    explicit GroupPlacement(const VmEntityNode& group)
        : position(group.GetPosition()), scale(group.GetScale()), turns(group.GetRotation() != Vector3::ZERO),
          rotation(RotationOf(group.GetRotation()))
    {
    }
    Vector3 position;
    Vector3 scale;
    bool turns;
    VMath::Matrix3 rotation;
};

// The child placed under the group's transform, as its own translation, rotation and scale. A group
// that does not turn leaves the child's rotation as it stands, without a round trip through angles.
void ComposeInto(const GroupPlacement& group, VmEntityNode& child)
{
    const Vector3& s = group.scale;
    if (!group.turns) {
        // Translate is given the child's complete new position, not an offset. With the group at
        // (10,0,0) and scale 2, a child at (1,2,3) goes to (12,4,6).
        if (group.position != Vector3::ZERO || s != Vector3(1.0, 1.0, 1.0))
            child.Translate(group.position + s * child.GetPosition());
    } else {
        // The order is scale, turn, move. With the group at (10,0,0), scale 2 and a half turn
        // about z, a child at (1,0,0) becomes (2,0,0), then (-2,0,0), and ends at (8,0,0).
        child.Translate(group.position + group.rotation * (s * child.GetPosition()));
        // The group's rotation stands on the left so that the child's own is applied first.
        const VMath::Matrix3 rotation = group.rotation * RotationOf(child.GetRotation());
        VMath::Radian z, y, x;
        // The angles come out in the order z, y, x and are put back as x, y, z in degrees, the
        // form that RotationOf reads.
        rotation.ToEulerAnglesZYX(z, y, x);
        child.Rotation(Vector3(x.valueDegrees(), y.valueDegrees(), z.valueDegrees()));
    }
    // Multiplied axis by axis, which is right for a turned child only if the group's scale is
    // uniform; MakeUngroup checks that before it gets here.
    if (s != Vector3(1.0, 1.0, 1.0))
        child.Scale(s * child.GetScale());
}

}  // namespace

// The box starts at a finite 200 by 200 by 100, so an empty document has an extent too. AddEntity
// merges the box of each node it makes into it.
VmDocument3d::VmDocument3d()
    : m_project(new VrProject), m_box(Vector3(-100, -100, 0), Vector3(100, 100, 100))
{
    m_project->SetName(L"Project");
    SetDefaultExtension(L".vlxml");
}

// Nodes point at their entities, so the project, which owns the entities, goes last.
VmDocument3d::~VmDocument3d()
{
    // Selections go first, while the nodes and widgets they point at still exist. The scenes are
    // used here, so a scene has to be unregistered before it is destroyed.
    for (VSceneManager* scene : m_scenes) {
        scene->ClearSelection();
        if (VRenderLayerSelection* widgets = scene->GetWidgetSelectionLayer()) {
            widgets->GetSelectionSet().Clear();
            widgets->GetDynamicSelectionSet().Clear();
        }
    }
    for (auto& entry : m_nodes)
        delete entry.second;
    m_nodes.clear();
    m_texts.DeleteAll();
    m_widgets.DeleteAll();
    m_temporary.DeleteAll();
    delete m_project;
}

std::wstring VmDocument3d::PathListFile()
{
    return VmFileUtil::moduleDirectory() + L"/Velmora.Path.ini";
}

// Names the project and adds the search paths from the path list, one UTF-8 path per line. If the
// list cannot be opened the loop does not run, and the new document is still a success.
bool VmDocument3d::NewDocument(const std::wstring& name)
{
    m_project->SetName(name);
    std::ifstream in(vmstring2astring(PathListFile()));
    std::string line;
    while (std::getline(in, line)) {
        // getline removes only the line feed; a carriage return left at the end would make the
        // path name a different file.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Lines of two bytes or fewer, counted without the carriage return, are skipped.
        if (line.size() <= 2)
            continue;
        const std::wstring path = utf82vmtring(line);
        if (VmFileUtil::isFileExist(path))
            GetPathParser().AddPath(path);
    }
    return true;
}

bool VmDocument3d::SaveDocument()
{
    VmSerializeDocument files;
    const bool saved = files.Save(GetFullPathNameW(), this);
    // Copied after success as well as failure, so m_fileError speaks of the latest save or open.
    m_fileError = files.GetError();
    return saved;
}

bool VmDocument3d::OpenDocument()
{
    VmSerializeDocument files;
    const bool opened = files.Open(GetFullPathNameW(), this);
    m_fileError = files.GetError();
    return opened;
}

// The list holds bare pointers, so it is emptied at once, while refilling waits for the next pick.
// Adding many nodes in a row therefore costs one rebuild.
void VmDocument3d::NodesChanged()
{
    m_pickList.clear();
    m_pickListStale = true;
    m_pickIndex.Invalidate();
}

bool VmDocument3d::IdTaken(int id) const
{
    return m_nodes.count(id) != 0;
}

// Adds the entity to the project and builds its node. A null entity, or one the project refuses,
// gives null and leaves the nodes untouched. For a group entity only the group enters m_nodes; its
// members get ids and nodes of their own, but inside the group.
VmEntityNode* VmDocument3d::AddEntity(VrEntity* entity)
{
    if (!entity || !m_project->AddEntity(entity))
        return nullptr;
    entity->Regenerate();
    VmEntityNode* node = nullptr;
    if (entity->getDynamicClassId() == VrGroupEntity::getClassId()) {
        auto* group = new VmGroupNode(entity);
        group->SetId(NextNodeId());
        m_nodes[group->GetId()] = group;
        NodesChanged();
        group->SetName(entity->GetName());
        for (auto it = static_cast<VrGroupEntity*>(entity)->begin();
             it != static_cast<VrGroupEntity*>(entity)->end(); ++it) {
            VrEntity* childEntity = *it;
            auto* child = new VmEntityNode(childEntity);
            child->SetId(NextNodeId());
            child->SetName(childEntity->GetName());
            group->AddNode(child);
        }
        node = group;
    } else {
        node = new VmEntityNode(entity);
        node->SetId(NextNodeId());
        m_nodes[node->GetId()] = node;
        NodesChanged();
        // The number is the count of top-level nodes including this one, so the first entity in an
        // empty document is "Object1". It is a label, not a key: after removals the same number
        // can come up again.
        if (entity->GetName().empty())
            entity->SetName(L"Object" + std::to_wstring(m_nodes.size()));
        node->SetName(entity->GetName());
    }
    // Merged before the listener is called, so the listener already finds the enlarged box.
    m_box.merge(node->GetBBox());
    if (m_listener)
        m_listener->OnNodeAdded(*this, node);
    return node;
}

// Brings m_nextId below every id in the node's subtree, -1 meaning no id. With m_nextId at 100, an
// id of 40 lowers it to 39 and an id of 200 leaves it alone.
void VmDocument3d::LowerCounterBelow(const VmEntityNode* node)
{
    if (node->GetId() != -1 && m_nextId >= node->GetId())
        m_nextId = static_cast<int>(node->GetId()) - 1;
    if (node->IsGroup()) {
        for (const VmEntityNode* child : static_cast<const VmGroupNode*>(node)->GetChildren())
            LowerCounterBelow(child);
    }
}

// Takes in a node that was made elsewhere and keeps its id if that is set and free. Unlike
// AddEntity, it neither touches the project nor merges the node's box.
void VmDocument3d::AddEntityNode(VmEntityNode* node)
{
    if (!node)
        return;
    // Comes before a new id is drawn, so that the counter is already below the ids of the node's
    // own members.
    LowerCounterBelow(node);
    if (node->GetId() == -1 || IdTaken(static_cast<int>(node->GetId())))
        node->SetId(NextNodeId());
    m_nodes[static_cast<int>(node->GetId())] = node;
    NodesChanged();
    if (m_listener)
        m_listener->OnNodeAdded(*this, node);
}

VmEntityNode* VmDocument3d::FindEntity(int id) const
{
    const auto it = m_nodes.find(id);
    return it == m_nodes.end() ? nullptr : it->second;
}

// Drops the results naming the node or a descendant from both selection sets of each scene. The
// node must still be alive with its members in place, since the subtree is walked here.
void VmDocument3d::ForgetPicks(VmEntityNode* node)
{
    if (m_scenes.empty())
        return;
    std::set<const VInstanceItem*> nodes;
    CollectSubtree(node, nodes);
    for (VSceneManager* scene : m_scenes) {
        Forget(scene->GetSelectionSet(), nodes);
        Forget(scene->GetDynamicSelectionSet(), nodes);
    }
}

// Expects the node to be out of m_nodes already, as both callers see to. The entity stays with the
// project.
void VmDocument3d::DeleteNode(VmEntityNode* node)
{
    ForgetPicks(node);
    delete node;
}

void VmDocument3d::RemoveEntity(int id)
{
    const auto it = m_nodes.find(id);
    if (it == m_nodes.end())
        return;
    VmEntityNode* node = it->second;
    m_nodes.erase(it);
    NodesChanged();
    DeleteNode(node);
}

void VmDocument3d::RemoveAllEntity()
{
    NodeMap nodes;
    // The swap leaves m_nodes empty before the first deletion, so a lookup made meanwhile cannot
    // find a node that is half gone.
    nodes.swap(m_nodes);
    NodesChanged();
    for (auto& entry : nodes)
        DeleteNode(entry.second);
}

// Moves top-level nodes into a new group, which has no entity. Fewer than two ids give null; ids
// not found are skipped, so {7, 8, 9} without a node 8 makes a group of two. Members keep their
// ids, which MakeUngroup relies on to put them back.
VmGroupNode* VmDocument3d::MakeGroup(const std::set<long>& ids)
{
    if (ids.size() < 2)
        return nullptr;
    auto* group = new VmGroupNode;
    group->SetId(NextNodeId());
    for (long id : ids) {
        const auto it = m_nodes.find(static_cast<int>(id));
        if (it == m_nodes.end())
            continue;
        // A pick result of a top-level node would no longer be one once the node is a member.
        ForgetPicks(it->second);
        group->AddNode(it->second);
        m_nodes.erase(it);
    }
    group->SetName(L"Group");
    m_nodes[static_cast<int>(group->GetId())] = group;
    NodesChanged();
    return group;
}

bool VmDocument3d::MakeUngroup(long id)
{
    const auto it = m_nodes.find(static_cast<int>(id));
    if (it == m_nodes.end() || !it->second->IsGroup())
        return false;
    auto* group = static_cast<VmGroupNode*>(it->second);
    // Unequal scaling of a turned child would shear it: under a scale of (2,1,1), the axes (1,1)
    // and (-1,1) become (2,1) and (-2,1), no longer at right angles. Translation, rotation and
    // scale cannot express that. The check covers all children before anything is changed, so a
    // refusal leaves the group whole.
    const bool uniform = IsUniform(group->GetScale());
    for (const VmEntityNode* child : group->GetChildren()) {
        if (!uniform && child->GetRotation() != Vector3::ZERO)
            return false;
    }
    ForgetPicks(group);
    m_nodes.erase(it);
    // The children added below need no second call, because the list stays stale until the next
    // pick.
    NodesChanged();
    const GroupPlacement placement(*group);
    // A copy, because RemoveNode changes the group's own list during the loop.
    const std::list<VmEntityNode*> children = group->GetChildren();
    for (VmEntityNode* child : children) {
        group->RemoveNode(child);
        ComposeInto(placement, *child);
        // The results for the subtree were dropped above, so the child must not keep a selected
        // mark.
        child->SetSelected(false);
        // emplace inserts only if the id is free, so a child gets its old id back where possible.
        // The test for -1 comes first and keeps a node without an id from being stored under that
        // key.
        if (child->GetId() == -1 || !m_nodes.emplace(static_cast<int>(child->GetId()), child).second) {
            child->SetId(NextNodeId());
            m_nodes[static_cast<int>(child->GetId())] = child;
        }
    }
    delete group;
    return true;
}

void VmDocument3d::AddText(VTextItem* item)
{
    if (!item)
        return;
    // Texts draw their ids from the same counter as the nodes.
    item->SetId(NextNodeId());
    m_texts.AddItem(item);
}

// The cast is unchecked and relies on the layer holding nothing but text items, as AddText ensures
// by its parameter type.
VTextItem* VmDocument3d::FindTextW(int id) const
{
    for (VRenderNode* item : *m_texts.GetRenderList()) {
        if (item->GetId() == id)
            return static_cast<VTextItem*>(item);
    }
    return nullptr;
}

void VmDocument3d::RemoveText(int id)
{
    if (VTextItem* item = FindTextW(id))
        delete m_texts.RemoveItem(item);
}

void VmDocument3d::RemoveAllText()
{
    m_texts.DeleteAll();
}

// Null is turned away because the loops over m_scenes use each pointer without a test.
void VmDocument3d::RegisterScene(VSceneManager* scene)
{
    if (scene)
        m_scenes.insert(scene);
}

void VmDocument3d::UnregisterScene(VSceneManager* scene)
{
    m_scenes.erase(scene);
}

void VmDocument3d::RenderLayer(VRenderContext& context, RenderLayerTypes layer)
{
    switch (layer) {
    case RENDER_LAYER_WIDGETS:
        for (VRenderNode* item : *m_widgets.GetRenderList())
            item->Render(context);
        break;
    case RENDER_LAYER_TEMPORARY:
        for (VRenderNode* item : *m_temporary.GetRenderList())
            item->Render(context);
        break;
    case RENDER_LAYER_MODEL: {
        const unsigned mode = context.GetRenderMode();
        // Five nodes are still drawn in full, six as boxes. A group counts as one node, however
        // many members it has.
        if ((context.GetRenderPolicy() & RENDER_POLICY_INTERACTIVE) && m_nodes.size() > InteractiveShapeLimit)
            context.SetRenderMode(RENDER_MODE_BBOX);
        for (auto& entry : m_nodes) {
            if (entry.second->IsVisible())
                entry.second->Render(context);
        }
        // Restored before the texts, which are drawn in the caller's mode even in an interactive
        // frame.
        context.SetRenderMode(mode);
        for (VRenderNode* item : *m_texts.GetRenderList()) {
            if (item->IsVisible())
                item->Render(context);
        }
        break;
    }
    default:
        break;
    }
}

// Answers how many results the pick gave. Widgets are tested one by one and nodes through the
// index; other layers give 0, and texts are not picked.
int VmDocument3d::SelectLayer(VSelectContext& context, RenderLayerTypes layer)
{
    int count = 0;
    auto pick = [&](VRenderNode* node) {
        if (!node->IsVisible())
            return;
        // The null parent marks the item as top-level, and the setter must live until Select has
        // returned.
        std::unique_ptr<VSelectContext::ParentAutoSetter> parent(context.CreateParentAutoSettor(nullptr));
        count += node->Select(context);
    };
    if (layer == RENDER_LAYER_WIDGETS) {
        for (VRenderNode* item : *m_widgets.GetRenderList())
            pick(item);
    } else if (layer == RENDER_LAYER_MODEL) {
        // The same results, in the same order, as picking every node, without testing each node.
        if (m_pickListStale) {
            // The list is empty at this point, as NodesChanged cleared it. Hidden nodes go in too,
            // so it depends on m_nodes alone.
            for (auto& entry : m_nodes)
                m_pickList.push_back(entry.second);
            m_pickListStale = false;
        }
        count = m_pickIndex.Select(context, m_pickList);
    }
    return count;
}

// Appends the visible top-level nodes to what the caller's list already holds.
void VmDocument3d::GetAllNodeList(std::list<VRenderNode*>& nodes)
{
    for (auto& entry : m_nodes) {
        if (entry.second->IsVisible())
            nodes.push_back(entry.second);
    }
}

void VmDocument3d::LoadToolbars()
{
    struct Button {
        const wchar_t* caption;
        const wchar_t* command;
        const wchar_t* texture;
    };
    static const Button buttons[] = {
        {L"Select", VmCommandIds::Pick, L"flip.select.png"},
        {L"Rotate", VmCommandIds::RotateCamera, L"flip.viewrotation.png"},
        {L"Pan", VmCommandIds::PanCamera, L"flip.pan.png"},
        {L"Zoom", VmCommandIds::ZoomCamera, L"flip.zoom.png"},
        {L"FitRectangle", VmCommandIds::FitRectangle, L"flip.fitall.png"},
        {L"Grid", VmCommandIds::ShowGrid, L"flip.grid.png"},
    };
    const std::wstring folder = VmFileUtil::moduleDirectory() + L"/../Data/Bitmaps/";
    auto* pane = new VWidgetPane;
    // The six buttons start at 20 and advance by 31, a width of 30 and a gap of 1, so the last
    // spans 175 to 205 and fits the pane's 210. A seventh would end at 236 and need a wider pane.
    pane->SetSize(VMath::Vector2(0, 0), VMath::Vector2(210, 30));
    double x = 20;
    for (const Button& b : buttons) {
        auto* button = new VmWidgetCommandButton(b.command);
        button->SetCaption(b.caption);
        button->SetButtonTexture(folder + b.texture);
        button->SetSize(VMath::Vector2(x, 0), VMath::Vector2(30, 30));
        pane->AddWidget(button);
        x += 31;
    }
    m_widgets.AddItem(pane);
}

}  // namespace Ostrel
