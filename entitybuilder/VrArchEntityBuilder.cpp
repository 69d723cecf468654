// The arch entity builder.
#include "entitybuilder/VrArchEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes an arch by three points and a fill flag. The recipe writes all four ids, grips the
// points and exposes only the flag; the constructor gives each id its default.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VArchSource";
    recipe.written = {Arch::StartPoint, Arch::MiddlePoint, Arch::EndPoint, Arch::Filled};
    recipe.exposed = {{Arch::Filled, L"Filled", L"FillArchDescription", false}};
    recipe.grips = {Arch::StartPoint, Arch::MiddlePoint, Arch::EndPoint};
    return recipe;
}

}  // namespace

VrArchEntityBuilder::VrArchEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // The points are not in line, so the arc is defined; its chord from start to end is about
    // 1.414 long.
    AddBoundParameter(*this, VMath::Vector3(1.0, 0.0, 0.0), Arch::StartPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 1.0, 0.0), Arch::EndPoint);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Arch::MiddlePoint);
    AddBoundParameter(*this, false, Arch::Filled);
}

}  // namespace Ostrel
