// The window target: a GLX context on an X window made with the configuration the start-up chose.
#pragma once

#include <memory>

#include "viz3d/platform/VGLTarget.h"

namespace Ostrel {

class VGLTargetGLX : public VGLTarget {
public:
    // On the process's X display: the window (an X window id) and the configuration by its
    // GLX_FBCONFIG_ID. Null when there is no display, the window or the configuration is unknown, or the
    // context cannot be made or made current on the window.
    static std::unique_ptr<VGLTargetGLX> Create(unsigned long window, int configId);
    ~VGLTargetGLX() override;

    bool MakeCurrent() override;
    void Release() override;
    bool IsCurrent() const override;
    void Swap() override;
    void DrawToBack() override;
    bool GetSize(int& width, int& height) const override;

protected:
    void SelectReadBuffer() override;

private:
    VGLTargetGLX() = default;

    void* m_display = nullptr;
    unsigned long m_window = 0;
    void* m_context = nullptr;
    bool m_doubleBuffer = true;
    // The window's size when it was last made current.
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Ostrel
