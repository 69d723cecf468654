// A cone primitive.
#include "geombuilder/VConeSource.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoShape.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <cmath>
#include <memory>
#include <utility>

namespace Ostrel {

// Builds a cone or frustum as a solid from six parameters that are vetted on change and read
// afresh by doBuild. The kernel's shell passes through a cylinder fallback and then AddSolid. The
// defaults give a pointed cone of radius 1 and height 1.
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
    // Unlike the base radius, the top one may be 0, which gives the pointed cone.
    if (id == Cone::RadiusTop)
        return VVetoRules::IsNotNegative(item);
    if (id == Cone::Angle)
        return VVetoRules::IsTurnAngle(item);
    return false;
}

bool VConeSource::doBuild(VBuildResult* result)
{
    // The const references hold whether the getter returns a reference or a value, as a temporary
    // would live as long as they do.
    const VMath::Vector3& centre = GetParameterValue<VMath::Vector3>(*this, Cone::Center);
    const VMath::Vector3& direction = GetParameterValue<VMath::Vector3>(*this, Cone::Direction);
    const double radius = GetParameterValue<double>(*this, Cone::Radius);
    const double height = GetParameterValue<double>(*this, Cone::Height);
    const double radiusTop = GetParameterValue<double>(*this, Cone::RadiusTop);
    const double angle = GetParameterValue<double>(*this, Cone::Angle);
    // A null shell alone does not bring in the cylinder: the radii must also agree within 1e-9 of
    // the height, so within 1e-6 for a height of 1000. Otherwise the shell stays null and nothing
    // is added.
    std::unique_ptr<VTopoShape> shell(VBrepTools3d::MakeCone(centre, direction, radius, height, radiusTop, angle));
    // The kernel makes no cone of two equal radii; that frustum is the cylinder.
    if (!shell && std::fabs(radiusTop - radius) <= 1e-9 * height)
        shell.reset(VBrepTools3d::MakeCylinder(centre, direction, radius, height, angle));
    VBuildOutput::AddSolid(result, std::move(shell));
    return result->Size() != 0;
}

}  // namespace Ostrel
