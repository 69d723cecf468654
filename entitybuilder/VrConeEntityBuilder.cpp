// The cone entity builder.
#include "entitybuilder/VrConeEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a cone by six written ids, four of which are exposed: both radii, the height and the
// angle. Centre and direction are written but not offered as editable parameters, and there are no
// grips. The constructor adds a default for each of the six.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VConeSource";
    recipe.written = {Cone::Center, Cone::Direction, Cone::Radius, Cone::Height, Cone::Angle, Cone::RadiusTop};
    recipe.exposed = {
        {Cone::Radius, L"Radius", L"RadiusOfCone", false},
        {Cone::Height, L"Height", L"HeightOfCone", false},
        {Cone::RadiusTop, L"RadiusTop", L"TopRadiusOfCone", false},
        {Cone::Angle, L"Angle", L"AngleOfCone", false}};
    return recipe;
}

}  // namespace

VrConeEntityBuilder::VrConeEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Cone::Center);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 1.0), Cone::Direction);
    AddBoundParameter(*this, 1.0, Cone::Radius);
    // With a top radius of 0 over a base radius of 1, the default cone ends in a point.
    AddBoundParameter(*this, 0.0, Cone::RadiusTop);
    AddBoundParameter(*this, 1.0, Cone::Height);
    AddBoundParameter(*this, 0.0, Cone::Angle);
}

}  // namespace Ostrel
