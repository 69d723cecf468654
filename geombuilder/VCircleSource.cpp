// A circle, open or filled.
#include "geombuilder/VCircleSource.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds a circle from centre, direction, radius and filled flag, and adds it as a wire or a face.
// OnChangeParameter vets the radius and caches the other three values; doBuild refreshes all four
// from the parameters before making the curve. VBuildOutput then takes ownership and chooses the
// form.
VCircleSource::VCircleSource()
{
    AddParameter(GetParameterManager(), m_cached.centre, Circle::Center);
    AddParameter(GetParameterManager(), m_cached.direction, Circle::Direction);
    AddParameter(GetParameterManager(), m_cached.radius, Circle::Radius);
    AddParameter(GetParameterManager(), m_cached.filled, Circle::Filled);
}

bool VCircleSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    // The early return keeps a refused radius out of the cache. Only the radius is vetted; centre
    // and direction are taken as given.
    if (id == Circle::Radius)
        return VVetoRules::IsPositive(item);  // the build refreshes the cached radius
    if (id == Circle::Center)
        m_cached.centre = GetItemValue<VMath::Vector3>(&item);
    else if (id == Circle::Direction)
        m_cached.direction = GetItemValue<VMath::Vector3>(&item);
    else if (id == Circle::Filled)
        m_cached.filled = GetItemValue<bool>(&item);
    else
        return false;
    return true;
}

bool VCircleSource::doBuild(VBuildResult* result)
{
    m_cached.centre = GetParameterValue<VMath::Vector3>(*this, Circle::Center);
    m_cached.direction = GetParameterValue<VMath::Vector3>(*this, Circle::Direction);
    m_cached.radius = GetParameterValue<double>(*this, Circle::Radius);
    m_cached.filled = GetParameterValue<bool>(*this, Circle::Filled);
    // Argument order is centre, radius, direction, unlike the order of registration. A null circle
    // adds nothing, so the size test below returns false.
    VBuildOutput::AddFilled(
        result,
        std::unique_ptr<VTopoShape>(VBrepTools::MakeCircle(m_cached.centre, m_cached.radius, m_cached.direction)),
        m_cached.filled);
    return result->Size() != 0;
}

}  // namespace Ostrel
