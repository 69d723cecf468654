// Highlight colours: selection in orange over yellow edges, hover in light blue.
#include "vizdb/VRenderStyle.h"

namespace Ostrel {

const VMath::ColourValue VRenderStyle::SelectedFaceColor{1.0f, 0.55f, 0.0f, 1.0f};
const VMath::ColourValue VRenderStyle::SelectedEdgeColor{1.0f, 1.0f, 0.0f, 1.0f};
const VMath::ColourValue VRenderStyle::DynamicFaceColor{0.45f, 0.75f, 1.0f, 1.0f};
const VMath::ColourValue VRenderStyle::DynamicEdgeColor{0.0f, 0.9f, 1.0f, 1.0f};

}  // namespace Ostrel
