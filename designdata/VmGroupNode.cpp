/*
 * Keeps a list of owned child nodes and passes cloning, updates, styles, drawing and picking down
 * to them, so nested groups work by recursion. AddNode takes ownership and RemoveNode gives it
 * back; the destructor deletes whatever is still listed. The group's own box, grown by AddNode, is
 * what gets drawn when the group is selected.
 */
#include "designdata/VmGroupNode.h"

#include "viz3d/VRenderContext.h"
#include "viz3d/VShapeDrawer.h"

namespace Ostrel {

VmGroupNode::~VmGroupNode()
{
    for (VmEntityNode* child : m_children)
        delete child;
}

VmEntityNode* VmGroupNode::Clone() const
{
    auto* clone = new VmGroupNode(GetEntity());
    for (const VmEntityNode* child : m_children)
        clone->AddNode(child->Clone());
    clone->CopyPlacement(*this);
    return clone;
}

void VmGroupNode::AddNode(VmEntityNode* child)
{
    if (!child)
        return;
    VMath::AxisAlignedBox box = child->GetBBox();
    // The child's box is in its own coordinates: x from 0 to 1 under a shift of 5 merges as 5 to
    // 6. Set the child's transform before adding it.
    box.transformAffine(child->GetTransform());
    VMath::AxisAlignedBox merged = GetBBox();
    merged.merge(box);
    SetBBox(merged);
    child->SetParentNode(this);
    m_children.push_back(child);
}

bool VmGroupNode::RemoveNode(VmEntityNode* child)
{
    for (auto it = m_children.begin(); it != m_children.end(); ++it) {
        if (*it == child) {
            // Erasing invalidates the iterator, so the loop must be left right after this.
            m_children.erase(it);
            child->SetParentNode(nullptr);
            return true;
        }
    }
    return false;
}

void VmGroupNode::Update(bool transform)
{
    for (VmEntityNode* child : m_children)
        child->Update(transform);
    if (transform)
        updateTransform(true);
}

void VmGroupNode::UpdateRenderStyle()
{
    for (VmEntityNode* child : m_children) {
        // The style is set first because a nested group hands on the style it holds.
        child->SetRenderStyle(GetRenderStyle());
        child->UpdateRenderStyle();
    }
}

void VmGroupNode::doRender(VRenderContext& context)
{
    if (IsSelected())
        context.Drawer().DrawBBox(GetBBox(), context);
    for (VmEntityNode* child : m_children)
        child->Render(context);
}

int VmGroupNode::doSelect(VSelectContext& context)
{
    int count = 0;
    for (VmEntityNode* child : m_children)
        count += child->Select(context);
    return count;
}

}  // namespace Ostrel
