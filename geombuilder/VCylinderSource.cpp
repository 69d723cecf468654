// A cylinder primitive.
#include "geombuilder/VCylinderSource.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoShape.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <memory>

namespace Ostrel {

// Builds a solid cylinder from five parameters without caching them. Changes are vetted one at a
// time by OnChangeParameter, and doBuild reads the current values, makes the shell and passes it
// to AddSolid. The defaults give radius 1 and height 1 along z from the origin.
VCylinderSource::VCylinderSource()
{
    AddBound(VMath::Vector3(0.0, 0.0, 0.0), Cylinder::Center);
    AddBound(VMath::Vector3(0.0, 0.0, 1.0), Cylinder::Direction);
    AddBound(1.0, Cylinder::Radius);
    AddBound(1.0, Cylinder::Height);
    AddBound(0.0, Cylinder::Angle);
}

bool VCylinderSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Cylinder::Center)
        return true;
    if (id == Cylinder::Direction)
        return VVetoRules::IsDirection(item);
    // Radius and height share the strict test, so 0 is refused for both, whereas an angle of 0 is
    // accepted below.
    if (id == Cylinder::Radius || id == Cylinder::Height)
        return VVetoRules::IsPositive(item);
    if (id == Cylinder::Angle)
        return VVetoRules::IsTurnAngle(item);
    return false;
}

bool VCylinderSource::doBuild(VBuildResult* result)
{
    // The unique_ptr owns the new shell at once. AddSolid then adds either the solid or, failing
    // that, the shell, so a non-null shell still makes the build succeed.
    VBuildOutput::AddSolid(result, std::unique_ptr<VTopoShape>(VBrepTools3d::MakeCylinder(
                                       GetParameterValue<VMath::Vector3>(*this, Cylinder::Center),
                                       GetParameterValue<VMath::Vector3>(*this, Cylinder::Direction),
                                       GetParameterValue<double>(*this, Cylinder::Radius),
                                       GetParameterValue<double>(*this, Cylinder::Height),
                                       GetParameterValue<double>(*this, Cylinder::Angle))));
    return result->Size() != 0;
}

}  // namespace Ostrel
