// A surface material of the fixed-function pipeline and the presets faces are lit with.
#pragma once

#include <cstddef>

#include "core/math/ColourValue.h"

namespace Ostrel {

struct VMaterial {
    VMath::ColourValue ambient;
    VMath::ColourValue diffuse;
    VMath::ColourValue specular;
    VMath::ColourValue emission;
    float shininess = 0.0f;

    // Preset 0 is the plain material every lit face uses; an index beyond the presets gives preset 0.
    static const VMaterial& Preset(std::size_t index);
    static std::size_t PresetCount();
};

}  // namespace Ostrel
