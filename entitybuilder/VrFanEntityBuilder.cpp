// The fan entity builder.
#include "entitybuilder/VrFanEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a fan by start, centre, end and a fill flag. The recipe writes all four, grips the
// points and exposes only the flag; the constructor gives each id its default.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VFanSource";
    recipe.written = {Fan::StartPoint, Fan::CenterPoint, Fan::EndPoint, Fan::Filled};
    recipe.exposed = {{Fan::Filled, L"Filled", L"FillFanDescription", false}};
    recipe.grips = {Fan::StartPoint, Fan::CenterPoint, Fan::EndPoint};
    return recipe;
}

}  // namespace

VrFanEntityBuilder::VrFanEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // Start and end lie 1 from the centre and at right angles, so the default radius is 1.
    AddBoundParameter(*this, VMath::Vector3(1.0, 0.0, 0.0), Fan::StartPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 1.0, 0.0), Fan::EndPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Fan::CenterPoint);
    AddBoundParameter(*this, false, Fan::Filled);
}

}  // namespace Ostrel
