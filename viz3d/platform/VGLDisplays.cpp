#include "viz3d/platform/VGLDisplays.h"

#include <GL/glew.h>
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <X11/Xlib.h>

namespace Ostrel {

namespace {

struct Displays {
    bool eglTried = false;
    EGLDisplay egl = EGL_NO_DISPLAY;
    bool xTried = false;
    Display* x = nullptr;
    bool glewTried = false;
    GLenum glewCode = 0;
};

Displays& State()
{
    static Displays state;
    return state;
}

bool GlewSucceeded(GLenum code)
{
    return code == GLEW_OK || code == GLEW_ERROR_NO_GLX_DISPLAY;
}

}  // namespace

void* VGLEglDisplay()
{
    Displays& s = State();
    if (!s.eglTried) {
        s.eglTried = true;
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay display = getPlatformDisplay
                                 ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                 : EGL_NO_DISPLAY;
        EGLint major = 0, minor = 0;
        if (display != EGL_NO_DISPLAY && eglInitialize(display, &major, &minor))
            s.egl = display;
    }
    return s.egl;
}

void* VGLXDisplay()
{
    Displays& s = State();
    if (!s.xTried) {
        s.xTried = true;
        s.x = XOpenDisplay(nullptr);
    }
    return s.x;
}

void VGLCloseDisplays()
{
    Displays& s = State();
    if (s.egl != EGL_NO_DISPLAY) {
        // The display itself is left to EGL's own exit handler: terminating it here unloads the driver
        // before the leak checker reports, and the driver's own allocations could no longer be told apart.
        eglMakeCurrent(s.egl, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglReleaseThread();
        s.egl = EGL_NO_DISPLAY;
    }
    if (s.x) {
        XCloseDisplay(s.x);
        s.x = nullptr;
    }
}

unsigned VGLLoadEntryPoints()
{
    Displays& s = State();
    if (!s.glewTried) {
        s.glewTried = true;
        glewExperimental = GL_TRUE;
        s.glewCode = glewInit();
        // A failed load is not tried again with another context: the first answer stands.
    }
    return s.glewCode;
}

bool VGLEntryPointsLoaded()
{
    const Displays& s = State();
    return s.glewTried && GlewSucceeded(s.glewCode);
}

}  // namespace Ostrel
