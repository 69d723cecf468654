// A closed polygon, open or filled.
#include "geombuilder/VPolygonSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Closes a point list into a polygon wire or face. The hook checks only the id; the values are
// fetched from the parameters in doBuild, which hands the finished outline and the fill flag to
// AddFilled.
VPolygonSource::VPolygonSource()
{
    AddBound(m_cached.points, Polygon::Vertics);
    AddBound(m_cached.filled, Polygon::Filled);
}

void VPolygonSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VPolygonSource ");
}

bool VPolygonSource::OnChangeParameter(const VrParameterItem& item)
{
    // Accepts without caching, so m_cached.points changes at the next build and not here.
    return item.GetId() == Polygon::Vertics || item.GetId() == Polygon::Filled;
}

bool VPolygonSource::doBuild(VBuildResult* result)
{
    m_cached.points = GetParameterValue<std::vector<VMath::Vector3>>(*this, Polygon::Vertics);
    const int count = static_cast<int>(m_cached.points.size());
    // Three points are the smallest list accepted. The cache has been overwritten by now, so a
    // refused list still stays in m_cached.points.
    if (count <= 2)
        return false;
    const bool filled = GetParameterValue<bool>(*this, Polygon::Filled);
    VBuildOutput::AddFilled(result,
                            std::unique_ptr<VTopoShape>(VBrepTools::MakePolygon(m_cached.points.data(), count)),
                            filled);
    return result->Size() != 0;
}

}  // namespace Ostrel
