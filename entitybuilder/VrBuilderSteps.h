// What every entity builder does with an entity's graphs: create steps by key (an unknown key is
// logged and makes no entity), copy values into a step through its veto, expose editable build
// parameters, put grip spheres on key points, and read values back from a stored graph.
#pragma once

#include "core/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrel {

class VBuildManager;
class VBuildSource;
class VBuildSourceManager;
class VConstraint;
class VConstraintManager;
class VrEntity;
class VrEntityBuilder;
class VrParameterItem;
class VrParameterItemSet;
class VrValue;

// An editable build parameter: its id (also the name of the source parameter it is bound to), its
// caption and description, localisation keys unless literal.
struct VrExposedParameter {
    std::wstring id;
    std::wstring caption;
    std::wstring description;
    bool literal = false;
    bool readOnly = false;
};

namespace VrBuilderSteps {

// A new entity that records the builder's class-id name.
std::unique_ptr<VrEntity> NewEntity(const VrEntityBuilder& builder);

// The step of that kind, added to graph; null, with a log line naming builder and key, when the
// builder factory does not know the key (the geometry plug-in is not loaded).
VBuildSource* CreateStep(const VrEntityBuilder& builder, VBuildSourceManager& graph, const std::wstring& key);
VConstraint* CreateConstraint(const VrEntityBuilder& builder, VConstraintManager& constraints,
                              const std::wstring& key);

// Sets the set's parameter of value's id to value and asks the veto even when it is equal; a refused
// value is set back. Nothing happens when the set lacks the id or holds another class of value.
void Write(VrParameterItemSet& set, const VrParameterItem& value);

// The value a step holds after the writes, or fallback's when the step lacks the id or holds another
// class under it.
const VrValue& HeldValue(const VrParameterItemSet& step, const VrParameterItem& fallback);

// A new visible build parameter of entity starting at value; its changes mark the graph modified.
// Bound both ways to source's parameter of the same id when source is given.
VrParameterItem* Expose(VrEntity& entity, VBuildSource* source, const VrExposedParameter& parameter,
                        const VrValue& value);

// A grip sphere at point in the entity's grip graph, or null (logged) without "VSphereSource".
VBuildSource* CreateGrip(const VrEntityBuilder& builder, VrEntity& entity, const VMath::Vector3& point);
VrParameterItem* GripCenter(const VBuildSource& grip);
// The grip graph's last step, listing every grip in order; false (logged) without "VMultiSource".
bool ListGrips(const VrEntityBuilder& builder, VrEntity& entity, const std::vector<VBuildSource*>& grips);

// Sets a line's or line constraint's "Line_Length" to length without moving its end: the length a
// user edits then starts at the measured size.
void SetMeasuredLength(VrParameterItemSet& segment, double length);

// The step of that id in a stored graph when it is of the given kind, else null.
const VBuildSource* StoredStep(const VBuildManager& stored, int id, const std::wstring& kind);
// Copies into the builder's parameter of that id the stored item of the same id and value class.
void Seed(VrEntityBuilder& builder, const VrParameterItemSet& stored, const std::wstring& id);

}  // namespace VrBuilderSteps

}  // namespace Ostrel
