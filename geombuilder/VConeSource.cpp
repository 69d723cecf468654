// A cone primitive.
#include "geombuilder/VConeSource.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools3d.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

VConeSource::VConeSource()
{
    AddBound(VMath::Vector3(0.0, 0.0, 0.0), Cone::Center);
    AddBound(VMath::Vector3(0.0, 0.0, 1.0), Cone::Direction);
    AddBound(1.0, Cone::Radius);
    AddBound(1.0, Cone::Height);
    AddBound(0.0, Cone::RadiusTop);
    AddBound(0.0, Cone::Angle);
}

bool VConeSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Cone::Center)
        return true;
    if (id == Cone::Direction)
        return VVetoRules::IsDirection(item);
    if (id == Cone::Radius || id == Cone::Height)
        return VVetoRules::IsPositive(item);
    if (id == Cone::RadiusTop)
        return VVetoRules::IsNotNegative(item);
    if (id == Cone::Angle)
        return VVetoRules::IsTurnAngle(item);
    return false;
}

bool VConeSource::doBuild(VBuildResult* result)
{
    result->Add(VBrepTools3d::MakeCone(GetParameterValue<VMath::Vector3>(*this, Cone::Center),
                                       GetParameterValue<VMath::Vector3>(*this, Cone::Direction),
                                       GetParameterValue<double>(*this, Cone::Radius),
                                       GetParameterValue<double>(*this, Cone::Height),
                                       GetParameterValue<double>(*this, Cone::RadiusTop),
                                       GetParameterValue<double>(*this, Cone::Angle)));
    return result->Size() != 0;
}

}  // namespace Ostrel
