// Whatever OpenGL context the calling thread has current (GLX or EGL), taken so that code drawing
// into another target for a moment can hand the caller's context back.
#pragma once

namespace Ostrel {

class VGLCurrent {
public:
    // Takes the current context now.
    VGLCurrent();
    // Makes the taken context current again; with none taken, leaves nothing current.
    void Restore() const;

private:
    void* m_xDisplay = nullptr;
    unsigned long m_xDrawable = 0;
    void* m_xContext = nullptr;
    void* m_eglDisplay = nullptr;
    void* m_eglDraw = nullptr;
    void* m_eglRead = nullptr;
    void* m_eglContext = nullptr;
};

}  // namespace Ostrel
