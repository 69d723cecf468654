// The process-wide start-up: once per process, the extension file, the off-screen window, and every
// later window on the same choice.
#include <fstream>
#include <sstream>
#include <string>

#include <GL/glew.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/platform/VGLTarget.h"
#include "viz3d/tests/support/GLTestSupport.h"

using namespace Ostrel;

namespace {

std::string ReadFile(const std::string& path)
{
    // A file that cannot be opened gives an empty string, which the test later rejects. Binary
    // mode keeps the bytes exact for the comparison.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(StartUp, RunsOnceWritesTheExtensionFileAndKeepsTheOffsceneWindow)
{
    // Must come before the first window, because the start-up choice is made once and kept for the
    // whole process.
    GLTest::UseSoftwareEGL();
    char pattern[] = "/tmp/vel-startup-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = pattern;
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    // The extension file is written to the current folder, so the test moves into a fresh one
    // first.
    ASSERT_EQ(chdir(folder.c_str()), 0);

    VRenderWindowOffscene first;
    ASSERT_TRUE(first.Initialize());
    const std::string file = folder + "/Velmora.OpenGL.Extensions.txt";
    const std::string written = ReadFile(file);
    // Removed after reading, so that finding it again after the second window would mean a second
    // write. It also leaves the folder empty, as rmdir requires.
    std::remove(file.c_str());

    VRenderWindowOffscene* offscene = VRenderDeviceGL::GetOffsceneWindow();
    ASSERT_NE(offscene, nullptr);
    // glGetString needs a current context; the string is copied before the context is released.
    ASSERT_TRUE(offscene->GetDevice()->GetDC()->MakeCurrent());
    const std::string extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    EXPECT_GE(VRenderDeviceGL::MaxTextureUnits(), 1);
    offscene->GetDevice()->GetDC()->Release();
    EXPECT_EQ(written, extensions) << "exactly the driver's string";
    EXPECT_FALSE(written.empty());

    const int config = VRenderDeviceGL::ChosenConfig();
    VRenderWindowOffscene second;
    ASSERT_TRUE(second.Initialize());
    EXPECT_EQ(VRenderDeviceGL::ChosenConfig(), config);
    EXPECT_EQ(VRenderDeviceGL::GetOffsceneWindow(), offscene);
    EXPECT_FALSE(std::ifstream(file).good()) << "not written again";
    EXPECT_EQ(second.GetDevice()->GetBufferRegion(1), nullptr);

    // Without an X display no window can be had, but the off-screen device stays usable.
    if (!getenv("DISPLAY")) {
        VRenderWindow window;
        EXPECT_FALSE(window.Initialize(VmHandle(reinterpret_cast<void*>(0x200001))));
    }
    // Go back before removing the folder, so the process is not left in a deleted directory.
    EXPECT_EQ(chdir(previous), 0);
    rmdir(folder.c_str());
}
