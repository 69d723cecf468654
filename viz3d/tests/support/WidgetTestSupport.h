// Scene pieces the widget tests share: a node manager that keeps widgets in a list of their own and
// counts the frames, and a button that names a command when clicked.
#pragma once

#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VWidgetItem.h"

namespace WidgetTest {

class WidgetNodes : public Ostrel::VRenderNodeManagerDefault {
public:
    Ostrel::VRenderItemManager<Ostrel::VRenderNode> widgets;
    int frames = 0;

    void RenderLayer(Ostrel::VRenderContext& context, Ostrel::RenderLayerTypes layer) override
    {
        if (layer == Ostrel::RENDER_LAYER_MODEL)
            ++frames;
        if (layer == Ostrel::RENDER_LAYER_WIDGETS)
            for (Ostrel::VRenderNode* node : *widgets.GetRenderList())
                node->Render(context);
        VRenderNodeManagerDefault::RenderLayer(context, layer);
    }
    int SelectLayer(Ostrel::VSelectContext& context, Ostrel::RenderLayerTypes layer) override
    {
        if (layer == Ostrel::RENDER_LAYER_WIDGETS)
            return doSelect(context, widgets.GetRenderList());
        return VRenderNodeManagerDefault::SelectLayer(context, layer);
    }
};

template <class Button = Ostrel::VWidgetButton>
class CommandButton : public Button {
public:
    bool OnLButtonClick(Ostrel::VEventContext& event) override
    {
        Button::OnLButtonClick(event);
        event.SetCommandName(L"ZoomAll");
        return true;
    }
};

}  // namespace WidgetTest
