// The owner of a scene's nodes, which the layers ask to draw and pick a layer. VRenderNodeManagerDefault
// keeps model and temporary nodes in two owning lists.
#pragma once

#include <list>

#include "core/math/AxisAlignedBox.h"
#include "viz3d/RenderLayerTypes.h"
#include "viz3d/VPickIndex.h"
#include "viz3d/VRenderItemManager.h"
#include "viz3d/VRenderNode.h"

namespace Ostrel {

class VRenderContext;
class VSelectContext;

class VRenderNodeManager {
public:
    virtual ~VRenderNodeManager() = default;

    // The count of pick results added.
    virtual int SelectLayer(VSelectContext& context, RenderLayerTypes layer) = 0;
    virtual void RenderLayer(VRenderContext& context, RenderLayerTypes layer) = 0;
    virtual const VMath::AxisAlignedBox& GetBBox() const = 0;
    virtual void GetAllNodeList(std::list<VRenderNode*>& nodes);

protected:
    // Picks the visible nodes in order, each with no parent result, so each node's first result is a
    // top-level one; returns the sum of their counts.
    virtual int doSelect(VSelectContext& context, std::list<VRenderNode*>* nodes);
};

class VRenderNodeManagerDefault : public VRenderNodeManager, public VRenderItemManager<VRenderNode> {
public:
    VRenderNodeManagerDefault() = default;

    // Model layer: the visible model nodes; temporary layer: every temporary node not deleted, hidden
    // ones too.
    void RenderLayer(VRenderContext& context, RenderLayerTypes layer) override;
    // Model layer only, through a pick index over the model nodes.
    int SelectLayer(VSelectContext& context, RenderLayerTypes layer) override;
    // The model nodes' box.
    const VMath::AxisAlignedBox& GetBBox() const override { return VRenderItemManager<VRenderNode>::GetBBox(); }

    VRenderItemManager<VRenderNode>& GetTempItemManagers() { return m_temporary; }
    virtual void BeforeRender() {}

private:
    VRenderItemManager<VRenderNode> m_temporary;
    VPickIndex m_pickIndex;
};

}  // namespace Ostrel
