// The render layers of a scene, each in its fixed slot. The base layer asks the scene's node manager to
// draw and pick its layer; the subclasses add what a layer draws itself.
#pragma once

#include "viz3d/RenderLayerTypes.h"
#include "viz3d/VArrowWidget.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VDrawGrid3d.h"
#include "vizdb/VDrawPlane.h"

namespace Ostrel {

class VRenderContext;
class VRenderNodeManager;
class VSceneManager;
class VSelectContext;

class VRenderLayer {
public:
    VRenderLayer(VSceneManager& scene, RenderLayerTypes id) : m_scene(scene), m_id(id) {}
    VRenderLayer(const VRenderLayer&) = delete;
    VRenderLayer& operator=(const VRenderLayer&) = delete;
    virtual ~VRenderLayer() = default;

    virtual void Render(VRenderContext& context);
    // The node manager's count, 0 without one.
    virtual int Select(VSelectContext& context);
    RenderLayerTypes GetLayerId() const { return m_id; }

protected:
    VRenderNodeManager* NodeManager() const;

    VSceneManager& m_scene;
    RenderLayerTypes m_id;
};

class VRenderLayerBackground : public VRenderLayer {
public:
    explicit VRenderLayerBackground(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_BACKGROUND) {}
    // The settings' bottom, middle and top colours as a gradient over the viewport.
    void Render(VRenderContext& context) override;
};

// The working plane's lines, its axes and an axis triad.
class VDrawPlaneItem : public VRenderNode {
public:
    void Render(VRenderContext& context) override;
    VDrawPlane& GetPlane() { return m_plane; }
    const VDrawPlane& GetPlane() const { return m_plane; }

    VAxisWidget& GetTriad() { return m_triad; }

private:
    VDrawPlane m_plane;
    VAxisWidget m_triad;
};

// The 3D grid's lines and an axis triad, while the grid is shown.
class VDrawGrid3dItem : public VRenderNode {
public:
    void Render(VRenderContext& context) override;
    VDrawGrid3d& GetGrid() { return m_grid; }
    const VDrawGrid3d& GetGrid() const { return m_grid; }

    VAxisWidget& GetTriad() { return m_triad; }

private:
    VDrawGrid3d m_grid;
    VAxisWidget m_triad;
};

class VRenderLayerModel : public VRenderLayer {
public:
    explicit VRenderLayerModel(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_MODEL) {}
    // The camera's matrices, the lights, the working plane (when the settings show it), the grid, then
    // the model nodes lit and depth-tested.
    void Render(VRenderContext& context) override;

    VDrawPlaneItem& GetPlaneItem() { return m_plane; }
    VDrawGrid3dItem& GetGridItem() { return m_grid; }

private:
    VDrawPlaneItem m_plane;
    VDrawGrid3dItem m_grid;
};

class VRenderLayerTemporary : public VRenderLayer {
public:
    explicit VRenderLayerTemporary(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_TEMPORARY) {}
    // Preview nodes, red faces and green edges unless a node sets its own.
    void Render(VRenderContext& context) override;
};

class VRenderLayerWidgets : public VRenderLayer {
public:
    explicit VRenderLayerWidgets(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_WIDGETS) {}
    // The frame's deferred transparent shapes, blended, then the widget nodes.
    void Render(VRenderContext& context) override;
};

class VRenderLayerSelection : public VRenderLayer {
public:
    explicit VRenderLayerSelection(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_SELECTION) {}
    // The selected set in the selected colours, then the hover set in the hover colours.
    void Render(VRenderContext& context) override;
    // Nothing is picked in a selection layer.
    int Select(VSelectContext&) override { return 0; }

    VSelectionSet& GetSelectionSet() { return m_selected; }
    VSelectionSet& GetDynamicSelectionSet() { return m_hover; }

private:
    VSelectionSet m_selected;
    VSelectionSet m_hover;
};

class VRenderLayerForeground : public VRenderLayer {
public:
    explicit VRenderLayerForeground(VSceneManager& scene) : VRenderLayer(scene, RENDER_LAYER_FOREGROUND)
    {
        m_triad.Scale(VMath::Vector3(2.5, 2.5, 2.5));
    }
    // The axis triad with its labels in a 100 by 100 pixel corner at the lower left, turned as the
    // camera looks.
    void Render(VRenderContext& context) override;
    VAxisWidget& GetTriad() { return m_triad; }

private:
    VAxisWidget m_triad;
};

}  // namespace Ostrel
