// The rectangle entity builder.
#include "entitybuilder/VrRectangleEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "entitybuilder/VrBuilderSteps.h"
#include "geomex/VBuildManager.h"
#include "geomex/VConstraint.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

using namespace VrBuilderSteps;
using VMath::Vector3;

namespace {

// Builds a rectangle as a graph of four lines, a wire and an optional face, with a grip on each
// corner that the line ends are bound to. Width and height are build parameters; each drives the
// length of one line and of one constraint between two grips on the opposite side. Seeding reads
// the stored graph by step position, so the order in which CreateEntity makes the steps must not
// change.
const wchar_t* const kLine = L"VLineSource";

// The constraint from..to whose length follows size; the grips at its ends follow its points.
bool Constrain(const VrEntityBuilder& builder, VrEntity& entity, VBuildSource* from, VBuildSource* to,
               VrParameterItem* size)
{
    VConstraint* constraint = CreateConstraint(builder, *entity.GetConstrainManager(), L"VLineConstraint");
    if (!constraint)
        return false;
    // Points and length are written before the binds, so the constraint already agrees with the
    // grips when they start to follow it.
    SetParameterValue(*constraint, Line::StartPoint, GetParameterValue<Vector3>(*from, Sphere::Center));
    SetParameterValue(*constraint, Line::EndPoint, GetParameterValue<Vector3>(*to, Sphere::Center));
    SetMeasuredLength(*constraint, GetItemValue<double>(size));
    constraint->BindParameter(Line::Length, size);
    from->BindParameter(Sphere::Center, constraint->GetParameter(Line::StartPoint));
    to->BindParameter(Sphere::Center, constraint->GetParameter(Line::EndPoint));
    return true;
}

// The line whose end moves with size.
void Drive(VBuildSource& line, VrParameterItem* size)
{
    SetMeasuredLength(line, GetItemValue<double>(size));
    line.BindParameter(Line::Length, size);
}

}  // namespace

VrRectangleEntityBuilder::VrRectangleEntityBuilder()
{
    AddBoundParameter(*this, Vector3(0.0, 0.0, 0.0), Line::StartPoint);
    AddBoundParameter(*this, Vector3(100.0, 100.0, 0.0), Line::EndPoint);
    AddBoundParameter(*this, false, Rectangle::Filled);
}

VrEntity* VrRectangleEntityBuilder::CreateEntity()
{
    const Vector3 s = GetParameterValue<Vector3>(*this, Line::StartPoint);
    const Vector3 e = GetParameterValue<Vector3>(*this, Line::EndPoint);
    const bool filled = GetParameterValue<bool>(*this, Rectangle::Filled);
    const Vector3 corners[5] = {s, Vector3(s.x, e.y, e.z), e, Vector3(e.x, s.y, s.z), s};

    std::unique_ptr<VrEntity> entity = NewEntity(*this);
    VBuildManager& graph = *entity->GetBuildManager();
    std::vector<VBuildSource*> grips;
    for (int i = 0; i < 4; ++i) {
        VBuildSource* grip = CreateGrip(*this, *entity, corners[i]);
        if (!grip)
            return nullptr;
        grips.push_back(grip);
    }
    if (!ListGrips(*this, *entity, grips))
        return nullptr;

    VBuildSource* lines[4];
    for (int j = 0; j < 4; ++j) {
        lines[j] = CreateStep(*this, graph, kLine);
        if (!lines[j])
            return nullptr;
        SetParameterValue(*lines[j], Line::StartPoint, corners[j]);
        SetParameterValue(*lines[j], Line::EndPoint, corners[j + 1]);
        lines[j]->BindParameter(Line::StartPoint, GripCenter(*grips[j]));
        lines[j]->BindParameter(Line::EndPoint, GripCenter(*grips[(j + 1) % 4]));
    }
    VBuildSource* wire = CreateStep(*this, graph, L"VWireMethod");
    if (!wire)
        return nullptr;
    for (VBuildSource* line : lines)
        wire->AddInput(line);
    if (filled) {
        VBuildSource* face = CreateStep(*this, graph, L"VFaceMethod");
        if (!face)
            return nullptr;
        face->AddInput(wire);
    }

    const double width = (corners[2] - corners[1]).length();
    VrParameterItem* widthItem =
        Expose(*entity, nullptr, {L"Width", L"Width", L"The width of the line", true},
               VrGenericValueT<double, VrDefaultTraitT<double>>(width));
    if (!Constrain(*this, *entity, grips[0], grips[3], widthItem))
        return nullptr;
    Drive(*lines[1], widthItem);

    const double height = (corners[1] - corners[0]).length();
    VrParameterItem* heightItem =
        Expose(*entity, nullptr, {L"Height", L"Height", L"The height of the line", true},
               VrGenericValueT<double, VrDefaultTraitT<double>>(height));
    if (!Constrain(*this, *entity, grips[3], grips[2], heightItem))
        return nullptr;
    Drive(*lines[0], heightItem);
    // Until here an early return destroys the half-made entity; release passes ownership to the
    // caller.
    return entity.release();
}

void VrRectangleEntityBuilder::SeedFromStored(const VBuildManager& stored)
{
    const VBuildSource* first = StoredStep(stored, 0, kLine);
    const VBuildSource* second = StoredStep(stored, 1, kLine);
    // Both lines are checked before anything is seeded, so the builder never ends up with one
    // stored corner and one old one.
    if (!first || !second)
        return;
    Seed(*this, *first, Line::StartPoint);
    Seed(*this, *second, Line::EndPoint);
    // Steps 0 to 3 are the lines and step 4 is the wire, so a face is step 5.
    SetParameterValue(*this, Rectangle::Filled, StoredStep(stored, 5, L"VFaceMethod") != nullptr);
}

}  // namespace Ostrel
