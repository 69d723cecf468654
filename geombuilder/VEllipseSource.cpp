// An ellipse, open or filled.
#include "geombuilder/VEllipseSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds an ellipse from a centre, a direction, two radii and a filled flag, and adds it as a wire
// or a face. OnChangeParameter vets the radii and caches the other values; doBuild refreshes the
// whole cache from the parameters, makes the curve and leaves its form to AddFilled.
VEllipseSource::VEllipseSource()
{
    AddParameter(GetParameterManager(), m_cached.centre, Ellipse::Center);
    AddParameter(GetParameterManager(), m_cached.direction, Ellipse::Direction);
    AddParameter(GetParameterManager(), m_cached.majorRadius, Ellipse::MajorRadius);
    AddParameter(GetParameterManager(), m_cached.minorRadius, Ellipse::MinorRadius);
    AddParameter(GetParameterManager(), m_cached.filled, Ellipse::Filled);
}

bool VEllipseSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    // Each radius is tested alone, for being above 0; the pair meets only in the build. A refused
    // value never reaches the cache, because this branch returns first.
    if (id == Ellipse::MajorRadius || id == Ellipse::MinorRadius)
        return VVetoRules::IsPositive(item);  // the build refreshes the cached radii
    if (id == Ellipse::Center)
        m_cached.centre = GetItemValue<VMath::Vector3>(&item);
    else if (id == Ellipse::Direction)
        m_cached.direction = GetItemValue<VMath::Vector3>(&item);
    else if (id == Ellipse::Filled)
        m_cached.filled = GetItemValue<bool>(&item);
    else
        return false;
    return true;
}

bool VEllipseSource::doBuild(VBuildResult* result)
{
    m_cached.centre = GetParameterValue<VMath::Vector3>(*this, Ellipse::Center);
    m_cached.direction = GetParameterValue<VMath::Vector3>(*this, Ellipse::Direction);
    m_cached.majorRadius = GetParameterValue<double>(*this, Ellipse::MajorRadius);
    m_cached.minorRadius = GetParameterValue<double>(*this, Ellipse::MinorRadius);
    m_cached.filled = GetParameterValue<bool>(*this, Ellipse::Filled);
    // The major radius must come before the minor one; both are plain doubles, so a swap would
    // still compile. The curve is owned by the unique_ptr passed on, and a null one adds nothing,
    // which makes the build return false.
    VBuildOutput::AddFilled(result,
                            std::unique_ptr<VTopoShape>(VBrepTools::MakeEllipse(
                                m_cached.centre, m_cached.majorRadius, m_cached.minorRadius, m_cached.direction)),
                            m_cached.filled);
    return result->Size() != 0;
}

}  // namespace Ostrel
