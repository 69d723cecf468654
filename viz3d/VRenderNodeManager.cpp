/*
 * Draws and picks a scene's nodes by layer, passing one context from node to node. Layers other
 * than model and temporary draw nothing here, and a pick in any layer but the model yields 0.
 */
#include "viz3d/VRenderNodeManager.h"

#include "viz3d/VSelectContext.h"

namespace Ostrel {

// Leaves the list as it came, so a manager without an override adds no nodes.
void VRenderNodeManager::GetAllNodeList(std::list<VRenderNode*>&) {}

int VRenderNodeManager::doSelect(VSelectContext& context, std::list<VRenderNode*>* nodes)
{
    if (!nodes)
        return 0;
    int count = 0;
    for (VRenderNode* node : *nodes) {
        if (!node->IsVisible())
            continue;
        // The caller's parent is put back after the node, so a nested pick goes on under the
        // parent it had.
        VSelectedItem* parent = context.SetParentNode(nullptr);
        count += node->Select(context);
        context.SetParentNode(parent);
    }
    return count;
}

void VRenderNodeManagerDefault::RenderLayer(VRenderContext& context, RenderLayerTypes layer)
{
    if (layer == RENDER_LAYER_TEMPORARY) {
        for (VRenderNode* node : *m_temporary.GetRenderList())
            if (!node->IsDeleted())
                node->Render(context);
    } else if (layer == RENDER_LAYER_MODEL) {
        for (VRenderNode* node : *GetRenderList())
            if (node->IsVisible())
                node->Render(context);
    }
}

int VRenderNodeManagerDefault::SelectLayer(VSelectContext& context, RenderLayerTypes layer)
{
    return layer == RENDER_LAYER_MODEL ? m_pickIndex.Select(context, *GetRenderList()) : 0;
}

}  // namespace Ostrel
