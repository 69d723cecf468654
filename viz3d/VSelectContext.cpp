/*
 * Carries one pick from the mouse point to the hover or selected set, in two steps that must run
 * in order: HitTest fills m_result, then Select compares it with the scene's set and commits at
 * most its nearest item. The hover context fills m_result by casting a ray into the scene, the
 * click context by moving the hover set's items into it, so a click acts on what the last hover
 * found. Both find their sets through ChosenLayer and must agree on filter bit 0x2 to meet on one
 * layer. Items change sets by pointer, ownership included, and Select deletes what stays in
 * m_result.
 */
#include "viz3d/VSelectContext.h"

#include "core/math/Math.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "vizdb/VEventHandler.h"

namespace Ostrel {

VSelectContext::VSelectContext(VRenderWindow* window, VSceneManager* scene, VSelectFilter* filter)
    : m_filter(filter), m_window(window), m_scene(scene)
{
}

VSelectContext::~VSelectContext() = default;

VCamera* VSelectContext::Camera() const
{
    return m_window ? m_window->GetCamera() : nullptr;
}

VViewport* VSelectContext::Viewport() const
{
    return m_window ? m_window->GetViewport() : nullptr;
}

unsigned VSelectContext::GetSelectMode() const
{
    // 49 is 0x31, with 0x1 set and 0x2 clear, so without a filter the model's sets are chosen and
    // UpdateWidgets draws nothing.
    return m_filter ? m_filter->GetFilter() : SELECT_DEFAULT;
}

VRenderLayerSelection* VSelectContext::ChosenLayer() const
{
    if (!m_scene)
        return nullptr;
    return (GetSelectMode() & SELECT_WIDGETS) ? m_scene->GetWidgetSelectionLayer() : m_scene->GetModelSelectionLayer();
}

VSelectionSet* VSelectContext::GetModelSelectionSet() const
{
    VRenderLayerSelection* layer = ChosenLayer();
    return layer ? &layer->GetSelectionSet() : nullptr;
}

VSelectionSet* VSelectContext::GetDynamicSelectionSet() const
{
    VRenderLayerSelection* layer = ChosenLayer();
    return layer ? &layer->GetDynamicSelectionSet() : nullptr;
}

int VSelectContext::GetSelectedCount() const
{
    const VSelectionSet* set = GetModelSelectionSet();
    return set ? set->Count() : 0;
}

int VSelectContext::GetDynamicSelectedCount() const
{
    const VSelectionSet* set = GetDynamicSelectionSet();
    return set ? set->Count() : 0;
}

void VSelectContext::AddItem(VSelectedItem* item)
{
    if (!item)
        return;
    if (m_parent) {
        m_parent->AddChild(item);
        return;
    }
    // The first item becomes the parent, so a second one added before the parent is reset joins
    // its chain instead of counting as another result.
    m_result.AddItem(item);
    m_parent = item;
}

VSelectedItem* VSelectContext::SetParentNode(VSelectedItem* item)
{
    VSelectedItem* previous = m_parent;
    m_parent = item;
    return previous;
}

VSelectContext::ParentAutoSetter* VSelectContext::CreateParentAutoSettor(VSelectedItem* item)
{
    // The new parent is installed while the argument is evaluated, and the setter keeps the old
    // one. The caller must delete the setter, or the item stays the parent.
    return new ParentAutoSetter(*this, SetParentNode(item));
}

std::pair<bool, double> VSelectContext::OnTestBBox(const VMath::AxisAlignedBox& box)
{
    return VMath::Math::intersects(m_ray, box);
}

void VSelectContext::UpdateWidgets()
{
    if (!(GetSelectMode() & SELECT_WIDGETS) || !m_window || !m_scene)
        return;
    VRenderContext context(*m_window, m_scene);
    context.SetRenderPolicy(RENDER_POLICY_WIDGETS);
    m_scene->Render(context);
}

int VSelectContext::HitTest(int x, int y)
{
    m_mousePt = VMath::Vector2(x, y);
    m_result.Clear();
    if (VSelectionSet* hover = GetDynamicSelectionSet())
        hover->AssignTo(m_result);
    // The hover set is empty from here on, so this flag is what tells Select that a shown hover
    // item has gone and a redraw is due.
    m_hoverTaken = m_result.Count() != 0;
    return m_result.Count();
}

int VSelectContext::Select(bool clear)
{
    m_commandId.clear();
    VSelectionSet* hover = GetDynamicSelectionSet();
    VSelectionSet* selected = GetModelSelectionSet();
    if (!hover || !selected) {
        m_result.Clear();
        return 0;
    }
    // The hover set taken over by HitTest is no longer shown either.
    bool changed = m_hoverTaken || hover->Count() != 0;
    m_hoverTaken = false;
    hover->Clear();
    VEventContext event(m_mousePt);

    if (m_result.IsEqual(*selected)) {
        // The same things were hit again: the items already selected get the click, and the equal
        // ones from the hover set are deleted. Two empty sets also end up here, with no event
        // sent.
        m_result.Clear();
        if (selected->Count() != 0) {
            for (VSelectedItem* item : *selected)
                item->OnLButtonClick(event);
            m_commandId = event.GetCommandName();
        }
        if (changed)
            UpdateWidgets();
        return selected->Count();
    }

    // Focus is taken away before Clear, which deletes these items.
    for (VSelectedItem* item : *selected)
        item->OnKillFocuse(event);
    if (clear && selected->Count() != 0) {
        selected->Clear();
        changed = true;
    }
    // Nothing hit (the last hover found nothing): nothing is committed.
    if (VSelectedItem* first = m_result.DetachFirstItem()) {
        // The detached item belongs to this method now: it goes into the selected set if it
        // accepts the click and is deleted if it refuses.
        if (first->OnLButtonClick(event)) {
            selected->AddItem(first);
            first->OnSetFocuse(event);
            m_commandId = event.GetCommandName();
            changed = true;
        } else {
            delete first;
        }
    }
    m_result.Clear();
    if (changed)
        UpdateWidgets();
    return selected->Count();
}

int VDynamicSelectContext::HitTest(int x, int y)
{
    m_mousePt = VMath::Vector2(x, y);
    m_result.Clear();
    // Clear may just have deleted the item m_parent points to, and AddItem would append to it.
    m_parent = nullptr;
    if (m_window)
        m_ray = m_window->ScreenToWorld(x, y);
    if (m_scene)
        m_scene->Select(*this);
    return m_result.Count();
}

int VDynamicSelectContext::Select(bool)
{
    m_commandId.clear();
    VSelectionSet* hover = GetDynamicSelectionSet();
    if (!hover) {
        m_result.Clear();
        return 0;
    }
    // All hits are compared, not just the nearest: a single hit on the one hovered item ends here
    // without events, while two hits against one hovered item go on.
    if (m_result.IsEqual(*hover)) {
        m_result.Clear();
        return hover->Count();
    }
    VEventContext event(m_mousePt);
    bool changed = false;
    if (hover->Count() != 0) {
        for (VSelectedItem* item : *hover)
            item->OnMouseLeave(event);
        hover->Clear();
        changed = true;
    }
    // Moving onto nothing leaves nothing hovered.
    if (VSelectedItem* first = m_result.DetachFirstItem()) {
        hover->AddItem(first);
        first->OnMouseOver(event);
        changed = true;
    }
    m_result.Clear();
    if (changed)
        UpdateWidgets();
    return hover->Count();
}

}  // namespace Ostrel
