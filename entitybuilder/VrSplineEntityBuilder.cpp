// The spline entity builder.
#include "entitybuilder/VrSplineEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a spline as one source fed with a vertex list; the base builder makes and seeds the
// entity.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VSplineSource";
    recipe.written = {Spline::Vertics};
    recipe.vertices = Spline::Vertics;
    recipe.minVertices = 2;
    return recipe;
}

}  // namespace

VrSplineEntityBuilder::VrSplineEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // The list starts empty, so CreateEntity returns null until two points are set.
    AddBoundParameter(*this, std::vector<VMath::Vector3>(), Spline::Vertics);
}

}  // namespace Ostrel
