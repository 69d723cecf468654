// A driver the entry-point loader refuses (OpenGL 1.0) fails the start-up, and every later
// initialisation fails with it.
#include <cstdlib>

#include <gtest/gtest.h>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/tests/support/GLTestSupport.h"

using namespace Ostrel;

TEST(StartUpFailure, EveryInitializeIsFalse)
{
    GLTest::UseSoftwareEGL();
    setenv("MESA_GL_VERSION_OVERRIDE", "1.0", 1);
    VRenderWindowOffscene first;
    EXPECT_FALSE(first.Initialize());
    unsetenv("MESA_GL_VERSION_OVERRIDE");
    // The driver would now do, but the start-up does not run again.
    VRenderWindowOffscene second;
    EXPECT_FALSE(second.Initialize());
    VRenderWindow window;
    EXPECT_FALSE(window.Initialize(VmHandle(reinterpret_cast<void*>(0x200001))));
    EXPECT_FALSE(VRenderDeviceGL::StartUp());
    EXPECT_EQ(VRenderDeviceGL::GetOffsceneWindow(), nullptr);
    EXPECT_FALSE(first.GetDevice()->BeginRender());
}
