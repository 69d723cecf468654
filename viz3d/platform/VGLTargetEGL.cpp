/*
 * Draws off screen through an EGL context without a surface, into a framebuffer object with a
 * colour and a depth-stencil renderbuffer. Create makes the context current before it loads the
 * entry points and generates the buffers, as both need one. Allocate sets up the storage for
 * Create and Resize alike and relies on its caller for the current context. It stores the new size
 * only once the framebuffer is complete.
 */
#include "viz3d/platform/VGLTargetEGL.h"

#include <algorithm>

#include <GL/glew.h>
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "viz3d/platform/VGLDisplays.h"

namespace Ostrel {

std::unique_ptr<VGLTargetEGL> VGLTargetEGL::Create(int width, int height)
{
    EGLDisplay display = VGLEglDisplay();
    // The bound API is kept per thread and starts as OpenGL ES, so desktop OpenGL must be chosen
    // before the context is created.
    if (!display || !eglBindAPI(EGL_OPENGL_API))
        return nullptr;
    // No surface is ever made, so the context needs no config.
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT)
        return nullptr;
    std::unique_ptr<VGLTargetEGL> target(new VGLTargetEGL);
    // Once it holds both handles the target owns the context, and each early return below destroys
    // it through the destructor.
    target->m_display = display;
    target->m_context = context;
    if (!target->MakeCurrent())
        return nullptr;
    VGLLoadEntryPoints();
    bool ok = VGLEntryPointsLoaded() && GLEW_VERSION_3_0;
    if (ok) {
        glGenFramebuffers(1, &target->m_framebuffer);
        glGenRenderbuffers(1, &target->m_colour);
        glGenRenderbuffers(1, &target->m_depthStencil);
        ok = target->Allocate(width, height);
    }
    // Leaves the thread with no context current; a caller who had one must take it beforehand with
    // VGLCurrent and restore it.
    target->Release();
    if (!ok)
        return nullptr;
    return target;
}

VGLTargetEGL::~VGLTargetEGL()
{
    if (!m_context)
        return;
    // The buffers belong to this context, so it has to be current while they are deleted.
    if (m_framebuffer && MakeCurrent()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_framebuffer);
        glDeleteRenderbuffers(1, &m_colour);
        glDeleteRenderbuffers(1, &m_depthStencil);
        Release();
    }
    eglDestroyContext(m_display, m_context);
}

bool VGLTargetEGL::Allocate(int width, int height)
{
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // The stored size can differ from the one asked for: with a limit of 16384, 20000 x 0 becomes
    // 16384 x 1.
    width = std::clamp(width, 1, std::max(1, largest));
    height = std::clamp(height, 1, std::max(1, largest));
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_depthStencil);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        return false;
    m_width = width;
    m_height = height;
    return true;
}

bool VGLTargetEGL::MakeCurrent()
{
    return eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context) == EGL_TRUE;
}

void VGLTargetEGL::Release()
{
    // Another context that is current on this thread is left alone.
    if (IsCurrent())
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

bool VGLTargetEGL::IsCurrent() const
{
    return m_context && eglGetCurrentContext() == m_context;
}

void VGLTargetEGL::DrawToBack()
{
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
}

void VGLTargetEGL::SelectReadBuffer()
{
    glReadBuffer(GL_COLOR_ATTACHMENT0);
}

bool VGLTargetEGL::GetSize(int& width, int& height) const
{
    width = m_width;
    height = m_height;
    return m_width > 0;
}

bool VGLTargetEGL::Resize(int width, int height)
{
    if (width == m_width && height == m_height)
        return true;
    // A context that was already current stays so; otherwise it is current just for the
    // reallocation.
    const bool wasCurrent = IsCurrent();
    if (!wasCurrent && !MakeCurrent())
        return false;
    const bool ok = Allocate(width, height);
    if (!wasCurrent)
        Release();
    return ok;
}

}  // namespace Ostrel
