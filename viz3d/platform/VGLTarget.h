// Where a device draws: an OpenGL context with its drawable. Two kinds: a GLX context on an X window,
// and an EGL context drawing into a framebuffer object, off screen.
#pragma once

#include <vector>

namespace Ostrel {

class VGLTarget {
public:
    VGLTarget() = default;
    VGLTarget(const VGLTarget&) = delete;
    VGLTarget& operator=(const VGLTarget&) = delete;
    virtual ~VGLTarget();

    virtual bool MakeCurrent() = 0;
    virtual void Release() = 0;
    virtual bool IsCurrent() const = 0;
    // Shows the back buffer; does nothing where there is none.
    virtual void Swap() = 0;
    // Selects the buffer a frame draws into.
    virtual void DrawToBack() = 0;
    // The drawable's size in pixels.
    virtual bool GetSize(int& width, int& height) const = 0;
    // An off-screen target can be given a new size; a window has the size of its window.
    virtual bool Resize(int width, int height);

    // The colour buffer a frame drew, as RGBA bytes, bottom row first. Makes the target current for
    // the read when it is not, and releases it again.
    bool ReadBack(std::vector<unsigned char>& rgba, int& width, int& height);

protected:
    // The buffer ReadBack reads.
    virtual void SelectReadBuffer() = 0;
};

}  // namespace Ostrel
