// The feature commands: extrude and revolve hand out their editors; the booleans, fillet, chamfer, loft
// and sweep work at once on the selection. Each tries its new build method first and changes the
// entities only when the method gives a sound shape.
#pragma once

#include <functional>
#include <list>
#include <string>
#include <vector>

#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"
#include "designcmd/VmDesignCommand.h"
#include "designcmd/VmExtrudeEditor.h"
#include "designcmd/VmRevolEditor.h"

namespace Ostrel {
class VBuildSource;
class VmEntityNode;
struct VmBoundValue;
class VmViewContext3d;
class VTopoShape;

// What the feature commands and editors share about the nodes they work on.
namespace VmFeatureNodes {
// Two clicks closer than this give no height (the extrusion takes 1.0) and no axis (the second click
// does not count).
inline constexpr double kMinClickDistance = 0.001;
// The selected entity nodes in selection order, each node once.
std::vector<VmEntityNode*> Selected(VmViewContext3d& context);
// The node has an entity whose model shape holds topology (and, with shown, presentation shapes).
bool HasShape(const VmEntityNode& node, bool shown = false);
// The top-level node of that id while it is still in the document, else null: editors keep node ids,
// never nodes, from one event to the next.
VmEntityNode* Find(VmViewContext3d& context, long id);
// AppendMethod (VmFeatureTrial.h) on the entity of each node still in the document, each entity once
// (copies share it). True when any entity took the method.
// setup also receives the node the entity was found through.
bool AppendToEach(VmViewContext3d& context, const std::list<long>& ids, const wchar_t* command,
                  const std::wstring& key, const std::function<void(VBuildSource&, const VmEntityNode&)>& setup,
                  const std::vector<VmBoundValue>& bound, bool checkShapes);
// Where the node's shape shows: its enclosing groups' placements over its own.
VMath::Matrix4 WorldMatrix(const VmEntityNode& node);
// The ids of the nodes, in order.
std::list<long> Ids(const std::vector<VmEntityNode*>& nodes);
// The click marks of the extrude and revolve editors: spheres of radius 1 at the points and, for two,
// the line between them; the caller owns them (null entries where the kernel made none).
std::list<VTopoShape*> ClickMarks(const std::vector<VMath::Vector3>& points);
}  // namespace VmFeatureNodes

}  // namespace Ostrel

// Enabled with one or more entities selected.
class VmExtrudeCommand : public Ostrel::VmEditorCommandT<Ostrel::VmExtrudeEditor, Ostrel::VmSelectionCommand> {
public:
    VmExtrudeCommand() : VmEditorCommandT(1, 0) {}
};

class VmRevolCommand : public Ostrel::VmEditorCommandT<Ostrel::VmRevolEditor, Ostrel::VmSelectionCommand> {
public:
    VmRevolCommand() : VmEditorCommandT(1, 0) {}
};

namespace Ostrel {

// op: 0 fuse, 1 common, 2 cut. The second selected node's graph is copied into the first entity,
// placed as the node is shown relative to the first node, and the second node goes.
template <int op>
class VmBooleanCommand : public VmSelectionCommand {
public:
    VmBooleanCommand() : VmSelectionCommand(2, 2) {}
    bool execute() override;
};

extern template class VmBooleanCommand<0>;
extern template class VmBooleanCommand<1>;
extern template class VmBooleanCommand<2>;

class VmFilletCommand : public VmSelectionCommand {
public:
    VmFilletCommand() : VmSelectionCommand(1, 0) {}
    // True when at least one entity took the fillet.
    bool execute() override;
};

class VmChamferCommand : public VmSelectionCommand {
public:
    VmChamferCommand() : VmSelectionCommand(1, 0) {}
    // True when at least one entity took the chamfer.
    bool execute() override;
};

// Sections in selection order: the first entity's shape, then the other nodes' copied graphs.
class VmLoftCommand : public VmSelectionCommand {
public:
    VmLoftCommand() : VmSelectionCommand(2, 0) {}
    bool execute() override;
};

// The other nodes' copied graphs as profiles, the first entity's shape last as the spine.
class VmSweepCommand : public VmSelectionCommand {
public:
    VmSweepCommand() : VmSelectionCommand(2, 0) {}
    bool execute() override;
};

}  // namespace Ostrel
