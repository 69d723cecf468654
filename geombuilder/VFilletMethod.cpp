// Edge rounding of the input shapes.
#include "geombuilder/VFilletMethod.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Rounds the gathered input shapes with one shared radius. The hook lets in only a positive value,
// and doBuild reads the parameter again before it calls the kernel.
VFilletMethod::VFilletMethod()
{
    AddBound(m_cached.radius, Fillet::Radius);
}

bool VFilletMethod::OnChangeParameter(const VrParameterItem& item)
{
    // The id is compared first, so IsPositive is asked about the radius item only; either refusal
    // leaves the cached radius as it was.
    if (item.GetId() != Fillet::Radius || !VVetoRules::IsPositive(item))
        return false;
    m_cached.radius = GetItemValue<double>(&item);
    return true;
}

bool VFilletMethod::doBuild(VBuildResult* result)
{
    m_cached.radius = GetParameterValue<double>(*this, Fillet::Radius);
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::Fillet(shape, m_cached.radius));
    return result->Size() != 0;
}

}  // namespace Ostrel
