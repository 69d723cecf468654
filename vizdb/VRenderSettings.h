// Process-wide drawing settings: the three colours of the background gradient (top, middle, bottom),
// the colours of the working plane's major and minor lines, and whether the working plane is shown.
// Reach it as TSingleton<VRenderSettings>::Instance().
#pragma once

#include "core/base/TSingleton.h"
#include "core/math/ColourValue.h"

namespace Ostrel {

class VRenderSettings {
public:
    const VMath::ColourValue& GetBackgroundTop() const { return m_top; }
    void SetBackgroundTop(const VMath::ColourValue& colour) { m_top = colour; }
    const VMath::ColourValue& GetBackgroundMiddle() const { return m_middle; }
    void SetBackgroundMiddle(const VMath::ColourValue& colour) { m_middle = colour; }
    const VMath::ColourValue& GetBackgroundBottom() const { return m_bottom; }
    void SetBackgroundBottom(const VMath::ColourValue& colour) { m_bottom = colour; }
    const VMath::ColourValue& GetMajorLineColor() const { return m_major; }
    void SetMajorLineColor(const VMath::ColourValue& colour) { m_major = colour; }
    const VMath::ColourValue& GetMinorLineColor() const { return m_minor; }
    void SetMinorLineColor(const VMath::ColourValue& colour) { m_minor = colour; }
    bool IsShowWorkplane() const { return m_showWorkplane; }
    void SetShowWorkplane(bool show) { m_showWorkplane = show; }

private:
    friend class TSingleton<VRenderSettings>;
    VRenderSettings() = default;

    VMath::ColourValue m_top{0.55f, 0.63f, 0.75f, 1.0f};
    VMath::ColourValue m_middle{0.80f, 0.84f, 0.90f, 1.0f};
    VMath::ColourValue m_bottom{0.95f, 0.96f, 0.98f, 1.0f};
    VMath::ColourValue m_major{0.35f, 0.35f, 0.40f, 0.6f};
    VMath::ColourValue m_minor{0.55f, 0.55f, 0.60f, 0.3f};
    bool m_showWorkplane = false;
};

}  // namespace Ostrel

VM_SINGLETON_EXTERN(Ostrel::VRenderSettings);
