// The material presets: plain, polished metal, matte.
#include "vizdb/VMaterial.h"

namespace Ostrel {

namespace {

// Keeps the presets in one constant table and hands out references into it, with entry 0 doubling
// as the fallback, so its place matters. Rows follow the field order of VMaterial: ambient,
// diffuse, specular, emission, shininess.
const VMaterial kPresets[] = {
    {{0.2f, 0.2f, 0.2f, 1.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 32.0f},
    {{0.25f, 0.25f, 0.25f, 1.0f}, {0.4f, 0.4f, 0.4f, 1.0f}, {0.77f, 0.77f, 0.77f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 77.0f},
    {{0.2f, 0.2f, 0.2f, 1.0f}, {0.7f, 0.7f, 0.7f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 1.0f},
};

}  // namespace

const VMaterial& VMaterial::Preset(std::size_t index)
{
    return index < PresetCount() ? kPresets[index] : kPresets[0];
}

std::size_t VMaterial::PresetCount() { return sizeof(kPresets) / sizeof(kPresets[0]); }

}  // namespace Ostrel
