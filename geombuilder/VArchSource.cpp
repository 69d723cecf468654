// A circular segment closed by its chord.
#include "geombuilder/VArchSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds a closed outline from an arc and the straight line between its ends, then adds it as a
// wire or a face. The three points and the filled flag go from the parameters through the cache
// into doBuild, which leaves joining and filling to VBuildOutput. Dump prints the points but not
// the flag.
VArchSource::VArchSource()
{
    AddParameter(GetParameterManager(), m_cached.start, Arch::StartPoint);
    AddParameter(GetParameterManager(), m_cached.end, Arch::EndPoint);
    AddParameter(GetParameterManager(), m_cached.middle, Arch::MiddlePoint);
    AddParameter(GetParameterManager(), m_cached.filled, Arch::Filled);
}

void VArchSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx)
        .Line(L"VArchSource")
        .Point(L"  Start: ", m_cached.start)
        .Point(L"  End  : ", m_cached.end)
        .Point(L" Middle: ", m_cached.middle);
}

bool VArchSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Arch::StartPoint)
        m_cached.start = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arch::EndPoint)
        m_cached.end = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arch::MiddlePoint)
        m_cached.middle = GetItemValue<VMath::Vector3>(&item);
    else if (id == Arch::Filled)
        m_cached.filled = GetItemValue<bool>(&item);
    else
        return false;
    return true;
}

bool VArchSource::doBuild(VBuildResult* result)
{
    m_cached.middle = GetParameterValue<VMath::Vector3>(*this, Arch::MiddlePoint);
    m_cached.start = GetParameterValue<VMath::Vector3>(*this, Arch::StartPoint);
    m_cached.end = GetParameterValue<VMath::Vector3>(*this, Arch::EndPoint);
    m_cached.filled = GetParameterValue<bool>(*this, Arch::Filled);

    // The vector owns both edges until the build returns; joining only borrows them.
    std::vector<std::unique_ptr<VTopoShape>> edges;
    // Both edges use the same start and end, which closes the outline. With ends (50,0,0) and
    // (-50,0,0) and middle (0,50,0), a half circle of radius 50 meets a chord of length 100. A
    // null arc makes AddJoined add nothing, so the chord never appears alone.
    edges.emplace_back(VBrepTools::MakeArc3Pts(m_cached.start, m_cached.end, m_cached.middle));
    edges.emplace_back(VBrepTools::MakeLine(m_cached.start, m_cached.end));
    VBuildOutput::AddJoined(result, edges, m_cached.filled);
    return result->Size() != 0;
}

}  // namespace Ostrel
