// The design-data test harness: a 3D view on the off-screen window, equipped by the library's own
// display manager, recording its draw policies and pane refreshes.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCameraControler.h"
#include "viz3d/VRenderWindow.h"

namespace DesignTest {

// A camera controller that only records what it was asked to do.
class RecordingCamera : public Ostrel::VmCameraControler {
public:
    void fitRectangle(const VMath::Vector2&, const VMath::Vector2&) override { ops.push_back("fitRectangle"); }
    void fitAll() override { ops.push_back("fitAll"); }
    void zoom(int, int, int) override { ops.push_back("zoom"); }
    void updateRotationCenter() override { ops.push_back("center"); }
    bool rotate(int, int) override
    {
        ops.push_back("rotate");
        return true;
    }
    void pan(int, int) override { ops.push_back("pan"); }
    void setStdView(Ostrel::StandardView view) override { ops.push_back("view" + std::to_string(int(view))); }

    std::vector<std::string> ops;
};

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
