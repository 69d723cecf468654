// The cylinder entity builder.
#include "entitybuilder/VrCylinderEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a cylinder by five written ids, of which radius, height and angle are exposed for
// editing. Centre and direction stay out of the exposed list, and no grips are set. The
// constructor adds a default under each of the five ids.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VCylinderSource";
    recipe.written = {Cylinder::Center, Cylinder::Direction, Cylinder::Radius, Cylinder::Height, Cylinder::Angle};
    recipe.exposed = {
        {Cylinder::Radius, L"Radius", L"RadiusOfCylinder", false},
        {Cylinder::Height, L"Height", L"HeightOfCylinder", false},
        {Cylinder::Angle, L"Angle", L"AngleOfCylinder", false}};
    return recipe;
}

}  // namespace

VrCylinderEntityBuilder::VrCylinderEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Cylinder::Center);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 1.0), Cylinder::Direction);
    // Radius and height both start at 1, so the default cylinder is twice as wide as it is high.
    AddBoundParameter(*this, 1.0, Cylinder::Radius);
    AddBoundParameter(*this, 1.0, Cylinder::Height);
    AddBoundParameter(*this, 0.0, Cylinder::Angle);
}

}  // namespace Ostrel
