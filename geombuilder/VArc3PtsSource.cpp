// A circular arc through three points.
#include "geombuilder/VArc3PtsSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds one arc from three point parameters, registered with the cache's default points.
// OnChangeParameter copies a changed point into the cache, while doBuild reads all three again
// from the parameters, so a build does not depend on those copies. Dump prints the cache, that is,
// the points left by the latest change or build.
VArc3PtsSource::VArc3PtsSource()
{
    AddParameter(GetParameterManager(), m_cached.start, Arc3Pts::StartPoint);
    AddParameter(GetParameterManager(), m_cached.end, Arc3Pts::EndPoint);
    AddParameter(GetParameterManager(), m_cached.middle, Arc3Pts::MiddlePoint);
}

void VArc3PtsSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx)
        .Line(L"VArc3PtsSource")
        .Point(L"  Start: ", m_cached.start)
        .Point(L"  End  : ", m_cached.end)
        .Point(L" Middle: ", m_cached.middle);
}

bool VArc3PtsSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    // Any point is accepted here, even one in line with the other two; such a set shows up only as
    // a failed build.
    if (id == Arc3Pts::StartPoint)
        m_cached.start = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arc3Pts::EndPoint)
        m_cached.end = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arc3Pts::MiddlePoint)
        m_cached.middle = GetItemValue<VMath::Vector3>(&item);
    else
        return false;
    return true;
}

bool VArc3PtsSource::doBuild(VBuildResult* result)
{
    m_cached.middle = GetParameterValue<VMath::Vector3>(*this, Arc3Pts::MiddlePoint);
    m_cached.start = GetParameterValue<VMath::Vector3>(*this, Arc3Pts::StartPoint);
    m_cached.end = GetParameterValue<VMath::Vector3>(*this, Arc3Pts::EndPoint);
    // The middle point is passed last, after both ends, not in its order along the arc.
    result->Add(VBrepTools::MakeArc3Pts(m_cached.start, m_cached.end, m_cached.middle));
    return result->Size() != 0;
}

}  // namespace Ostrel
