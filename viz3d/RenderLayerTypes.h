// The seven fixed slots of a scene's render layers (each slot is also its layer's id), and the render
// policies a frame is drawn with.
#pragma once

namespace Ostrel {

enum RenderLayerTypes {
    RENDER_LAYER_BACKGROUND = 0,        // gradient background
    RENDER_LAYER_WIDGETS = 1,           // deferred transparent shapes, then screen-space widgets
    RENDER_LAYER_SELECTION = 2,         // the model's selected and hover sets
    RENDER_LAYER_TEMPORARY = 3,         // preview nodes
    RENDER_LAYER_MODEL = 4,             // lights, camera, working plane, 3D grid, model nodes
    RENDER_LAYER_FOREGROUND = 5,        // axis triad in the lower-left corner
    RENDER_LAYER_WIDGET_SELECTION = 6,  // the widgets' selected and hover sets; never drawn
    RENDER_LAYER_COUNT = 7
};

enum RenderPolicy : unsigned {
    RENDER_POLICY_FULL = 1,         // a full frame (a window paint)
    RENDER_POLICY_INTERACTIVE = 2,  // the camera is moving: temporary, widget and selection layers skipped
    RENDER_POLICY_WIDGETS = 8       // a full frame drawn by a pick that changed what the widgets show
};

}  // namespace Ostrel
