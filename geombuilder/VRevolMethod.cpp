// Revolution of the input shapes about an axis.
#include "geombuilder/VRevolMethod.h"

#include "core/math/Math.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geombuilder/VVetoRules.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Revolves the gathered input shapes about an axis given by a point and a direction. The hook
// mirrors accepted changes into m_cached, and doBuild refreshes all three values from the
// parameters, converts the angle and revolves the shapes one by one. The angle stays in degrees
// everywhere but in the kernel call.
VRevolMethod::VRevolMethod()
{
    AddBound(m_cached.position, Revol::Position);
    AddBound(m_cached.direction, Revol::Direction);
    AddBound(m_cached.angle, Revol::Angle);
}

void VRevolMethod::Initialize(double angle, const VMath::Vector3& position, const VMath::Vector3& direction)
{
    m_cached.angle = angle;
    m_cached.position = position;
    m_cached.direction = direction;
    // An item that is not in the set is skipped, so its value reaches the cache only.
    if (VrParameterItem* item = GetParameter(Revol::Position))
        SetItemValue(item, position);
    if (VrParameterItem* item = GetParameter(Revol::Direction))
        SetItemValue(item, direction);
    if (VrParameterItem* item = GetParameter(Revol::Angle))
        SetItemValue(item, angle);
}

bool VRevolMethod::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    if (id == Revol::Angle) {
        // Only the angle is tested; position and direction are taken as they come. A refusal
        // returns before the cached angle is touched.
        if (!VVetoRules::IsPositive(item))
            return false;
        m_cached.angle = GetItemValue<double>(&item);
    } else if (id == Revol::Direction) {
        m_cached.direction = GetItemValue<VMath::Vector3>(&item);
    } else if (id == Revol::Position) {
        m_cached.position = GetItemValue<VMath::Vector3>(&item);
    } else {
        return false;
    }
    return true;
}

bool VRevolMethod::doBuild(VBuildResult* result)
{
    const std::list<VTopoShape*> shapes = VBuildOutput::Gather(GetInput());
    m_cached.position = GetParameterValue<VMath::Vector3>(*this, Revol::Position);
    m_cached.direction = GetParameterValue<VMath::Vector3>(*this, Revol::Direction);
    // An angle of 90 becomes about 1.5708 below. The 0.01 radian limit is about 0.573 degrees, so
    // 0.5 degrees passes the hook as positive but comes out as a full turn.
    m_cached.angle = GetParameterValue<double>(*this, Revol::Angle);
    // Held in degrees, handed over in radians; below 0.01 radians the kernel layer makes a full turn.
    const double radians = m_cached.angle * VMath::Math::fDeg2Rad;
    for (VTopoShape* shape : shapes)
        result->Add(VBrepTools::Revol(shape, m_cached.position, m_cached.direction, radians));
    // One entry in the result is enough for success, however many shapes were gathered.
    return result->Size() != 0;
}

}  // namespace Ostrel
