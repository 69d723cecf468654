// A current folder where the extension file cannot be written does not stop the start-up.
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/tests/support/GLTestSupport.h"

using namespace Ostrel;

TEST(StartUpUnwritable, ExtensionFileBlockedIsHarmless)
{
    GLTest::UseSoftwareEGL();
    char pattern[] = "/tmp/vel-startup-ro-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    // A folder in the file's place blocks it whatever the user's rights.
    const std::string blocker = folder + "/Velmora.OpenGL.Extensions.txt";
    ASSERT_EQ(mkdir(blocker.c_str(), 0700), 0);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    VRenderWindowOffscene window;
    EXPECT_TRUE(window.Initialize());
    EXPECT_NE(VRenderDeviceGL::GetOffsceneWindow(), nullptr);
    EXPECT_EQ(chdir(previous), 0);
    rmdir(blocker.c_str());
    rmdir(folder.c_str());
}
