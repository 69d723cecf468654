// Placed copies of the input shapes.
#include "geombuilder/VTransformMethod.h"

#include "core/math/Math.h"
#include "core/math/Quaternion.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geom/VTopoShape.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <memory>

namespace Ostrel {

namespace {

using ShapePtr = std::unique_ptr<VTopoShape>;

// The rotation of a scene node's rotation vector: degrees about x, then y, then z.
VMath::Quaternion Orientation(const VMath::Vector3& degrees)
{
    using VMath::Quaternion;
    using VMath::Radian;
    using VMath::Vector3;
    const Quaternion qx(Radian(degrees.x * VMath::Math::fDeg2Rad), Vector3::UNIT_X);
    const Quaternion qy(Radian(degrees.y * VMath::Math::fDeg2Rad), Vector3::UNIT_Y);
    const Quaternion qz(Radian(degrees.z * VMath::Math::fDeg2Rad), Vector3::UNIT_Z);
    return qz * qy * qx;
}

// A copy of shape scaled, turned and moved as a scene node places it; null when the kernel layer
// cannot apply the placement (its transforms keep shapes similar, so the scale must be uniform).
ShapePtr Placed(VTopoShape* shape, const VTransformCache& placement)
{
    const VMath::Vector3& scale = placement.scale;
    if (scale.x != scale.y || scale.y != scale.z)
        return nullptr;
    ShapePtr placed;
    VTopoShape* current = shape;
    if (scale.x != 1.0) {
        placed.reset(VBrepTools::Scale(current, VMath::Vector3::ZERO, scale.x));
        if (!(current = placed.get()))
            return nullptr;
    }
    if (placement.rotation != VMath::Vector3::ZERO) {
        placed.reset(VBrepTools::Rotation(current, Orientation(placement.rotation)));
        if (!(current = placed.get()))
            return nullptr;
    }
    return ShapePtr(VBrepTools::Translate(current, placement.translate));
}

}  // namespace

VTransformMethod::VTransformMethod()
{
    AddBoundParameter(*this, m_cached.translate, Transform::Translate);
    AddBoundParameter(*this, m_cached.scale, Transform::Scale);
    AddBoundParameter(*this, m_cached.rotation, Transform::Rotation);
}

bool VTransformMethod::OnChangeParameter(const VrParameterItem& item)
{
    const std::wstring& id = item.GetId();
    return id == Transform::Translate || id == Transform::Scale || id == Transform::Rotation;
}

bool VTransformMethod::doBuild(VBuildResult* result)
{
    m_cached.translate = GetParameterValue<VMath::Vector3>(*this, Transform::Translate);
    m_cached.scale = GetParameterValue<VMath::Vector3>(*this, Transform::Scale);
    m_cached.rotation = GetParameterValue<VMath::Vector3>(*this, Transform::Rotation);
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(Placed(shape, m_cached).release());
    return result->Size() != 0;
}

}  // namespace Ostrel
