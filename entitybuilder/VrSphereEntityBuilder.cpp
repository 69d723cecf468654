// The sphere entity builder.
#include "entitybuilder/VrSphereEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// Describes a sphere by centre and radius; the base builder copies both into one source, exposes
// the radius and binds a grip to the centre.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VSphereSource";
    recipe.written = {Sphere::Center, Sphere::Radius};
    recipe.exposed = {{Sphere::Radius, L"Radius", L"RadiusOfSphere", false}};
    recipe.grips = {Sphere::Center};
    return recipe;
}

}  // namespace

VrSphereEntityBuilder::VrSphereEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    // Each id in the recipe's written list needs a parameter here, because the base builder
    // dereferences its lookup.
    AddBoundParameter(*this, VMath::Vector3(0.0, 0.0, 0.0), Sphere::Center);
    AddBoundParameter(*this, 10.0, Sphere::Radius);
}

}  // namespace Ostrel
