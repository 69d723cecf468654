// Placed copies of the input shapes.
#include "geombuilder/VTransformMethod.h"

#include "core/math/VmPlacement.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geombuilder/VBuildOutput.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

// Builds a placed copy of each input shape. The three vectors are registered as parameters here,
// and the veto hook accepts those three ids alone. A build reads them back into the cache, forms
// one matrix from them and applies it to the shapes in turn.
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
    const VMath::Matrix4 placement =
        VMath::PlacementMatrix(m_cached.translate, m_cached.scale, m_cached.rotation);
    // One matrix serves the whole list, so the shapes keep their positions relative to each other,
    // and the results follow the input order.
    for (VTopoShape* shape : VBuildOutput::Gather(GetInput()))
        result->Add(VBrepTools::Transform(shape, placement));
    return result->Size() != 0;
}

}  // namespace Ostrel
