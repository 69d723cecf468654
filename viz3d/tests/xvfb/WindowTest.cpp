// A window made with the configuration the start-up chose draws a frame on a real X server.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/platform/VGLFormatRule.h"
#include "viz3d/platform/VGLTarget.h"
#include "viz3d/tests/support/GLTestSupport.h"

// Xlib's macros (None, Bool) come last, after the headers they would break.
#include <GL/glx.h>

using namespace Ostrel;

namespace {

// Checks on a live X server that the GLX configuration chosen by the device start-up can drive
// windows the test creates itself. The chosen id is turned back into a configuration and then a
// visual, an X window is built on that visual, and its id is handed to a VRenderWindow. The first
// test draws a frame and reads its pixels back; the second destroys the X window under a live
// device and expects calls to return false. StartUp has to run before the chosen id is read, and
// the X window must exist before Initialize.
GLXFBConfig ConfigById(Display* display, int id)
{
    // GLX ignores other attributes once an id is given, so the search matches that one
    // configuration or nothing.
    const int attributes[] = {GLX_FBCONFIG_ID, id, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    GLXFBConfig config = configs && count ? configs[0] : nullptr;
    // XFree releases only the array that Xlib allocated; the configuration handle copied out of it
    // stays valid.
    if (configs)
        XFree(configs);
    return config;
}

}  // namespace

TEST(XvfbWindow, ChosenConfigWindowDrawsAClearedFrame)
{
    // XOpenDisplay(nullptr) takes the server's name from DISPLAY, so an unset variable is reported
    // here with a hint instead of as a null display.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run under tools/with-xvfb";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(VRenderDeviceGL::StartUp());
    const int id = VRenderDeviceGL::ChosenConfig();
    ASSERT_GT(id, 0) << "no configuration matched";
    GLXFBConfig config = ConfigById(display, id);
    ASSERT_NE(config, nullptr);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    ASSERT_NE(visual, nullptr);
    EXPECT_EQ(visual->depth, DefaultDepth(display, DefaultScreen(display))) << "not the ARGB visual";

    const int width = 200, height = 150;
    XSetWindowAttributes attributes{};
    // X demands a colormap made for the window's own visual, which may differ from the root
    // window's.
    attributes.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    // An explicit border pixel is needed even at border width 0: the default copies the parent's
    // border, which X refuses with BadMatch when the depths differ.
    attributes.border_pixel = 0;
    const Window x = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, width, height, 0,
                                   visual->depth, InputOutput, visual->visual, CWColormap | CWBorderPixel,
                                   &attributes);
    XMapWindow(display, x);
    // Initialize receives only the window id, not this connection, so the server must have
    // processed the creation and mapping first.
    XSync(display, False);

    VRenderWindow window;
    window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(width, height));
    // An X window id is an integer, carried through the pointer-sized handle by the cast.
    ASSERT_TRUE(window.Initialize(VmHandle(reinterpret_cast<void*>(x))));
    VRenderDeviceGL* device = window.GetDevice();
    // The clear colour is context state: the context must be current to set it, and keeps it after
    // Release.
    ASSERT_TRUE(device->GetDC()->MakeCurrent());
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    device->GetDC()->Release();

    ASSERT_TRUE(device->BeginRender());
    device->SetViewport(*window.GetViewport());
    EXPECT_TRUE(device->TextOutW(10, 10, L"Xvfb", 0xFFFFFF));
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(device->GetDC()->ReadBack(pixels, w, h));
    device->EndRender();
    ASSERT_EQ(w, width);
    ASSERT_EQ(h, height);
    // Four bytes per pixel, rows packed: for 200 by 150 the centre is pixel 75 * 200 + 100 =
    // 15100, at byte 60400. The text starts near a corner, so this pixel shows the clear colour.
    const unsigned char* centre = &pixels[(static_cast<size_t>(h / 2) * w + w / 2) * 4];
    // The clear colour in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153.
    EXPECT_EQ(centre[0], 51);
    EXPECT_EQ(centre[1], 102);
    EXPECT_EQ(centre[2], 153);
    const std::string folder = GLTest::BuildFolder() + "/screenshots";
    std::system(("mkdir -p '" + folder + "'").c_str());
    EXPECT_TRUE(GLTest::WritePng(folder + "/xvfb-window.png", w, h, pixels));

    // A second window takes the same configuration without a new start-up.
    VRenderWindow second;
    // The colormap can be shared because both windows use the same visual.
    const Window x2 = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, 64, 64, 0, visual->depth,
                                    InputOutput, visual->visual, CWColormap | CWBorderPixel, &attributes);
    XSync(display, False);
    EXPECT_TRUE(second.Initialize(VmHandle(reinterpret_cast<void*>(x2))));
    EXPECT_EQ(VRenderDeviceGL::ChosenConfig(), id);
    // A window that does not exist is refused, not a crash in the X error handler.
    VRenderWindow missing;
    EXPECT_FALSE(missing.Initialize(VmHandle(reinterpret_cast<void*>(0x3FFFFFF))));

    // Both views let go before their X windows are destroyed, and the colormap outlives the
    // windows that use it; the connection closes last.
    second.Destroy();
    window.Destroy();
    XDestroyWindow(display, x2);
    XDestroyWindow(display, x);
    XFreeColormap(display, attributes.colormap);
    XFree(visual);
    XCloseDisplay(display);
}

// The host may destroy its X window before the view lets its device go: the device must then fail
// quietly, not end the process in Xlib's default error handler.
TEST(XvfbWindow, DeviceOutlivingItsWindowFailsQuietly)
{
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(VRenderDeviceGL::StartUp());
    GLXFBConfig config = ConfigById(display, VRenderDeviceGL::ChosenConfig());
    ASSERT_NE(config, nullptr);
    XVisualInfo* visual = glXGetVisualFromFBConfig(display, config);
    ASSERT_NE(visual, nullptr);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, RootWindow(display, visual->screen), visual->visual, AllocNone);
    attributes.border_pixel = 0;
    const Window x = XCreateWindow(display, RootWindow(display, visual->screen), 0, 0, 64, 64, 0, visual->depth,
                                   InputOutput, visual->visual, CWColormap | CWBorderPixel, &attributes);
    XMapWindow(display, x);
    XSync(display, False);

    VRenderWindow window;
    ASSERT_TRUE(window.Initialize(VmHandle(reinterpret_cast<void*>(x))));
    // Destroyed on purpose while the device still refers to it; the sync makes sure the window is
    // gone on the server before the device is called.
    XDestroyWindow(display, x);
    XSync(display, False);

    VRenderDeviceGL* device = window.GetDevice();
    int width = 0, height = 0;
    EXPECT_FALSE(device->GetDC()->GetSize(width, height));
    EXPECT_FALSE(device->BeginRender());
    EXPECT_FALSE(device->TextOutW(1, 1, L"x", 0xFFFFFF));
    window.Destroy();
    // The device pointer is used once more after Destroy, so this also relies on Destroy leaving
    // the device object alive.
    EXPECT_FALSE(device->IsInitialized());

    XFreeColormap(display, attributes.colormap);
    XFree(visual);
    XCloseDisplay(display);
}
