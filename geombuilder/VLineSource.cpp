// A straight edge between two points, with a length that moves the end point.
#include "geombuilder/VLineSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VDumpText.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Makes a straight edge between two point parameters. A new length passes through VLineLengthRule
// in the hook, which moves the end point parameter; doBuild reads just the two points, so the
// length shapes the edge only through that move.
VLineSource::VLineSource()
{
    AddBound(m_cached.start, Line::StartPoint);
    AddBound(m_cached.end, Line::EndPoint);
    // Matches the distance between the default points, (0,0,0) and (100,0,0).
    AddBound(100.0, Line::Length);
}

void VLineSource::Initialize(const VMath::Vector3& start, const VMath::Vector3& end)
{
    m_cached.start = start;
    m_cached.end = end;
    SetItemValue(GetParameter(Line::StartPoint), start);
    SetItemValue(GetParameter(Line::EndPoint), end);
    // Derived from the points to agree with them: (0,0,0) to (30,40,0) stores 50.
    SetItemValue(GetParameter(Line::Length), (end - start).length());
}

void VLineSource::Dump(VmDumpContext& ctx) const
{
    VDumpText(ctx).Line(L"VLineSource ").Point(L"  Start: ", m_cached.start).Point(L"  End  : ", m_cached.end);
}

bool VLineSource::OnChangeParameter(const VrParameterItem& item)
{
    // With the default points, a new length of 40 puts the end at (40,0,0).
    return VLineLengthRule::Apply(*this, item, m_cached);
}

bool VLineSource::doBuild(VBuildResult* result)
{
    m_cached.start = GetParameterValue<VMath::Vector3>(*this, Line::StartPoint);
    m_cached.end = GetParameterValue<VMath::Vector3>(*this, Line::EndPoint);
    result->Add(VBrepTools::MakeLine(m_cached.start, m_cached.end));
    return result->Size() != 0;
}

}  // namespace Ostrel
