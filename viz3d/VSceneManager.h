// The scene of one 3D view: seven render layers in fixed slots, drawn in a fixed order, picking
// dispatched to the widgets and model layers, and the node manager (not owned) that holds the nodes.
#pragma once

#include <vector>

#include "viz3d/RenderLayerTypes.h"

namespace Ostrel {

class VDrawGrid3d;
class VDrawPlane;
class VRenderContext;
class VRenderLayer;
class VRenderLayerModel;
class VRenderLayerSelection;
class VRenderNodeManager;
class VSelectContext;
class VSelectionSet;

class VSceneManager {
public:
    VSceneManager();
    VSceneManager(const VSceneManager&) = delete;
    VSceneManager& operator=(const VSceneManager&) = delete;
    // Destroys what Destroy has not.
    virtual ~VSceneManager();

    // Deletes the layers (and the items of the selection sets).
    void Destroy();

    // One frame: background and model, then (unless the policy is interactive) temporary, widgets and
    // selection, then foreground. Nothing while the device is in a frame. The frame ends however it
    // goes; an exception thrown while drawing is logged and the frame's state put back.
    void Render(VRenderContext& context);
    // The widgets layer when the filter has 0x2, then the model layer when it has 0x1.
    void Select(VSelectContext& context);

    // Null after Destroy.
    VRenderLayer* GetRenderLayer(RenderLayerTypes slot) const;
    VRenderNodeManager* GetRenderItemManager() const { return m_nodeManager; }
    void SetRenderItemManager(VRenderNodeManager* manager) { m_nodeManager = manager; }
    VRenderLayerSelection* GetWidgetSelectionLayer() const { return m_widgetSelection; }
    VRenderLayerSelection* GetModelSelectionLayer() const { return m_modelSelection; }

    // The model selection layer's selected and hover sets.
    VSelectionSet* GetSelectionSet() const;
    VSelectionSet* GetDynamicSelectionSet() const;
    // Clears both (their items are deleted).
    void ClearSelection();

    const VDrawPlane& GetWorkplane() const;
    void SetWorkplane(const VDrawPlane& plane);
    const VDrawGrid3d& GetDrawGrid3d() const;
    void SetDrawGrid3d(const VDrawGrid3d& grid);

private:
    VRenderLayerModel* Model() const;

    std::vector<VRenderLayer*> m_layers;
    VRenderLayerSelection* m_modelSelection = nullptr;
    VRenderLayerSelection* m_widgetSelection = nullptr;
    VRenderNodeManager* m_nodeManager = nullptr;
};

}  // namespace Ostrel
