// Edge bevelling of the input shapes.
#include "geombuilder/VChamferMethod.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Bevels each gathered input shape with two distances, which start at 0.3. OnChangeParameter
// caches accepted distances, and doBuild reads both again before the kernel calls.
VChamferMethod::VChamferMethod()
{
    AddBound(m_cached.distance1, Chamfer::Dis1);
    AddBound(m_cached.distance2, Chamfer::Dis2);
}

bool VChamferMethod::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    // The id is tested first, so only the two distances reach the number check.
    if ((id != Chamfer::Dis1 && id != Chamfer::Dis2) || !VVetoRules::IsPositive(item))
        return false;
    (id == Chamfer::Dis1 ? m_cached.distance1 : m_cached.distance2) = GetItemValue<double>(&item);
    return true;
}

bool VChamferMethod::doBuild(VBuildResult* result)
{
    m_cached.distance1 = GetParameterValue<double>(*this, Chamfer::Dis1);
    m_cached.distance2 = GetParameterValue<double>(*this, Chamfer::Dis2);
    // Each shape is bevelled on its own: if one of three fails, two are added and the build still
    // succeeds. With no input shapes it returns false.
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::Chamfer(shape, m_cached.distance1, m_cached.distance2));
    return result->Size() != 0;
}

}  // namespace Ostrel
