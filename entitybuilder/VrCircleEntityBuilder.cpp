// The circle entity builder.
#include "entitybuilder/VrCircleEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a circle by centre, direction, radius and fill flag. All four are written to the
// source, radius and flag are exposed for editing, and the centre alone gets a grip. The
// constructor adds a default for each id in the recipe.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VCircleSource";
    recipe.written = {Circle::Center, Circle::Radius, Circle::Direction, Circle::Filled};
    recipe.exposed = {
        {Circle::Radius, L"Radius", L"RadiusOfCircle", false},
        {Circle::Filled, L"Filled", L"FillCircleDescription", false}};
    recipe.grips = {Circle::Center};
    return recipe;
}

}  // namespace

VrCircleEntityBuilder::VrCircleEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Circle::Center);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 1.0), Circle::Direction);
    // The default circle is 20 across and lies in the XY plane, its direction being +Z.
    AddBoundParameter(*this, 10.0, Circle::Radius);
    AddBoundParameter(*this, false, Circle::Filled);
}

}  // namespace Ostrel
