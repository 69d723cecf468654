// The design-data test harness: a 3D view on the off-screen window, equipped by the library's own
// display manager, recording its draw policies and pane refreshes.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "viz3d/VRenderWindow.h"

namespace DesignTest {

class RecordingView : public Ostrel::VmView3d {
public:
    explicit RecordingView(Ostrel::VmDocument* document)
        : VmView3d(document, std::make_unique<Ostrel::VRenderWindowOffscene>())
    {
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    }
    void Draw(unsigned policy) override
    {
        policies.push_back(policy);
        VmView3d::Draw(policy);
    }
    void UpdateUI(unsigned flags) override
    {
        uiFlags.push_back(flags);
        VmView3d::UpdateUI(flags);
    }
    Ostrel::VmViewContext3d* Context() const { return static_cast<Ostrel::VmViewContext3d*>(GetViewContext()); }

    std::vector<unsigned> policies;
    std::vector<unsigned> uiFlags;
};

}  // namespace DesignTest
