// A circular sector bounded by its arc and two radii.
#include "geombuilder/VFanSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds a sector from three points: an arc and two straight edges from the centre to the arc's
// ends, which AddJoined puts together as a wire or a face. The hook mirrors each accepted change
// into m_cached, which Dump prints. The build refreshes the same fields from the parameters first,
// so it works even when the hook has not run.
VFanSource::VFanSource()
{
    AddParameter(GetParameterManager(), m_cached.start, Fan::StartPoint);
    AddParameter(GetParameterManager(), m_cached.end, Fan::EndPoint);
    AddParameter(GetParameterManager(), m_cached.centre, Fan::CenterPoint);
    AddParameter(GetParameterManager(), m_cached.filled, Fan::Filled);
}

void VFanSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx)
        .Line(L"VFanSource")
        .Point(L"  Start: ", m_cached.start)
        .Point(L"  End  : ", m_cached.end)
        .Point(L" Center: ", m_cached.centre);
}

bool VFanSource::OnChangeParameter(const VrParameterItem& item)
{
    // Values are taken without a test; an id other than these four is refused.
    const std::wstring& id = item.GetId();
    if (id == Fan::StartPoint)
        m_cached.start = GetItemValue<VMath::Vector3>(&item);
    else if (id == Fan::EndPoint)
        m_cached.end = GetItemValue<VMath::Vector3>(&item);
    else if (id == Fan::CenterPoint)
        m_cached.centre = GetItemValue<VMath::Vector3>(&item);
    else if (id == Fan::Filled)
        m_cached.filled = GetItemValue<bool>(&item);
    else
        return false;
    return true;
}

bool VFanSource::doBuild(VBuildResult* result)
{
    m_cached.centre = GetParameterValue<VMath::Vector3>(*this, Fan::CenterPoint);
    m_cached.start = GetParameterValue<VMath::Vector3>(*this, Fan::StartPoint);
    m_cached.end = GetParameterValue<VMath::Vector3>(*this, Fan::EndPoint);
    m_cached.filled = GetParameterValue<bool>(*this, Fan::Filled);

    // Owns the edges made so far, so they are deleted if a later Make call throws.
    std::vector<std::unique_ptr<VTopoShape>> edges;
    edges.emplace_back(VBrepTools::MakeArc(m_cached.start, m_cached.end, m_cached.centre));
    // Both radii run outward from the centre, so the three edges are not head to tail. With centre
    // (0,0,0), start (50,0,0) and end (0,50,0), the arc goes from start to end and the lines go
    // from the origin to each.
    edges.emplace_back(VBrepTools::MakeLine(m_cached.centre, m_cached.start));
    edges.emplace_back(VBrepTools::MakeLine(m_cached.centre, m_cached.end));
    VBuildOutput::AddJoined(result, edges, m_cached.filled);
    return result->Size() != 0;
}

}  // namespace Ostrel
