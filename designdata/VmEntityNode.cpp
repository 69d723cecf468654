/*
 * Draws and picks one entity's shape under the node's own placement, and exchanges that placement
 * with the editable view parameters. Update and doRender cache the shape's box together with its
 * handle and change key, which later tell whether the box is out of date. Select tests only this
 * box, while doSelect goes into the shape itself.
 */
#include "designdata/VmEntityNode.h"

#include "core/base/TSingleton.h"
#include "core/config/VmLocalizationManager.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmSelectedStableShape.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectShapeVisitor.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VShapeDrawer.h"
#include "vizbridge/VStableShape.h"

namespace Ostrel {

namespace {

// The id stays untranslated because updateTransform finds the parameter by it; caption and
// description are keys into the localized texts.
void AddViewParameter(VrParameterManager& manager, const wchar_t* id, VrValue* value, const char* caption,
                      const char* description)
{
    VmLocalizationManager& texts = TSingleton<VmLocalizationManager>::Instance();
    manager.AddParameter(new VrParameterItem(
        id, value, VrParamDef(texts.FindString(caption), L"", texts.FindString(description), false, true, false)));
}

void AddEventParameter(VrParameterManager& manager, const wchar_t* id)
{
    manager.AddParameter(new VrParameterItem(id, new VrStringValue(L""), VrParamDef(id, L"", id, true, true, false)));
}

// Points into the parameter's own value. Null when the id is missing, has no value or holds
// another type; updateTransform then leaves that part of the placement as it was.
const VMath::Vector3* FindVector(const VrParameterManager& manager, const wchar_t* id)
{
    const VrParameterItem* item = manager.FindParameter(id);
    if (!item || !item->GetValue() || item->GetValue()->GetType() != VrValue::VT_VECTOR3)
        return nullptr;
    return &value_cast<VMath::Vector3>(item->GetValue());
}

template <class Value, class T>
void SetValue(VrParameterManager& manager, const wchar_t* id, const T& value)
{
    if (VrParameterItem* item = manager.FindParameter(id))
        item->SetValue(Value(value));
}

}  // namespace

VmEntityNode::VmEntityNode(VrEntity* entity) : m_entity(entity)
{
    // Inside a constructor this runs VmEntityNode's own Update, even for a derived node. Without
    // an entity there is no shape to take a box from.
    if (m_entity)
        Update(false);
}

VmEntityNode::~VmEntityNode() = default;

void VmEntityNode::MakeParameters() const
{
    // Both sets are made together, so testing one covers the other, and values already edited
    // survive later calls.
    if (m_viewParameters)
        return;
    m_viewParameters = std::make_unique<VrParameterManager>();
    m_eventParameters = std::make_unique<VrParameterManager>();
    AddViewParameter(*m_viewParameters, L"Position", new VrVector3Value(VMath::Vector3::ZERO), "Position",
                     "PositionDescription");
    AddViewParameter(*m_viewParameters, L"Scale", new VrVector3Value(VMath::Vector3(1.0, 1.0, 1.0)), "Scale",
                     "ScaleDescription");
    AddViewParameter(*m_viewParameters, L"Rotation", new VrVector3Value(VMath::Vector3::ZERO), "Rotation",
                     "RotationDescription");
    AddViewParameter(*m_viewParameters, L"Size", new VrVector3Value(VMath::Vector3::ZERO), "Size",
                     "SizeDescription");
    AddViewParameter(*m_viewParameters, L"Name", new VrStringValue(L""), "ObjectName", "ObjectNameDescription");
    AddEventParameter(*m_eventParameters, L"OnLButtonDown");
    AddEventParameter(*m_eventParameters, L"OnLButtonUp");
}

VrParameterManager* VmEntityNode::GetViewParameterManager() const
{
    MakeParameters();
    return m_viewParameters.get();
}

VrParameterManager* VmEntityNode::GetEventParameterManager() const
{
    MakeParameters();
    return m_eventParameters.get();
}

VrParameterManager* VmEntityNode::GetModelParameterManager() const
{
    return m_entity ? m_entity->GetBuildParameter() : nullptr;
}

std::shared_ptr<VStableShape> VmEntityNode::GetShape() const
{
    return m_entity ? m_entity->GetShape() : std::shared_ptr<VStableShape>();
}

void VmEntityNode::CopyPlacement(const VmEntityNode& other)
{
    m_name = other.m_name;
    Scale(other.GetScale());
    Translate(other.GetPosition());
    Rotation(other.GetRotation());
    SetRenderStyle(other.GetRenderStyle());
    SetId(-1);
}

VmEntityNode* VmEntityNode::Clone() const
{
    auto* clone = new VmEntityNode(m_entity);
    clone->CopyPlacement(*this);
    return clone;
}

// The handle is held weakly, so the cached box does not prolong the shape's life. A null shape
// resets handle and key but leaves the last box in place.
void VmEntityNode::TakeShape(const std::shared_ptr<VStableShape>& shape)
{
    m_keyShape = shape;
    m_changeKey = shape ? shape->KeyOfChange() : 0;
    if (shape)
        SetBBox(shape->GetBBox());
}

bool VmEntityNode::ShapeChanged(const std::shared_ptr<VStableShape>& shape) const
{
    // Compares owners, not addresses: when neither side orders before the other, they share one
    // owner. This holds even after the old shape has died, because the weak pointer keeps its
    // control block from being reused.
    const bool sameHandle = !m_keyShape.owner_before(shape) && !shape.owner_before(m_keyShape);
    return !sameHandle || (shape && shape->KeyOfChange() != m_changeKey);
}

void VmEntityNode::Update(bool)
{
    TakeShape(GetShape());
}

VMath::Vector3 VmEntityNode::Anchor() const
{
    const VMath::AxisAlignedBox& box = GetBBox();
    // A box that is not finite has no usable centre; with the origin as anchor, "Position" equals
    // the plain translation.
    if (!box.isFinite())
        return VMath::Vector3::ZERO;
    const VMath::Vector3 centre = box.getCenter();
    return VMath::Vector3(centre.x, centre.y, box.getMinimum().z);
}

void VmEntityNode::updateTransform(bool toNode)
{
    MakeParameters();
    VrParameterManager& params = *m_viewParameters;
    if (toNode) {
        // A box from (0,0,5) to (10,20,8) has the anchor (5,10,5), so "Position" (100,0,0) becomes
        // the translation (95,-10,-5). Writing back adds the anchor again and gives (100,0,0).
        if (const VMath::Vector3* position = FindVector(params, L"Position"))
            Translate(*position - Anchor());
        if (const VMath::Vector3* scale = FindVector(params, L"Scale"))
            Scale(*scale);
        if (const VMath::Vector3* rotation = FindVector(params, L"Rotation"))
            Rotation(*rotation);
        return;
    }
    SetValue<VrVector3Value>(params, L"Position", GetPosition() + Anchor());
    SetValue<VrVector3Value>(params, L"Scale", GetScale());
    SetValue<VrVector3Value>(params, L"Rotation", GetRotation());
    SetValue<VrVector3Value>(params, L"Size", GetSize());
    SetValue<VrStringValue>(params, L"Name", m_name);
}

VMath::Matrix4& VmEntityNode::GetParentMatrix(VMath::Matrix4& m) const
{
    // For a node in group A inside group B, m ends as B × A × m. The node's own transform is not
    // applied here; a caller who needs it passes it in m.
    for (const VmGroupNode* group = m_parent; group; group = group->GetParentNode())
        m = group->GetTransform() * m;
    return m;
}

void VmEntityNode::doRender(VRenderContext& context)
{
    std::shared_ptr<VStableShape> shape = GetShape();
    if (!shape)
        return;
    // Converting first gives a regenerated handle its new key before the comparison, so the box
    // drawn is never the one of the previous geometry.
    shape->GetPrsShape();
    if (ShapeChanged(shape))
        TakeShape(shape);
    if (context.GetRenderMode() & RENDER_MODE_BBOX) {
        context.Drawer().DrawBBox(GetBBox(), context);
        return;
    }
    VRenderStyle& style = context.Style();
    // A copy, because the node's colours and line width are written into the context's own style;
    // restoring it keeps them from reaching whatever is drawn next. A selected node draws with the
    // style the context already has.
    const VRenderStyle saved = style;
    if (!IsSelected()) {
        style.SetFaceColor(GetRenderStyle().GetFaceColor());
        style.SetEdgeColor(GetRenderStyle().GetEdgeColor());
        style.SetLineWidth(GetRenderStyle().GetLineWidth());
    }
    VDrawShapeVisitor visitor(context);
    shape->Visit(&visitor);
    if (IsSelected()) {
        if (std::shared_ptr<VStableShape> grips = m_entity->GetGripShape())
            grips->Visit(&visitor);
    }
    style = saved;
}

int VmEntityNode::Select(VSelectContext& context)
{
    // The placement counts for this test alone: the saved matrix goes back on a hit and on a miss,
    // so the next node does not inherit it.
    const VMath::Matrix4 world = context.WorldMatrix();
    context.WorldMatrix(world * GetTransform());
    VMath::AxisAlignedBox box = GetBBox();
    // The result is axis-aligned again, so a rotated node can be hit somewhat outside its shape.
    box.transformAffine(context.WorldMatrix());
    const std::pair<bool, double> hit = context.OnTestBBox(box);
    int count = 0;
    if (hit.first) {
        auto* item = new VSelectedInstance(this, hit.second);
        context.AddItem(item);
        delete context.CreateParentAutoSettor(item);
        count = 1;
    }
    context.WorldMatrix(world);
    return count;
}

int VmEntityNode::doSelect(VSelectContext& context)
{
    std::shared_ptr<VStableShape> shape = GetShape();
    if (!shape)
        return 0;
    VHitTestShapeVisitor visitor(context);
    shape->Visit(&visitor);
    // End() stands for no hit, so it is ruled out before the entry is dereferenced below.
    if (visitor.GetSelectedShape() == visitor.End())
        return 0;
    context.AddItem(new VmSelectedStableShape(this, visitor.GetSelectedShape()->second,
                                              visitor.GetSelectedShape()->first, shape));
    return 1;
}

}  // namespace Ostrel
