// A feature's new build method tried on an entity's current outputs before it joins the entity's graph.
// The method is built outside every graph, with the entity's last step and the graph copies it takes in
// as inputs, so a refused operation leaves the entity, its graph and its parameters as they were.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/math/Matrix4.h"
#include "core/math/Vector3.h"

namespace Ostrel {

class VBuildManager;
class VBuildSource;
class VrEntity;

// A node's placement as the transform method takes it.
struct VmPlacementForm {
    VMath::Vector3 translate{0.0, 0.0, 0.0};
    VMath::Vector3 scale{1.0, 1.0, 1.0};
    VMath::Vector3 rotation{0.0, 0.0, 0.0};

    bool IsIdentity() const;
};

// The placement that puts a shape shown under `moved` where it shows when drawn under `first`:
// first^-1 x moved, as the transform method's translation, uniform scale and rotation. False when the
// product has no such form (a non-uniform scale under a rotation, a zero scale).
bool RelativePlacement(const VMath::Matrix4& first, const VMath::Matrix4& moved, VmPlacementForm& form);

// Appends a "VTransformMethod" with the placement to the graph, built on the graph's former last step;
// nothing for the identity. False when the graph is empty or the method kind is not registered.
bool PlaceGraph(VBuildManager& graph, const VmPlacementForm& form);

// The graph's last step (the one its output comes from), or null.
VBuildSource* LastStep(const VBuildManager& graph);

class VmFeatureTrial {
public:
    // A new method of the kind registered under key, owned by the trial; Method() is null for an
    // unknown key.
    explicit VmFeatureTrial(const std::wstring& key);
    VmFeatureTrial(const VmFeatureTrial&) = delete;
    VmFeatureTrial& operator=(const VmFeatureTrial&) = delete;
    // Deletes the method and the graph copies unless they were committed.
    ~VmFeatureTrial();

    VBuildSource* Method() const { return m_method.get(); }

    // Keeps a copy of another entity's graph that the method takes as an input; the trial owns it
    // until Commit hands it to the entity's graph. Returns the graph.
    VBuildManager* TakeGraph(std::unique_ptr<VBuildManager> graph);

    // Builds the method. True when it gave at least one shape and, with checkShapes, every shape is
    // sound (VBrepTools::IsSound). Methods whose operation checks its own result pass false.
    bool Run(bool checkShapes);

    // After a successful Run: appends the taken graphs in the order taken, then the method, to the
    // entity's graph and marks the graph; the caller regenerates the entity. The method keeps the output
    // it built, so nothing is computed twice. Returns the committed method (owned by the graph), or null
    // when Run did not succeed (nothing is appended then).
    VBuildSource* Commit(VrEntity& entity);

private:
    std::unique_ptr<VBuildSource> m_method;
    std::vector<std::unique_ptr<VBuildManager>> m_graphs;
    bool m_sound = false;
};

// A value of a new method that the user edits later: the method's parameter and the entity parameter
// bound to it share the id.
struct VmBoundValue {
    const std::wstring& id;
    double value;
    const wchar_t* caption;
    const wchar_t* description;
};

// Tells the user that command left entity (null: none in particular) unchanged, and why.
void ReportRefusal(const std::wstring& command, const VrEntity* entity, const std::wstring& reason);

// One method of kind key appended to entity on its last step: setup sets the method's other parameters,
// the bound values are set, the method is tried (checkShapes as for Run) and only a sound result is
// committed; each bound value then becomes a new visible entity parameter bound to the method. An id
// the entity holds already (a second fillet) keeps its parameter, which stays with the earlier method:
// the new method is left unbound, as a reopened design has it. False, with the refusal reported and
// the entity untouched, when the entity has no step or the method fails.
bool AppendMethod(VrEntity& entity, const std::wstring& command, const std::wstring& key,
                  const std::function<void(VBuildSource&)>& setup, const std::vector<VmBoundValue>& bound,
                  bool checkShapes);

}  // namespace Ostrel
