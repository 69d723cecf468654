// One pick. A hover pick (VDynamicSelectContext) casts the ray through the mouse point and makes the
// nearest hit the scene's hover item; a click pick (VSelectContext) takes over the last hover item and
// commits it to the scene's selected set. Both fire the items' events and redraw at most once, at the
// end of Select, and only when the hover or selected set changed and the filter picks widgets.
// A null filter reads as the default word 49 everywhere.
#pragma once

#include <string>
#include <utility>

#include "core/math/AxisAlignedBox.h"
#include "core/math/Matrix4.h"
#include "core/math/Ray.h"
#include "core/math/Vector2.h"
#include "viz3d/VSelectionSet.h"

namespace Ostrel {

class VCamera;
class VRenderLayerSelection;
class VRenderNodeManager;
class VRenderWindow;
class VSceneManager;
class VSelectFilter;
class VSelectedItem;
class VViewport;

class VSelectContext {
public:
    // Restores the parent item it was made with when deleted.
    class ParentAutoSetter {
    public:
        ParentAutoSetter(VSelectContext& context, VSelectedItem* previous)
            : m_context(context), m_previous(previous)
        {
        }
        ParentAutoSetter(const ParentAutoSetter&) = delete;
        ParentAutoSetter& operator=(const ParentAutoSetter&) = delete;
        ~ParentAutoSetter() { m_context.SetParentNode(m_previous); }
        VSelectedItem* GetPrevious() const { return m_previous; }

    private:
        VSelectContext& m_context;
        VSelectedItem* m_previous;
    };

    VSelectContext(VRenderWindow* window, VSceneManager* scene, VSelectFilter* filter);
    VSelectContext(const VSelectContext&) = delete;
    VSelectContext& operator=(const VSelectContext&) = delete;
    virtual ~VSelectContext();

    VCamera* Camera() const;
    VViewport* Viewport() const;
    VSceneManager* Stage() const { return m_scene; }
    VSelectFilter* GetSelectFilter() const { return m_filter; }
    // The filter word; 49 without a filter.
    unsigned GetSelectMode() const;
    VSelectionSet& GetSelectionSet() { return m_result; }

    const VMath::Ray& GetRay() const { return m_ray; }
    void SetRay(const VMath::Ray& ray) { m_ray = ray; }
    // In VMath's layout: the product of the enclosing nodes' transforms.
    const VMath::Matrix4& WorldMatrix() const { return m_world; }
    void WorldMatrix(const VMath::Matrix4& world) { m_world = world; }
    const VMath::Vector2& GetMousePt() const { return m_mousePt; }
    const std::wstring& GetCommandId() const { return m_commandId; }

    // The selected and hover sets of the selection layer that the filter's bit 0x2 chooses; null
    // without a scene.
    VSelectionSet* GetModelSelectionSet() const;
    VSelectionSet* GetDynamicSelectionSet() const;
    int GetSelectedCount() const;
    int GetDynamicSelectedCount() const;

    // Takes ownership: appended to the current parent's chain, or to the result set, where it becomes
    // the current parent.
    void AddItem(VSelectedItem* item);
    VSelectedItem* GetParentNode() const { return m_parent; }
    // Makes the item the current parent; deleting the record puts the previous one back.
    ParentAutoSetter* CreateParentAutoSettor(VSelectedItem* item);

    // (hit, distance along the ray) of the ray and the box.
    virtual std::pair<bool, double> OnTestBBox(const VMath::AxisAlignedBox& box);
    // Draws the scene at once when the filter picks widgets.
    void UpdateWidgets();

    // A click: takes over the hover set as the result (no ray is cast); returns the result count.
    virtual int HitTest(int x, int y);
    // Commits the nearest result to the selected set (clearing it first with clear); returns the
    // selected count.
    virtual int Select(bool clear);

protected:
    friend class VRenderNodeManager;
    VSelectedItem* SetParentNode(VSelectedItem* item);
    VRenderLayerSelection* ChosenLayer() const;

    VSelectionSet m_result;
    VSelectFilter* m_filter;
    VRenderWindow* m_window;
    VSceneManager* m_scene;
    VMath::Ray m_ray;
    VMath::Matrix4 m_world = VMath::Matrix4::IDENTITY;
    VSelectedItem* m_parent = nullptr;
    VMath::Vector2 m_mousePt{0.0, 0.0};
    std::wstring m_commandId;
    bool m_hoverTaken = false;
};

class VDynamicSelectContext : public VSelectContext {
public:
    using VSelectContext::VSelectContext;

    // A hover: the ray through the mouse point (y from the top) against the chosen layers; returns the
    // result count.
    int HitTest(int x, int y) override;
    // Makes the nearest result the hover item; returns the hover count. The argument is not read.
    int Select(bool clear) override;
};

}  // namespace Ostrel
