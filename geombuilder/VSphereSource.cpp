// A sphere primitive, also the grip handle of every entity.
#include "geombuilder/VSphereSource.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {
// The size of a grip handle, as large as a vertex marker.
const double kGripRadius = 2.0;
}

VSphereSource::VSphereSource()
{
    AddBound(VMath::Vector3(0.0, 0.0, 0.0), Sphere::Center);
    AddBound(kGripRadius, Sphere::Radius);
}

bool VSphereSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Sphere::Center)
        return true;
    if (id == Sphere::Radius)
        return VVetoRules::IsPositive(item);
    return false;
}

bool VSphereSource::doBuild(VBuildResult* result)
{
    result->Add(VBrepTools::MakeSphere(GetParameterValue<VMath::Vector3>(*this, Sphere::Center),
                                       GetParameterValue<double>(*this, Sphere::Radius)));
    return result->Size() != 0;
}

}  // namespace Ostrel
