// The box entity builder.
#include "entitybuilder/VrBoxEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a box by three ids that are all written to the source, of which only the size is
// exposed for editing. The constructor gives each of the three a default.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VBoxSource";
    recipe.written = {Box::Start, Box::Direction, Box::Size};
    recipe.exposed = {{Box::Size, L"Size", L"SizeOfBox", false}};
    return recipe;
}

}  // namespace

VrBoxEntityBuilder::VrBoxEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Box::Start);
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 1.0), Box::Direction);
    // Each side starts at 1, so no extent of the default box is zero.
    AddBoundParameter(*this, VMath::Vector3(1.0, 1.0, 1.0), Box::Size);
}

}  // namespace Ostrel
