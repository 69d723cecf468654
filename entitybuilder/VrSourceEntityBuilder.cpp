// Entities of one build source with exposed parameters and grips.
#include "entitybuilder/VrSourceEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "geomex/VBuildManager.h"

#include <utility>

namespace Ostrel {

using namespace VrBuilderSteps;
using VMath::Vector3;

// Runs one creation sequence for the kind its recipe describes: check the vertices, make the
// source, write the builder's values, let PrepareSource adjust it, expose items, then add grips.
// The order matters because the exposed items and the bound grips read what the source holds after
// the writes and that hook. SeedFromStored goes the other way, filling the builder's parameters
// from a stored source so that the sequence can run again.
VrSourceEntityBuilder::VrSourceEntityBuilder(Recipe recipe) : m_recipe(std::move(recipe)) {}

void VrSourceEntityBuilder::PrepareSource(VBuildSource&) {}

VrEntity* VrSourceEntityBuilder::CreateEntity()
{
    std::vector<Vector3> vertices;
    if (!m_recipe.vertices.empty()) {
        vertices = GetParameterValue<std::vector<Vector3>>(*this, m_recipe.vertices);
        if (vertices.size() < m_recipe.minVertices)
            return nullptr;
    }

    std::unique_ptr<VrEntity> entity = NewEntity(*this);
    VBuildSource* source = CreateStep(*this, *entity->GetBuildManager(), m_recipe.sourceKey);
    if (!source)
        return nullptr;
    for (const std::wstring& id : m_recipe.written)
        Write(*source, *GetParameter(id));
    PrepareSource(*source);

    for (const VrExposedParameter& parameter : m_recipe.exposed) {
        const VrParameterItem* own = GetParameter(parameter.id);
        const VrParameterItem* held = source->GetParameter(parameter.id);
        // A value the builder also holds is shown as the source took it. One that only the source
        // has, such as a line's length, is exposed if valid and otherwise skipped without failing
        // the entity.
        if (own)
            Expose(*entity, source, parameter, HeldValue(*source, *own));
        else if (held && held->IsValid())
            Expose(*entity, source, parameter, *held->GetValue());
    }

    std::vector<VBuildSource*> grips;
    for (const std::wstring& id : m_recipe.grips) {
        VBuildSource* grip = CreateGrip(*this, *entity, GetParameterValue<Vector3>(*source, id));
        if (!grip)
            return nullptr;
        source->BindParameter(id, GripCenter(*grip));
        grips.push_back(grip);
    }
    for (const Vector3& vertex : vertices) {
        VBuildSource* grip = CreateGrip(*this, *entity, vertex);
        if (!grip)
            return nullptr;
        grips.push_back(grip);
    }
    // A recipe without grips adds no listing step, so nothing is put into the grip graph.
    if (!grips.empty() && !ListGrips(*this, *entity, grips))
        return nullptr;
    return entity.release();
}

void VrSourceEntityBuilder::SeedFromStored(const VBuildManager& stored)
{
    const VBuildSource* source = StoredStep(stored, 0, m_recipe.sourceKey);
    if (!source)
        return;
    for (auto it = GetParameterManager().beginParameter(); it != GetParameterManager().endParameter(); ++it)
        Seed(*this, *source, it->first);
}

}  // namespace Ostrel
