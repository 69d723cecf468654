// One light of the fixed-function pipeline: colours, a homogeneous position (w 0: directional) and
// whether it is on.
#pragma once

#include "core/math/ColourValue.h"
#include "core/math/Vector4.h"

namespace Ostrel {

class VLight {
public:
    VLight() = default;

    const VMath::ColourValue& GetAmbient() const { return m_ambient; }
    void SetAmbient(const VMath::ColourValue& colour) { m_ambient = colour; }
    const VMath::ColourValue& GetDiffuse() const { return m_diffuse; }
    void SetDiffuse(const VMath::ColourValue& colour) { m_diffuse = colour; }
    const VMath::ColourValue& GetSpecular() const { return m_specular; }
    void SetSpecular(const VMath::ColourValue& colour) { m_specular = colour; }
    const VMath::Vector4& GetPosition() const { return m_position; }
    void SetPosition(const VMath::Vector4& position) { m_position = position; }
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

private:
    VMath::ColourValue m_ambient{0.2f, 0.2f, 0.2f, 1.0f};
    VMath::ColourValue m_diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    VMath::ColourValue m_specular{0.5f, 0.5f, 0.5f, 1.0f};
    // Far out on the (1, 1, 1) diagonal, so the default iso view is lit from behind the eye.
    VMath::Vector4 m_position{100000.0, 100000.0, 100000.0, 1.0};
    bool m_enabled = true;
};

}  // namespace Ostrel
