// Linear extrusion of the input shapes.
#include "geombuilder/VExtrudeMethod.h"

#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildInput.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Sweeps shapes along a direction by a height. Changes arrive through OnChangeParameter, which
// tests the value and mirrors it into m_cached; doBuild then takes height and direction from the
// parameters again, so it does not depend on the hook having run. The shape pointer is the
// exception: doBuild uses the cached address as it stands, and just when there are no inputs.
VExtrudeMethod::VExtrudeMethod()
{
    AddBound(m_cached.height, Extrude::Height);
    AddBound(m_cached.direction, Extrude::Direction);
    // Typed as void* so that the item carries a bare address; the hook casts it back to
    // VTopoShape*.
    AddBound(static_cast<void*>(nullptr), Extrude::TopoShape);
}

void VExtrudeMethod::Initialize(double height, const VMath::Vector3& direction)
{
    m_cached.height = height;
    m_cached.direction = direction;
    if (VrParameterItem* item = GetParameter(Extrude::Height))
        SetItemValue(item, height);
    if (VrParameterItem* item = GetParameter(Extrude::Direction))
        SetItemValue(item, direction);
}

bool VExtrudeMethod::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Extrude::Height) {
        // Tested before the cache is written, so a refused height leaves the previous one in
        // place.
        if (!VVetoRules::IsPositive(item))
            return false;
        m_cached.height = GetItemValue<double>(&item);
    } else if (id == Extrude::Direction) {
        m_cached.direction = GetItemValue<VMath::Vector3>(&item);
    } else if (id == Extrude::TopoShape) {
        m_cached.shape = static_cast<VTopoShape*>(GetItemValue<void*>(&item));
    } else {
        return false;
    }
    return true;
}

bool VExtrudeMethod::doBuild(VBuildResult* result)
{
    m_cached.height = GetParameterValue<double>(*this, Extrude::Height);
    m_cached.direction = GetParameterValue<VMath::Vector3>(*this, Extrude::Direction);
    // One input is enough to make the handed-in shape ignored, even when the inputs yield no
    // shapes.
    if (GetInput().Size() == 0) {
        if (m_cached.shape)
            result->Add(VBrepTools::Extrude(m_cached.shape, m_cached.height, m_cached.direction));
        return result->Size() != 0;
    }
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::Extrude(shape, m_cached.height, m_cached.direction));
    return result->Size() != 0;
}

}  // namespace Ostrel
