// Dry runs of feature methods, the placement of graphs moved into another entity, and the commit.
#include "designcmd/VmFeatureTrial.h"

#include <cmath>

#include "core/base/TSingleton.h"
#include "core/math/Matrix3.h"
#include "core/math/Radian.h"
#include "core/math/VmPlacement.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParamDef.h"
#include "core/param/VrParameterHelpers.h"
#include "core/platform/VmMessageHook.h"
#include "data/VrEntity.h"
#include "geom/VBrepTools.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuildResult.h"
#include "geomex/VBuilderCreator.h"
#include "geomex/VBuilderFactory.h"
#include "geomex/VParameterNames.h"

namespace Ostrel {

namespace {

using VMath::Matrix3;
using VMath::Matrix4;
using VMath::Vector3;

// Placements come from user input and from decompositions: equal up to rounding counts as equal.
constexpr double kTolerance = 1e-9;

// The tolerance grows with scale: at 1 the values may differ by 1e-9, at 1000 by 1e-6.
bool Near(double a, double b, double scale)
{
    return std::abs(a - b) <= kTolerance * scale;
}

bool NearVector(const Vector3& v, const Vector3& w)
{
    return Near(v.x, w.x, 1.0) && Near(v.y, w.y, 1.0) && Near(v.z, w.z, 1.0);
}

// Null when no creator is registered under the key. The caller owns the new step.
VBuildSource* NewStep(const std::wstring& key)
{
    VBuilderCreator* creator = TSingleton<VBuilderFactory>::Instance().GetCreator(key);
    return creator ? creator->Create() : nullptr;
}

}  // namespace

bool VmPlacementForm::IsIdentity() const
{
    return NearVector(translate, Vector3::ZERO) && NearVector(scale, Vector3(1.0, 1.0, 1.0)) &&
           NearVector(rotation, Vector3::ZERO);
}

// Computes inverse(first) * moved and splits it into translation, uniform scale and rotation. Each
// split is verified, because a matrix with shear or uneven scale has no such form. The form counts
// only when the answer is true, since it is filled before the last check.
bool RelativePlacement(const Matrix4& first, const Matrix4& moved, VmPlacementForm& form)
{
    const double firstDeterminant = first.determinant();
    // A flattened or non-finite placement has no usable inverse.
    if (!std::isfinite(firstDeterminant) || std::abs(firstDeterminant) < 1e-12)
        return false;
    const Matrix4 relative = first.inverseAffine() * moved;
    Matrix3 linear;
    relative.extract3x3Matrix(linear);
    const double determinant = linear.Determinant();
    // The determinant is the cube of a uniform scale, so this limit lies at a scale of about
    // 0.0001.
    if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12)
        return false;
    // A mirror keeps a negative uniform scale, which the transform method applies as it stands.
    const double scale = std::cbrt(determinant);
    // A uniform scale of 2 has determinant 8 and cube root 2, which leaves a pure rotation. Scales
    // (1, 1, 8) also give 8 and 2, but leave columns of length 0.5, 0.5 and 4, which the test
    // below refuses.
    const Matrix3 rotation = linear * (1.0 / scale);
    // For a pure rotation the transpose times the matrix is the identity; any other result means
    // shear or uneven scale.
    const Matrix3 gram = rotation.Transpose() * rotation;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (!Near(gram[row][col], row == col ? 1.0 : 0.0, 1.0))
                return false;
        }
    }
    VMath::Radian z, y, x;
    rotation.ToEulerAnglesZYX(z, y, x);
    form.translate = relative.getTrans();
    form.scale = Vector3(scale, scale, scale);
    // The angles come out in z, y, x order but are stored as x, y, z in degrees, the order
    // PlacementMatrix is given them in.
    form.rotation = Vector3(x.valueDegrees(), y.valueDegrees(), z.valueDegrees());
    // The Euler form is checked by composing it again: it must give the very product.
    const Matrix4 composed = VMath::PlacementMatrix(form.translate, form.scale, form.rotation);
    // Rounding grows with the largest entry, often the translation: an offset of 5000 allows a
    // difference of 5e-6. Starting at 1.0 keeps the tolerance from shrinking for small placements.
    double size = 1.0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            size = std::max(size, std::abs(relative[row][col]));
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            if (!Near(composed[row][col], relative[row][col], size))
                return false;
        }
    }
    return true;
}

// The step at the highest index stands for the graph's current result. Callers treat null as an
// entity without build history.
VBuildSource* LastStep(const VBuildManager& graph)
{
    return graph.FindBuilder(graph.GetSourceCount() - 1);
}

bool PlaceGraph(VBuildManager& graph, const VmPlacementForm& form)
{
    // Taken before the transform is created, so the transform cannot end up as its own input.
    VBuildSource* last = LastStep(graph);
    if (!last)
        return false;
    // A copy already in the right place needs no extra step; its last step stays the result.
    if (form.IsIdentity())
        return true;
    VBuildSource* transform = graph.CreateBuilder(L"VTransformMethod");
    if (!transform)
        return false;
    SetParameterValue(*transform, Transform::Translate, form.translate);
    SetParameterValue(*transform, Transform::Scale, form.scale);
    SetParameterValue(*transform, Transform::Rotation, form.rotation);
    transform->AddInput(last);
    return true;
}

VmFeatureTrial::VmFeatureTrial(const std::wstring& key) : m_method(NewStep(key)) {}

VmFeatureTrial::~VmFeatureTrial() = default;

// The returned pointer stays valid as more graphs are taken: the vector may move its smart
// pointers, but not the graphs they own.
VBuildManager* VmFeatureTrial::TakeGraph(std::unique_ptr<VBuildManager> graph)
{
    m_graphs.push_back(std::move(graph));
    return m_graphs.back().get();
}

bool VmFeatureTrial::Run(bool checkShapes)
{
    // Reset first, so a failed run cannot leave an earlier success behind for Commit to act on.
    m_sound = false;
    if (!m_method)
        return false;
    // An exception from the build counts as a plain refusal, so the caller reports it and the
    // entity stays unchanged.
    try {
        if (!m_method->Build())
            return false;
    } catch (const std::exception&) {
        return false;
    }
    const VBuildResult* output = m_method->GetOutput();
    // A build that reports success but gives no shapes is refused as well.
    if (!output || output->Size() == 0)
        return false;
    if (checkShapes) {
        for (const VTopoShape* shape : *output) {
            if (!VBrepTools::IsSound(shape))
                return false;
        }
    }
    m_sound = true;
    return true;
}

// Moves the tried steps into the entity's graph, the copied graphs before the method that takes
// them as input. Does nothing unless the last Run succeeded.
VBuildSource* VmFeatureTrial::Commit(VrEntity& entity)
{
    if (!m_sound)
        return nullptr;
    VBuildManager* graph = entity.GetBuildManager();
    // A graph copy that could not be appended stays with the trial, and so does the method built on it.
    for (std::unique_ptr<VBuildManager>& taken : m_graphs) {
        // A negative answer means the graph did not take the pointer. Ownership is released only
        // after acceptance, so that exactly one side deletes it.
        if (graph->AddBuilder(taken.get()) < 0)
            return nullptr;
        taken.release();
    }
    m_graphs.clear();
    // Kept as a raw pointer because release empties m_method, and the caller gets this pointer
    // back.
    VBuildSource* method = m_method.get();
    if (graph->AddBuilder(method) < 0)
        return nullptr;
    m_method.release();
    // The method is gone from the trial, so a second Commit must return null.
    m_sound = false;
    graph->SetModified(true);
    return method;
}

void ReportRefusal(const std::wstring& command, const VrEntity* entity, const std::wstring& reason)
{
    // For an entity named Box with id 12 the text reads: Fillet on "Box" (entity 12): the
    // operation gives no valid shape. Nothing was changed. The closing words hold only if this is
    // called before any change to the entity.
    std::wstring text = command;
    if (entity) {
        text += L" on ";
        if (!entity->GetName().empty())
            text += L"\"" + entity->GetName() + L"\" ";
        text += L"(entity " + std::to_wstring(entity->GetObjectId()) + L")";
    }
    text += L": " + reason + L". Nothing was changed.";
    VmMessageBox(text, command);
}

// Tries the method on the entity's last step, commits it, then turns the bound values into
// parameters. Every refusal is reported here, so callers need only the answer.
bool AppendMethod(VrEntity& entity, const std::wstring& command, const std::wstring& key,
                  const std::function<void(VBuildSource&)>& setup, const std::vector<VmBoundValue>& bound,
                  bool checkShapes)
{
    VBuildManager& graph = *entity.GetBuildManager();
    VBuildSource* last = LastStep(graph);
    if (!last) {
        ReportRefusal(command, &entity, L"the entity has no build history");
        return false;
    }
    VmFeatureTrial trial(key);
    VBuildSource* method = trial.Method();
    if (!method) {
        ReportRefusal(command, &entity, L"the build method is not available");
        return false;
    }
    if (setup)
        setup(*method);
    // Set as plain values first, so the trial builds with the same numbers the parameters will
    // hold.
    for (const VmBoundValue& value : bound)
        SetParameterValue(*method, value.id, value.value);
    // Uses the last step found before the commit; afterwards the method itself joins the graph.
    method->AddInput(last);
    if (!trial.Run(checkShapes)) {
        ReportRefusal(command, &entity, L"the operation gives no valid shape");
        return false;
    }
    trial.Commit(entity);
    for (const VmBoundValue& value : bound) {
        // Parameters are made only after a successful trial, so a refused method leaves none
        // behind. If one cannot be made, the method keeps the plain value set above.
        VrParameterItem* item = AddBoundParameter(graph, value.value, value.id);
        if (!item)
            continue;
        // This is a local copy, so the changes take effect only through SetParamDef below.
        VrParamDef def = item->GetParamDef();
        def.SetVisible(true);
        def.SetCaption(value.caption);
        def.SetDescription(value.description);
        item->SetParamDef(def);
        method->BindParameter(value.id, item);
    }
    // Runs after the binding, so the entity is rebuilt with its parameters in place.
    entity.Regenerate();
    return true;
}

}  // namespace Ostrel
