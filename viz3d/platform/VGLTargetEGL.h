// The off-screen target: a compatibility-profile context on Mesa's surfaceless EGL platform drawing
// into a framebuffer object (colour, depth and stencil). There is no back buffer; Swap does nothing.
#pragma once

#include <memory>

#include "viz3d/platform/VGLTarget.h"

namespace Ostrel {

class VGLTargetEGL : public VGLTarget {
public:
    // Null when EGL, the context, the entry points or the framebuffer cannot be had.
    static std::unique_ptr<VGLTargetEGL> Create(int width, int height);
    ~VGLTargetEGL() override;

    bool MakeCurrent() override;
    void Release() override;
    bool IsCurrent() const override;
    void Swap() override {}
    void DrawToBack() override;
    bool GetSize(int& width, int& height) const override;
    bool Resize(int width, int height) override;

protected:
    void SelectReadBuffer() override;

private:
    VGLTargetEGL() = default;
    bool Allocate(int width, int height);

    void* m_display = nullptr;
    void* m_context = nullptr;
    unsigned m_framebuffer = 0;
    unsigned m_colour = 0;
    unsigned m_depthStencil = 0;
    int m_width = 0;
    int m_height = 0;
};

}  // namespace Ostrel
