// An open polyline through a point list.
#include "geombuilder/VPolylineSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <string>

namespace Ostrel {

// Draws an open line through a point list. The hook checks only the id; doBuild copies the points
// into m_cached and passes them to AddThroughPoints.
VPolylineSource::VPolylineSource()
{
    AddBound(m_cached.points, Polyline::Vertics);
}

void VPolylineSource::Dump(VmDumpContext& ctx) const
{
    // Prints the cached count, so points changed since the last build are not reflected yet.
    VDumpText(ctx)
        .Line(L"VPolylineSource ")
        .Line(L"  Point Number: " + std::to_wstring(m_cached.points.size()));
}

bool VPolylineSource::OnChangeParameter(const VrParameterItem& item)
{
    return item.GetId() == Polyline::Vertics;
}

bool VPolylineSource::doBuild(VBuildResult* result)
{
    m_cached.points = GetParameterValue<std::vector<VMath::Vector3>>(*this, Polyline::Vertics);
    // MakePolyline goes in as a function pointer, which leaves the cases of too few points to the
    // helper.
    VBuildOutput::AddThroughPoints(result, m_cached.points, &VBrepTools::MakePolyline);
    return result->Size() != 0;
}

}  // namespace Ostrel
