/*
 * Asks GLX first and then EGL for the thread's current context, and keeps the handles untyped so
 * that the header needs neither API. Restore tries them in the same order; with nothing taken it
 * detaches whatever is current in either system.
 */
#include "viz3d/platform/VGLCurrent.h"

#include <EGL/egl.h>
#include <GL/glx.h>

namespace Ostrel {

VGLCurrent::VGLCurrent()
{
    if (GLXContext context = glXGetCurrentContext()) {
        m_xContext = context;
        m_xDisplay = glXGetCurrentDisplay();
        m_xDrawable = glXGetCurrentDrawable();
    }
    if (EGLContext context = eglGetCurrentContext(); context != EGL_NO_CONTEXT) {
        m_eglContext = context;
        m_eglDisplay = eglGetCurrentDisplay();
        // Without a surface both of these are EGL_NO_SURFACE, and Restore hands them back
        // unchanged.
        m_eglDraw = eglGetCurrentSurface(EGL_DRAW);
        m_eglRead = eglGetCurrentSurface(EGL_READ);
    }
}

void VGLCurrent::Restore() const
{
    if (m_xContext) {
        glXMakeCurrent(static_cast<Display*>(m_xDisplay), m_xDrawable, static_cast<GLXContext>(m_xContext));
        return;
    }
    if (m_eglContext) {
        eglMakeCurrent(m_eglDisplay, m_eglDraw, m_eglRead, m_eglContext);
        return;
    }
    if (EGLDisplay display = eglGetCurrentDisplay(); display != EGL_NO_DISPLAY)
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (Display* display = glXGetCurrentDisplay())
        glXMakeCurrent(display, None, nullptr);
}

}  // namespace Ostrel
