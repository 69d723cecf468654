#include "viz3d/platform/VGLTargetGLX.h"

#include <GL/glew.h>
#include <GL/glx.h>

#include "viz3d/platform/VGLDisplays.h"

namespace Ostrel {

namespace {

// X reports a bad window or a mismatched visual asynchronously, through a handler that by default
// ends the process; while a trap is set, errors are only counted. Traps nest: each compares the count
// with the one it started from.
int g_trappedErrors = 0;

int CountError(Display*, XErrorEvent*)
{
    ++g_trappedErrors;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* display) : m_display(display)
    {
        XSync(m_display, False);
        m_previous = XSetErrorHandler(&CountError);
        m_start = g_trappedErrors;
    }
    ~ErrorTrap() { XSetErrorHandler(m_previous); }
    // Waits for the server's answers to what was sent so far.
    bool Failed()
    {
        XSync(m_display, False);
        return g_trappedErrors != m_start;
    }

private:
    Display* m_display;
    int (*m_previous)(Display*, XErrorEvent*) = nullptr;
    int m_start = 0;
};

GLXFBConfig FindConfig(Display* display, int id)
{
    const int attributes[] = {GLX_FBCONFIG_ID, id, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    GLXFBConfig found = configs && count > 0 ? configs[0] : nullptr;
    if (configs)
        XFree(configs);
    return found;
}

}  // namespace

std::unique_ptr<VGLTargetGLX> VGLTargetGLX::Create(unsigned long window, int configId)
{
    Display* display = static_cast<Display*>(VGLXDisplay());
    if (!display || !window || configId <= 0)
        return nullptr;
    GLXFBConfig config = FindConfig(display, configId);
    if (!config)
        return nullptr;
    ErrorTrap trap(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || trap.Failed())
        return nullptr;
    GLXContext context = glXCreateNewContext(display, config, GLX_RGBA_TYPE, nullptr, True);
    if (!context || trap.Failed()) {
        if (context)
            glXDestroyContext(display, context);
        return nullptr;
    }
    std::unique_ptr<VGLTargetGLX> target(new VGLTargetGLX);
    target->m_display = display;
    target->m_window = window;
    target->m_context = context;
    int doubleBuffer = 1;
    glXGetFBConfigAttrib(display, config, GLX_DOUBLEBUFFER, &doubleBuffer);
    target->m_doubleBuffer = doubleBuffer != 0;
    // A window whose visual does not fit the configuration fails here rather than in the first frame.
    const bool current = target->MakeCurrent();
    if (!current || trap.Failed())
        return nullptr;
    target->Release();
    return target;
}

VGLTargetGLX::~VGLTargetGLX()
{
    if (!m_context)
        return;
    Display* display = static_cast<Display*>(m_display);
    Release();
    glXDestroyContext(display, static_cast<GLXContext>(m_context));
}

// The host may destroy its window before the device lets go of it: then this fails, and frames and
// Destroy go on without the context instead of ending the process. The window's size is read here,
// once a frame, so text drawn while current costs no round trip to the server.
bool VGLTargetGLX::MakeCurrent()
{
    Display* display = static_cast<Display*>(m_display);
    ErrorTrap trap(display);
    XWindowAttributes attributes;
    const bool exists = XGetWindowAttributes(display, m_window, &attributes) != 0;
    const bool made = exists && glXMakeContextCurrent(display, m_window, m_window,
                                                      static_cast<GLXContext>(m_context)) == True;
    if (trap.Failed() || !made) {
        if (IsCurrent())
            glXMakeContextCurrent(display, None, None, nullptr);
        return false;
    }
    m_width = attributes.width;
    m_height = attributes.height;
    return true;
}

void VGLTargetGLX::Release()
{
    if (IsCurrent())
        glXMakeContextCurrent(static_cast<Display*>(m_display), None, None, nullptr);
}

bool VGLTargetGLX::IsCurrent() const
{
    return m_context && glXGetCurrentContext() == static_cast<GLXContext>(m_context);
}

void VGLTargetGLX::Swap()
{
    if (!m_doubleBuffer)
        return;
    Display* display = static_cast<Display*>(m_display);
    ErrorTrap trap(display);
    glXSwapBuffers(display, m_window);
    trap.Failed();
}

void VGLTargetGLX::DrawToBack()
{
    glDrawBuffer(m_doubleBuffer ? GL_BACK : GL_FRONT);
}

void VGLTargetGLX::SelectReadBuffer()
{
    glReadBuffer(m_doubleBuffer ? GL_BACK : GL_FRONT);
}

bool VGLTargetGLX::GetSize(int& width, int& height) const
{
    if (IsCurrent()) {
        width = m_width;
        height = m_height;
        return true;
    }
    Display* display = static_cast<Display*>(m_display);
    ErrorTrap trap(display);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, m_window, &attributes) || trap.Failed())
        return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

}  // namespace Ostrel
