// The ellipse entity builder.
#include "entitybuilder/VrEllipseEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes an ellipse by five written ids: centre, direction, two radii and a fill flag. The
// radii and the flag are exposed for editing, the centre gets the only grip, and the direction is
// written without being exposed. The constructor adds a default for each id.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VEllipseSource";
    recipe.written = {Ellipse::Center, Ellipse::MajorRadius, Ellipse::MinorRadius, Ellipse::Direction, Ellipse::Filled};
    recipe.exposed = {
        {Ellipse::MajorRadius, L"MajorRadius", L"MajorRadiusOfEllipse", false},
        {Ellipse::MinorRadius, L"MinorRadius", L"MinorRadiusOfEllipse", false},
        {Ellipse::Filled, L"Filled", L"FillEllipseDescription", false}};
    recipe.grips = {Ellipse::Center};
    return recipe;
}

}  // namespace

VrEllipseEntityBuilder::VrEllipseEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Ellipse::Center);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 1.0), Ellipse::Direction);
    // Both radii start at 10, so the default ellipse is a circle until one of them is edited.
    AddBoundParameter(*this, 10.0, Ellipse::MajorRadius);
    AddBoundParameter(*this, 10.0, Ellipse::MinorRadius);
    AddBoundParameter(*this, false, Ellipse::Filled);
}

}  // namespace Ostrel
