/*
 * Implements pick results as singly linked chains in which the head owns everything below it. An
 * instance hands events, drawing and picking to its child when it has one and to its node
 * otherwise, while the id and the box are read from the tail through Last. Drawing marks the
 * target selected for the moment and then puts back the flag and the context state it changed, so
 * a result can be drawn without altering the scene.
 */
#include "viz3d/VSelectedItem.h"

#include <GL/glew.h>

#include "viz3d/VDrawShapeVisitor.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectShapeVisitor.h"
#include "vizdb/VPrsShape.h"

namespace Ostrel {

VSelectedItem::~VSelectedItem()
{
    // Iteratively, so a long chain does not recurse once per item.
    VSelectedItem* child = m_child;
    m_child = nullptr;
    while (child) {
        VSelectedItem* next = child->m_child;
        // Cut before the delete, so the child's own destructor finds no chain to walk.
        child->m_child = nullptr;
        delete child;
        child = next;
    }
}

const VSelectedItem* VSelectedItem::Last() const
{
    const VSelectedItem* item = this;
    while (item->m_child)
        item = item->m_child;
    return item;
}

long VSelectedItem::GetId() const
{
    return Last()->m_id;
}

void VSelectedItem::AddChild(VSelectedItem* child)
{
    if (!child || child == this)
        return;
    // The child may bring a chain of its own, but must not already be in this one: Last would then
    // never reach an end.
    const_cast<VSelectedItem*>(Last())->m_child = child;
}

VMath::AxisAlignedBox VSelectedItem::GetBBox() const
{
    return Last()->doGetBBox();
}

VSelectedInstance::VSelectedInstance(VInstanceItem* instance, double distance)
    : VSelectedItem(distance), m_instance(instance)
{
    SetId(instance ? instance->GetId() : -1);
}

VEventHandler* VSelectedInstance::Target() const
{
    // The picked part answers in place of the node around it; a child that is itself an instance
    // passes the event further down.
    if (GetChild())
        return GetChild();
    return m_instance;
}

void VSelectedInstance::OnMouseOver(VEventContext& event)
{
    if (VEventHandler* target = Target())
        target->OnMouseOver(event);
}

void VSelectedInstance::OnMouseLeave(VEventContext& event)
{
    if (VEventHandler* target = Target())
        target->OnMouseLeave(event);
}

void VSelectedInstance::OnSetFocuse(VEventContext& event)
{
    if (VEventHandler* target = Target())
        target->OnSetFocuse(event);
}

void VSelectedInstance::OnKillFocuse(VEventContext& event)
{
    if (VEventHandler* target = Target())
        target->OnKillFocuse(event);
}

bool VSelectedInstance::OnLButtonClick(VEventContext& event)
{
    VEventHandler* target = Target();
    // With nothing to ask, the click counts as accepted, and VSelectContext::Select keeps the
    // item.
    return target ? target->OnLButtonClick(event) : true;
}

bool VSelectedInstance::IsSame(const VSelectedItem& other) const
{
    const auto* that = dynamic_cast<const VSelectedInstance*>(&other);
    if (!that || that->m_instance != m_instance)
        return false;
    // The chains must match link by link and end together: a node picked as a whole differs from
    // the same node with a part picked inside. Distance is not compared, so a later pick of the
    // same thing from another point is still the same.
    if (!GetChild() || !that->GetChild())
        return !GetChild() && !that->GetChild();
    return GetChild()->IsSame(*that->GetChild());
}

void VSelectedInstance::Render(VRenderContext& context)
{
    if (!m_instance)
        return;
    const bool wasSelected = m_instance->IsSelected();
    m_instance->SetSelected(true);
    glPushMatrix();
    VMath::Matrix4 world;
    // The parents' transform goes onto both the GL stack and the context's world matrix, so both
    // have to be restored after drawing. The transpose turns VMath's layout into the one
    // MultMatrix is given.
    context.MultMatrix(m_parentMatrix.transpose(), true, &world);
    doRender(context);
    context.WorldMatrix(world);
    glPopMatrix();
    m_instance->SetSelected(wasSelected);
}

void VSelectedInstance::doRender(VRenderContext& context)
{
    if (!GetChild()) {
        m_instance->Render(context);
        return;
    }
    // Read before SetInstance replaces the current instance, because both are handed back together
    // at the end.
    const VItemStatus* previousStatus = context.GetInstanceStatus();
    VInstanceItem* previous = context.SetInstance(m_instance);
    glPushMatrix();
    VMath::Matrix4 world;
    // The child is drawn in the instance's own space, so this transform comes on top of the
    // parents' one that Render applied.
    context.MultMatrix(m_instance->GetTransform().transpose(), true, &world);
    GetChild()->Render(context);
    context.WorldMatrix(world);
    glPopMatrix();
    context.SetInstance(previous, previousStatus);
}

int VSelectedInstance::Select(VSelectContext& context)
{
    return doSelect(context);
}

int VSelectedInstance::doSelect(VSelectContext& context)
{
    if (GetChild())
        return GetChild()->Select(context);
    return m_instance ? m_instance->Select(context) : 0;
}

VMath::AxisAlignedBox VSelectedInstance::doGetBBox() const
{
    return m_instance ? m_instance->GetBBox() : VMath::AxisAlignedBox();
}

VSelectedShape::VSelectedShape(VInstanceItem* instance, VPrsShape* shape, double distance)
    : VSelectedItem(distance), m_instance(instance), m_shape(shape)
{
    SetId(instance ? instance->GetId() : (shape ? shape->GetId() : -1));
}

bool VSelectedShape::IsSame(const VSelectedItem& other) const
{
    const auto* that = dynamic_cast<const VSelectedShape*>(&other);
    // Only the shape pointer decides; the instance, the distance and any chain are ignored.
    return that && that->m_shape == m_shape;
}

void VSelectedShape::Render(VRenderContext& context)
{
    doRender(context);
}

void VSelectedShape::doRender(VRenderContext& context)
{
    if (!m_shape)
        return;
    // Saved because drawing through the visitor can leave another render mode behind.
    const unsigned mode = context.GetRenderMode();
    const bool wasSelected = m_shape->IsSelected();
    m_shape->SetSelected(true);
    VDrawShapeVisitor visitor(context);
    m_shape->SelfVisit(&visitor);
    context.SetRenderMode(mode);
    m_shape->SetSelected(wasSelected);
}

int VSelectedShape::Select(VSelectContext& context)
{
    return doSelect(context);
}

int VSelectedShape::doSelect(VSelectContext& context)
{
    if (GetChild())
        return GetChild()->Select(context);
    if (!m_shape)
        return 0;
    // Without a child the shape goes through the same box and level test as in a scene pick, so
    // the count may be that of several parts, or 0 on a miss.
    VSelectShapeVisitor visitor(context);
    m_shape->SelfVisit(&visitor);
    return visitor.GetCount();
}

VMath::AxisAlignedBox VSelectedShape::doGetBBox() const
{
    return m_shape ? m_shape->GetBBox() : VMath::AxisAlignedBox();
}

}  // namespace Ostrel
