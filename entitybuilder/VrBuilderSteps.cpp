// Steps, exposed parameters, grips and seeding shared by the entity builders.
#include "entitybuilder/VrBuilderSteps.h"

#include "core/base/TSingleton.h"
#include "core/config/VmLocalizationManager.h"
#include "core/param/OneWayBind.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "core/platform/VmDiagnosticLog.h"
#include "data/VrEntity.h"
#include "data/VrEntityBuilder.h"
#include "geomex/VBuildManager.h"
#include "geomex/VConstraint.h"
#include "geomex/VConstraintManager.h"
#include "geomex/VParameterNames.h"

#include <typeinfo>

namespace Ostrel {

namespace VrBuilderSteps {

namespace {

// Supplies the small operations from which a builder assembles an entity. A builder starts with an
// empty entity, creates steps in its build graph, writes its own parameters into them and exposes
// some of the resulting values; grips go into a separate graph of the same entity. Seeding runs
// the other way, from a stored graph back into the builder. Failures to create a step or
// constraint are logged here and come back as null or false, so callers must test the result.
const std::wstring& BuilderName(const VrEntityBuilder& builder)
{
    return builder.getDynamicClassId().getName();
}

void LogMissing(const VrEntityBuilder& builder, const wchar_t* what, const std::wstring& key)
{
    VmDiagnosticLog(BuilderName(builder) + L": no " + what + L" \"" + key +
                    L"\" is registered, no entity is made");
}

// Values of one class: the same type code can hold another class (text and point list share 5),
// and assigning across classes throws.
bool SameClass(const VrValue& a, const VrValue& b)
{
    return a.GetType() == b.GetType() && typeid(a) == typeid(b);
}

std::wstring Text(const std::wstring& text, bool literal)
{
    if (literal)
        return text;
    // The key is narrowed one character at a time, so localisation keys must be plain ASCII;
    // literal text has returned above and may hold any character.
    return TSingleton<VmLocalizationManager>::Instance().FindString(std::string(text.begin(), text.end()));
}

}  // namespace

std::unique_ptr<VrEntity> NewEntity(const VrEntityBuilder& builder)
{
    auto entity = std::make_unique<VrEntity>();
    entity->SetEntityBuilder(BuilderName(builder));
    return entity;
}

VBuildSource* CreateStep(const VrEntityBuilder& builder, VBuildSourceManager& graph, const std::wstring& key)
{
    VBuildSource* step = graph.CreateBuilder(key);
    if (!step)
        LogMissing(builder, L"build step", key);
    return step;
}

VConstraint* CreateConstraint(const VrEntityBuilder& builder, VConstraintManager& constraints,
                              const std::wstring& key)
{
    VConstraint* constraint = constraints.CreateConstraint(key);
    if (!constraint)
        LogMissing(builder, L"constraint", key);
    return constraint;
}

void Write(VrParameterItemSet& set, const VrParameterItem& value)
{
    VrParameterItem* item = set.GetParameter(value.GetId());
    if (!item || !item->IsValid() || !value.IsValid() || !SameClass(*item->GetValue(), *value.GetValue()))
        return;
    // SetValue overwrites the item's value and the veto is asked with the new value already in
    // place, so the old one must be copied first. If 5 replaces 3 and is refused, the copy puts 3
    // back.
    const std::unique_ptr<VrValue> old(item->GetValue()->Clone());
    item->SetValue(*value.GetValue());
    if (!detail::VrParameterItemSetAccess::AskChange(set, *item))
        item->SetValue(*old);
}

// The result refers to a value inside the step or the fallback, not to a copy, so it must not
// outlive them or be kept across a later write. Expose clones it.
const VrValue& HeldValue(const VrParameterItemSet& step, const VrParameterItem& fallback)
{
    const VrParameterItem* item = step.GetParameter(fallback.GetId());
    if (item && item->IsValid() && SameClass(*item->GetValue(), detail::RequireValue(&fallback)))
        return *item->GetValue();
    return *fallback.GetValue();
}

VrParameterItem* Expose(VrEntity& entity, VBuildSource* source, const VrExposedParameter& parameter,
                        const VrValue& value)
{
    VBuildManager& graph = *entity.GetBuildManager();
    VrParamDef def;
    def.SetCaption(Text(parameter.caption, parameter.literal));
    def.SetDescription(Text(parameter.description, parameter.literal));
    def.SetVisible(true);
    def.SetReadOnly(parameter.readOnly);
    auto item = std::make_unique<VrParameterItem>(parameter.id, value.Clone(), def);
    // A refused item is still held by the unique_ptr and is deleted on return; the caller gets
    // null and nothing is bound.
    if (!graph.GetParameterManager().AddParameter(item.get()))
        return nullptr;
    // The parameter manager has the item from here on, so the pointer returned is only borrowed.
    VrParameterItem* exposed = item.release();
    OneWayBind().Connect(*exposed, graph);
    if (source)
        source->BindParameter(parameter.id, exposed);
    return exposed;
}

VBuildSource* CreateGrip(const VrEntityBuilder& builder, VrEntity& entity, const VMath::Vector3& point)
{
    VBuildSource* grip = CreateStep(builder, *entity.GetGripManager(), L"VSphereSource");
    if (grip)
        SetParameterValue(*grip, Sphere::Center, point);
    return grip;
}

VrParameterItem* GripCenter(const VBuildSource& grip)
{
    return grip.GetParameter(Sphere::Center);
}

bool ListGrips(const VrEntityBuilder& builder, VrEntity& entity, const std::vector<VBuildSource*>& grips)
{
    // The list is created after the grips it is given, which makes it the last step of the grip
    // graph; an empty vector still makes a list, without inputs.
    VBuildSource* list = CreateStep(builder, *entity.GetGripManager(), L"VMultiSource");
    if (!list)
        return false;
    for (VBuildSource* grip : grips)
        list->AddInput(grip);
    return true;
}

void SetMeasuredLength(VrParameterItemSet& segment, double length)
{
    SetItemValue(segment.GetParameter(Line::Length), length);
}

const VBuildSource* StoredStep(const VBuildManager& stored, int id, const std::wstring& kind)
{
    // A wrong kind gives the same null as a missing id, so a caller can't tell the two apart. The
    // class name must match exactly.
    const VBuildSource* step = stored.FindBuilder(id);
    if (!step || step->getDynamicClassId().getName() != kind)
        return nullptr;
    return step;
}

void Seed(VrEntityBuilder& builder, const VrParameterItemSet& stored, const std::wstring& id)
{
    // A missing id leaves the builder's default alone. A found one still passes through Write, so
    // the builder's own veto can refuse it.
    const VrParameterItem* from = stored.GetParameter(id);
    if (from)
        Write(builder, *from);
}

}  // namespace VrBuilderSteps

}  // namespace Ostrel
