// The extrude and revolve commands and the feature commands that act at once on the selection.
#include "designcmd/VmFeatureCommands.h"

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "designcmd/VmFeatureTrial.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "geom/VBrepTools.h"
#include "geomex/VBuildManager.h"
#include "geomex/VParameterNames.h"
#include "vizbridge/VStableShape.h"

using namespace Ostrel;

// The order is kept because the boolean, loft and sweep commands take the first node as the
// receiver. A node picked twice stays at its first place, so it cannot count as two operands.
std::vector<VmEntityNode*> VmFeatureNodes::Selected(VmViewContext3d& context)
{
    std::list<VmEntityNode*> picked;
    context.getSelectedNode(picked);
    std::vector<VmEntityNode*> nodes;
    std::set<long> seen;
    for (VmEntityNode* node : picked) {
        if (seen.insert(node->GetId()).second)
            nodes.push_back(node);
    }
    return nodes;
}

// A true answer also promises a non-null entity, shape and topology, and callers dereference these
// without testing again.
bool VmFeatureNodes::HasShape(const VmEntityNode& node, bool shown)
{
    const VrEntity* entity = node.GetEntity();
    if (!entity)
        return false;
    const std::shared_ptr<VStableShape> shape = entity->GetShape();
    if (!shape || shape->GetTopoShape().empty())
        return false;
    return !shown || !shape->GetPrsShape().empty();
}

VmEntityNode* VmFeatureNodes::Find(VmViewContext3d& context, long id)
{
    VmDocument3d* document = context.getDocument3d();
    return document ? document->FindEntity(static_cast<int>(id)) : nullptr;
}

bool VmFeatureNodes::AppendToEach(VmViewContext3d& context, const std::list<long>& ids, const wchar_t* command,
                                  const std::wstring& key,
                                  const std::function<void(VBuildSource&, const VmEntityNode&)>& setup,
                                  const std::vector<VmBoundValue>& bound, bool checkShapes)
{
    std::set<VrEntity*> done;
    bool any = false;
    for (long id : ids) {
        VmEntityNode* node = Find(context, id);
        // The entity is marked before the method is tried, so an entity that refused is not tried
        // and reported again through another of its copies.
        if (!node || !HasShape(*node) || !done.insert(node->GetEntity()).second)
            continue;
        // The node is captured by value because it changes with each pass. An empty setup, as
        // fillet and chamfer pass, is allowed and does nothing.
        const auto setUpFor = [&setup, node](VBuildSource& method) {
            if (setup)
                setup(method, *node);
        };
        // The call stands left of the || on purpose: with `any` first, the first success would
        // keep the remaining entities from being processed.
        any = AppendMethod(*node->GetEntity(), command, key, setUpFor, bound, checkShapes) || any;
    }
    return any;
}

VMath::Matrix4 VmFeatureNodes::WorldMatrix(const VmEntityNode& node)
{
    VMath::Matrix4 matrix = node.GetTransform();
    return node.GetParentMatrix(matrix);
}

std::list<long> VmFeatureNodes::Ids(const std::vector<VmEntityNode*>& nodes)
{
    std::list<long> ids;
    for (const VmEntityNode* node : nodes)
        ids.push_back(node->GetId());
    return ids;
}

std::list<VTopoShape*> VmFeatureNodes::ClickMarks(const std::vector<VMath::Vector3>& points)
{
    std::list<VTopoShape*> shapes;
    for (const VMath::Vector3& point : points)
        shapes.push_back(VBrepTools::MakeSphere(point, 1.0));
    if (points.size() == 2)
        shapes.push_back(VBrepTools::MakeLine(points[0], points[1]));
    return shapes;
}

namespace {

using VmFeatureNodes::HasShape;
using VmFeatureNodes::Selected;
using VmFeatureNodes::WorldMatrix;

// Clone returns the base type. The type is tested while the smart pointer still owns the copy, so
// a clone of another type is deleted and null returned.
std::unique_ptr<VBuildManager> CopyGraph(const VrEntity& entity)
{
    std::unique_ptr<VBuildSource> copy(entity.GetBuildManager()->Clone());
    if (dynamic_cast<VBuildManager*>(copy.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<VBuildManager>(static_cast<VBuildManager*>(copy.release()));
}

// A copy of the node's graph, placed where the node shows relative to the receiving node; null with the
// refusal reported when it cannot be copied or placed.
std::unique_ptr<VBuildManager> MovedInGraph(const wchar_t* command, const VmEntityNode& receiver,
                                            const VmEntityNode& node)
{
    std::unique_ptr<VBuildManager> copy = CopyGraph(*node.GetEntity());
    if (!copy) {
        ReportRefusal(command, receiver.GetEntity(), L"the build history of another entity cannot be copied");
        return nullptr;
    }
    VmPlacementForm form;
    // The receiver's graph works in the receiver's own coordinates, so the copy needs the
    // difference between the two world placements. With the receiver shown at x = 10 and the node
    // at x = 25, the copy is moved by 15.
    if (!RelativePlacement(WorldMatrix(receiver), WorldMatrix(node), form)) {
        ReportRefusal(command, receiver.GetEntity(),
                      L"another selected node is placed with a scale that no translation, uniform scale and "
                      L"rotation can give relative to the first");
        return nullptr;
    }
    // Changes the copy alone; the node's own graph stays as it is until the command succeeds.
    if (!PlaceGraph(*copy, form)) {
        ReportRefusal(command, receiver.GetEntity(), L"the transform method is not available");
        return nullptr;
    }
    return copy;
}

// Fillet or chamfer on every selected entity; the kernel layer checks their results itself.
bool AppendToSelection(VmCommand& command, const wchar_t* name, const std::wstring& key,
                       const std::vector<VmBoundValue>& bound)
{
    VmViewContext3d* context = ToViewContext3d(command.getViewContext());
    if (!context)
        return false;
    const bool any =
        VmFeatureNodes::AppendToEach(*context, VmFeatureNodes::Ids(Selected(*context)), name, key, nullptr, bound, false);
    // Redraws only when an entity changed; each refusal has already been reported by AppendMethod.
    if (any)
        context->Update(49);
    return any;
}

// Loft (sweep false) or sweep: the other nodes' graphs move into the first entity.
bool JoinSections(VmCommand& command, const wchar_t* name, bool sweep)
{
    VmViewContext3d* context = ToViewContext3d(command.getViewContext());
    if (!context)
        return false;
    const std::vector<VmEntityNode*> nodes = Selected(*context);
    // Only the first node must have a shape here. Others without one are skipped below, and the
    // command is refused if none is left.
    if (nodes.size() < 2 || !HasShape(*nodes.front()))
        return false;
    VmEntityNode& first = *nodes.front();
    VrEntity& entity = *first.GetEntity();
    VBuildSource* last = LastStep(*entity.GetBuildManager());
    if (!last)
        return false;
    VmFeatureTrial trial(sweep ? L"VSweepMethod" : L"VLoftMethod");
    if (!trial.Method()) {
        ReportRefusal(name, &entity, L"the build method is not available");
        return false;
    }
    // The input order tells the method what each shape is: a loft starts with the first entity's
    // last step, while a sweep gets it after the profiles.
    if (!sweep)
        trial.Method()->AddInput(last);
    std::vector<long> moved;
    // Nodes are not merged by entity: two nodes sharing one entity give two sections, each copied
    // at its own placement.
    for (auto it = std::next(nodes.begin()); it != nodes.end(); ++it) {
        if (!HasShape(**it))
            continue;
        std::unique_ptr<VBuildManager> copy = MovedInGraph(name, first, **it);
        // One graph that cannot be moved ends the whole command. Nothing has changed yet, and the
        // trial deletes the copies it already took.
        if (!copy)
            return false;
        // The trial owns the copy while the method uses it as input, so the copy lives through the
        // run and moves into the entity with the commit.
        trial.Method()->AddInput(trial.TakeGraph(std::move(copy)));
        moved.push_back((*it)->GetId());
    }
    if (sweep)
        trial.Method()->AddInput(last);
    // Lofts and sweeps are not checked by the kernel layer: coincident sections give faulty shapes.
    if (moved.empty() || !trial.Run(true)) {
        ReportRefusal(name, &entity, L"the operation gives no valid shape");
        return false;
    }
    // Pick results must not outlive the nodes they name.
    context->clearSelection();
    trial.Commit(entity);
    entity.Regenerate();
    if (VmDocument3d* document = context->getDocument3d()) {
        // Removed last, and by id: the sections' build steps now live on as copies in the first
        // entity.
        for (long id : moved)
            document->RemoveEntity(static_cast<int>(id));
    }
    context->Update(49);
    return true;
}

}  // namespace

namespace Ostrel {

namespace {

// Indexed by op, so the order must follow fuse, common, cut. The names are used for messages; the
// method itself receives the number.
const wchar_t* const kBooleanNames[] = {L"BooleanFuse", L"BooleanCommon", L"BooleanCut"};

}  // namespace

template <int op>
bool VmBooleanCommand<op>::execute()
{
    const wchar_t* name = kBooleanNames[op];
    VmViewContext3d* context = ToViewContext3d(getViewContext());
    if (!context)
        return false;
    const std::vector<VmEntityNode*> nodes = Selected(*context);
    // Stricter than loft and sweep: both nodes must also have presentation shapes, not just
    // topology.
    if (nodes.size() != 2 || !HasShape(*nodes[0], true) || !HasShape(*nodes[1], true))
        return false;
    VmEntityNode& target = *nodes[0];
    VmEntityNode& tool = *nodes[1];
    VrEntity& entity = *target.GetEntity();
    VBuildSource* last = LastStep(*entity.GetBuildManager());
    if (!last)
        return false;
    VmFeatureTrial trial(L"VBooleanMethod");
    if (!trial.Method()) {
        ReportRefusal(name, &entity, L"the build method is not available");
        return false;
    }
    std::unique_ptr<VBuildManager> copy = MovedInGraph(name, target, tool);
    if (!copy)
        return false;
    // The template argument goes into the method as it stands and selects the operation.
    SetParameterValue(*trial.Method(), Boolean::Method, op);
    // Target first, then tool. A cut is not symmetric, so swapping the inputs would change its
    // result.
    trial.Method()->AddInput(last);
    trial.Method()->AddInput(trial.TakeGraph(std::move(copy)));
    // The kernel layer checks boolean results itself.
    if (!trial.Run(false)) {
        ReportRefusal(name, &entity, L"the operation gives no valid shape with the other selected entity");
        return false;
    }
    // Read while the node is certain to exist; the steps below use the id alone.
    const long toolId = tool.GetId();
    // Pick results must not outlive the node they name.
    context->clearSelection();
    trial.Commit(entity);
    entity.Regenerate();
    if (VmDocument3d* document = context->getDocument3d())
        document->RemoveEntity(static_cast<int>(toolId));
    context->Update(49);
    return true;
}

// The body of execute is visible only in this file, so each operation the header declares extern
// must be instantiated here. A new op needs a line here, one in the header and an entry in
// kBooleanNames.
template class VmBooleanCommand<0>;
template class VmBooleanCommand<1>;
template class VmBooleanCommand<2>;

// 0.5 is the starting radius. It is bound as a visible parameter of each entity, so every entity
// keeps a radius of its own.
bool VmFilletCommand::execute()
{
    return AppendToSelection(*this, L"Fillet", L"VFilletMethod",
                              {{Fillet::Radius, 0.5, L"Fillet Radius", L"The Fillet Radius"}});
}

bool VmChamferCommand::execute()
{
    // Both distances start at 0.5 but are bound separately, so each entity gets two parameters
    // that can differ later.
    return AppendToSelection(*this, L"Chamfer", L"VChamferMethod",
                              {{Chamfer::Dis1, 0.5, L"Chamfer Radius", L"The Chamfer distance 1"},
                               {Chamfer::Dis2, 0.5, L"Chamfer Radius", L"The Chamfer Distance 2"}});
}

bool VmLoftCommand::execute()
{
    return JoinSections(*this, L"Loft", false);
}

bool VmSweepCommand::execute()
{
    return JoinSections(*this, L"Sweep", true);
}

}  // namespace Ostrel
