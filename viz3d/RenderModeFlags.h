// The bits of a render window's and a frame's render mode.
#pragma once

namespace Ostrel {

enum RenderModeFlags : unsigned {
    RENDER_MODE_SHADED = 0x1,         // faces filled and lit
    RENDER_MODE_WIREFRAME = 0x2,      // the face triangles as lines over the faces, in the edge colour
    RENDER_MODE_SILHOUETTE = 0x4,     // face outlines, width 2, in the edge colour
    RENDER_MODE_OUTLINE = 0x10,       // solids (and a face drawn in exactly this mode) as a yellow outline
    RENDER_MODE_BBOX = 0x20,          // bounding boxes only
    RENDER_MODE_SELECTED = 0x40,      // the selected-highlight pass
    RENDER_MODE_HOVER = 0x80,         // the hover-highlight pass
    RENDER_MODE_TRANSPARENT = 0x100,  // the transparent pass: lit faces are blended
    RENDER_MODE_FLAT = 0x200          // faces filled, unlit, in the face colour
};

}  // namespace Ostrel
