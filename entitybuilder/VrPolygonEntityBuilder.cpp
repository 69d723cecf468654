// The polygon entity builder.
#include "entitybuilder/VrPolygonEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a polygon as one source fed with a vertex list and a fill flag, and leaves creation
// and seeding to the base builder.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VPolygonSource";
    recipe.written = {Polygon::Vertics, Polygon::Filled};
    recipe.exposed = {{Polygon::Filled, L"Filled", L"Filled the polygon", true}};
    recipe.vertices = Polygon::Vertics;
    recipe.minVertices = 3;
    return recipe;
}

}  // namespace

VrPolygonEntityBuilder::VrPolygonEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // The list starts empty, so CreateEntity returns null until at least three points are set.
    AddBoundParameter(*this, std::vector<VMath::Vector3>(), Polygon::Vertics);
    AddBoundParameter(*this, false, Polygon::Filled);
}

}  // namespace Ostrel
