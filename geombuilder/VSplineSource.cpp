// An interpolating spline through a point list.
#include "geombuilder/VSplineSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <string>

namespace Ostrel {

// Builds one interpolated curve from a stored point list. Each build copies the current parameter
// value into the cache, then hands that cache and the spline function to the shared point helper.
// The dump prints the size of the same cached list.
VSplineSource::VSplineSource()
{
    AddBound(m_cached.points, Spline::Vertics);
}

void VSplineSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx)
        .Line(L"VSplineSource ")
        .Line(L"  Point Number: " + std::to_wstring(m_cached.points.size()));
}

bool VSplineSource::OnChangeParameter(const VrParameterItem& item)
{
    return item.GetId() == Spline::Vertics;
}

bool VSplineSource::doBuild(VBuildResult* result)
{
    m_cached.points = GetParameterValue<std::vector<VMath::Vector3>>(*this, Spline::Vertics);
    VBuildOutput::AddThroughPoints(result, m_cached.points, &VBrepTools::MakeSpline);
    // An empty result is the failure signal, as with a list too short for a curve.
    return result->Size() != 0;
}

}  // namespace Ostrel
