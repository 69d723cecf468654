// Placed copies of the input shapes.
#include "geombuilder/VTransformMethod.h"

#include "core/math/Math.h"
#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

// A scene node's placement: translation x rotation x scale, about the origin; the rotation vector
// holds degrees about x, then y, then z.
VMath::Matrix4 Placement(const VTransformCache& placement)
{
    using VMath::Quaternion;
    using VMath::Radian;
    using VMath::Vector3;
    const Vector3& degrees = placement.rotation;
    const Quaternion qx(Radian(degrees.x * VMath::Math::fDeg2Rad), Vector3::UNIT_X);
    const Quaternion qy(Radian(degrees.y * VMath::Math::fDeg2Rad), Vector3::UNIT_Y);
    const Quaternion qz(Radian(degrees.z * VMath::Math::fDeg2Rad), Vector3::UNIT_Z);
    VMath::Matrix4 matrix;
    matrix.makeTransform(placement.translate, placement.scale, qz * qy * qx);
    return matrix;
}

}  // namespace

VTransformMethod::VTransformMethod()
{
    AddBound(m_cached.translate, Transform::Translate);
    AddBound(m_cached.scale, Transform::Scale);
    AddBound(m_cached.rotation, Transform::Rotation);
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
    // The kernel layer keeps shapes similar: a zero or non-uniform scale gives no shape.
    const VMath::Matrix4 placement = Placement(m_cached);
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::Transform(shape, placement));
    return result->Size() != 0;
}

}  // namespace Ostrel
