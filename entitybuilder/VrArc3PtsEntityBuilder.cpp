// The arc3pts entity builder.
#include "entitybuilder/VrArc3PtsEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes an arc by three points: the recipe names the source and the ids to write and to grip,
// and the constructor then gives each of those ids a start value.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VArc3PtsSource";
    recipe.written = {Arc3Pts::StartPoint, Arc3Pts::MiddlePoint, Arc3Pts::EndPoint};
    recipe.grips = {Arc3Pts::StartPoint, Arc3Pts::MiddlePoint, Arc3Pts::EndPoint};
    return recipe;
}

}  // namespace

VrArc3PtsEntityBuilder::VrArc3PtsEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // The three defaults are not in line, so they fix one circle: centre (0.5, 0.5, 0), radius
    // about 0.707.
    AddBoundParameter(*this, VMath::Vector3(1.0, 0.0, 0.0), Arc3Pts::StartPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 1.0, 0.0), Arc3Pts::EndPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Arc3Pts::MiddlePoint);
}

}  // namespace Ostrel
