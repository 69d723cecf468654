// The builder shape of the primitives and curves: the entity's one build source of the builder's
// kind takes the builder's values, its editable values are exposed as build parameters bound to it,
// and grip spheres sit on its key points, the last grip step listing them all.
#pragma once

#include "data/VrEntityBuilder.h"
#include "entitybuilder/VrBuilderSteps.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ostrel {

class VBuildSource;

class VrSourceEntityBuilder : public VrEntityBuilder {
public:
    // What a kind's builder makes.
    struct Recipe {
        std::wstring sourceKey;
        // Builder parameters copied into the source, in this order.
        std::vector<std::wstring> written;
        std::vector<VrExposedParameter> exposed;
        // Key points with a grip each, bound to the source's point of that id.
        std::vector<std::wstring> grips;
        // A point list with one unbound grip per vertex, and the fewest vertices that make an entity.
        std::wstring vertices;
        std::size_t minVertices = 0;
    };

    // Null, before anything is made, when a point list holds too few vertices or a step kind is not
    // registered. Each exposed item starts at the value the source holds after the writes, so a
    // value its veto refused shows the source's own.
    VrEntity* CreateEntity() override;
    // The builder's parameters from the stored source (step 0), when it is of the builder's kind.
    void SeedFromStored(const VBuildManager& stored) override;

protected:
    explicit VrSourceEntityBuilder(Recipe recipe);

    // Runs once the builder's values are in the source, before anything is exposed.
    virtual void PrepareSource(VBuildSource& source);

private:
    Recipe m_recipe;
};

}  // namespace Ostrel
