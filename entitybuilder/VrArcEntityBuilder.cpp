// The arc entity builder.
#include "entitybuilder/VrArcEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes an arc by start, centre and end: the recipe names the source and uses the same three
// ids for writing and for grips, and the constructor gives each a default.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VArcSource";
    recipe.written = {Arc::StartPoint, Arc::CenterPoint, Arc::EndPoint};
    recipe.grips = {Arc::StartPoint, Arc::CenterPoint, Arc::EndPoint};
    return recipe;
}

}  // namespace

VrArcEntityBuilder::VrArcEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // Start and end both lie 1 from the centre at the origin, a quarter turn apart.
    AddBoundParameter(*this, VMath::Vector3(1.0, 0.0, 0.0), Arc::StartPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 1.0, 0.0), Arc::EndPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Arc::CenterPoint);
}

}  // namespace Ostrel
