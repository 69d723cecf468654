// A circular arc about a centre point.
#include "geombuilder/VArcSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds one arc from a start, an end and a centre point, held both as parameters and in the
// cache. A change reaches the cache through OnChangeParameter; doBuild then refreshes all three
// values from the parameters and hands them to the kernel. Dump shows the cached points without
// reading the parameters.
VArcSource::VArcSource()
{
    AddParameter(GetParameterManager(), m_cached.start, Arc::StartPoint);
    AddParameter(GetParameterManager(), m_cached.end, Arc::EndPoint);
    AddParameter(GetParameterManager(), m_cached.centre, Arc::CenterPoint);
}

void VArcSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx)
        .Line(L"VArcSource")
        .Point(L"  Start: ", m_cached.start)
        .Point(L"  End  : ", m_cached.end)
        .Point(L" Center: ", m_cached.centre);
}

bool VArcSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    // Each point is taken without comparing it to the others, so while they are edited one by one
    // the ends may lie at different distances from the centre.
    if (id == Arc::StartPoint)
        m_cached.start = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arc::EndPoint)
        m_cached.end = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arc::CenterPoint)
        m_cached.centre = GetItemValue<VMath::Vector3>(&item);
    else
        return false;
    return true;
}

bool VArcSource::doBuild(VBuildResult* result)
{
    m_cached.centre = GetParameterValue<VMath::Vector3>(*this, Arc::CenterPoint);
    m_cached.start = GetParameterValue<VMath::Vector3>(*this, Arc::StartPoint);
    m_cached.end = GetParameterValue<VMath::Vector3>(*this, Arc::EndPoint);
    // The centre goes last, after both ends; the default start is 50 from it.
    result->Add(VBrepTools::MakeArc(m_cached.start, m_cached.end, m_cached.centre));
    return result->Size() != 0;
}

}  // namespace Ostrel
