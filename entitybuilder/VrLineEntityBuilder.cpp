// The line entity builder.
#include "entitybuilder/VrLineEntityBuilder.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geomex/VBuildSource.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

using VMath::Vector3;

namespace {

// Describes a line as one source with two end points and a length; the base builder copies the
// points in, calls PrepareSource, then exposes the length and binds a grip to each end.
VrSourceEntityBuilder::Recipe MakeRecipe()
{
    VrSourceEntityBuilder::Recipe recipe;
    recipe.sourceKey = L"VLineSource";
    recipe.written = {Line::StartPoint, Line::EndPoint};
    recipe.exposed = {{Line::Length, L"Length", L"The length of the line", true}};
    recipe.grips = {Line::StartPoint, Line::EndPoint};
    return recipe;
}

}  // namespace

VrLineEntityBuilder::VrLineEntityBuilder() : VrSourceEntityBuilder(MakeRecipe())
{
    AddBoundParameter(*this, Vector3(0.0, 0.0, 0.0), Line::StartPoint);
    AddBoundParameter(*this, Vector3(100.0, 100.0, 0.0), Line::EndPoint);
}

void VrLineEntityBuilder::PrepareSource(VBuildSource& source)
{
    // The points come from the source, not the builder, so the length matches what the source
    // holds. From (0, 0, 0) to (3, 4, 0) the exposed length starts at 5.
    const Vector3 start = GetParameterValue<Vector3>(source, Line::StartPoint);
    const Vector3 end = GetParameterValue<Vector3>(source, Line::EndPoint);
    VrBuilderSteps::SetMeasuredLength(source, (end - start).length());
}

}  // namespace Ostrel
