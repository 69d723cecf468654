// The polyline entity builder.
#include "entitybuilder/VrPolylineEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes an open polyline as one source fed with a vertex list; the base builder makes and
// seeds the entity.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VPolylineSource";
    recipe.written = {Polyline::Vertics};
    recipe.vertices = Polyline::Vertics;
    recipe.minVertices = 2;
    return recipe;
}

}  // namespace

VrPolylineEntityBuilder::VrPolylineEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // The list starts empty, so CreateEntity returns null until two points are set.
    AddBoundParameter(*this, std::vector<VMath::Vector3>(), Polyline::Vertics);
}

}  // namespace Ostrel
