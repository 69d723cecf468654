// A box primitive.
#include "geombuilder/VBoxSource.h"

#include "core/math/Vector3.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools3d.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds a box straight from its three parameters, with no cached copies. OnChangeParameter vets
// each new value by its id, and doBuild reads the current values when it runs. The defaults give a
// unit cube with a corner at the origin.
VBoxSource::VBoxSource()
{
    AddBound(VMath::Vector3(0.0, 0.0, 0.0), Box::Start);
    AddBound(VMath::Vector3(0.0, 0.0, 1.0), Box::Direction);
    AddBound(VMath::Vector3(1.0, 1.0, 1.0), Box::Size);
}

bool VBoxSource::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Box::Start)
        return true;
    if (id == Box::Direction)
        return VVetoRules::IsDirection(item);
    // All three extents must pass together: a size of (2, 0, 1) is refused for its middle
    // component.
    if (id == Box::Size)
        return VVetoRules::IsPositiveSize(item);
    return false;
}

bool VBoxSource::doBuild(VBuildResult* result)
{
    result->Add(VBrepTools3d::MakeBox(GetParameterValue<VMath::Vector3>(*this, Box::Start),
                                      GetParameterValue<VMath::Vector3>(*this, Box::Direction),
                                      GetParameterValue<VMath::Vector3>(*this, Box::Size)));
    // The maker's pointer is not tested; the result's size alone tells success.
    return result->Size() != 0;
}

}  // namespace Ostrel
