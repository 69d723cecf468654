// What the view shows: a mirrored copy is drawn where its node was placed, and the rubber band of a
// rectangle pick while it is dragged; the frames are read back and written as a screenshot.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "core/base/VmFileUtil.h"
#include "core/base/VmStringConverter.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCommandIds.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/platform/VGLTarget.h"
#include "viz3d/tests/support/PngFiles.h"

using namespace Ostrel;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

using Pixel = std::array<int, 3>;

// The last frame the view drew, rows bottom first.
struct Frame {
    std::vector<unsigned char> rgba;
    int width = 0, height = 0;

    // At a screen point (y down).
    Pixel At(const VMath::Vector2& p) const
    {
        const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
        const unsigned char* c = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {c[0], c[1], c[2]};
    }
    void Write(const std::string& name) const
    {
        const std::string folder = vmstring2astring(VmFileUtil::moduleDirectory()) + "/../screenshots";
        std::system(("mkdir -p '" + folder + "'").c_str());
        EXPECT_TRUE(GLTest::WriteRgbPng(folder + "/" + name + ".png", width, height, [&](int x, int y, unsigned char* out) {
            const unsigned char* c = &rgba[(static_cast<size_t>(height - 1 - y) * width + x) * 4];
            out[0] = c[0], out[1] = c[1], out[2] = c[2];
        }));
    }
};

Frame Shown(Session& session)
{
    Frame frame;
    EXPECT_TRUE(session.View().GetRenderWindow()->GetDevice()->GetDC()->ReadBack(frame.rgba, frame.width, frame.height));
    return frame;
}

}  // namespace

TEST(SelectionSeen, MirroredCopyAndRubberBand)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    VmEntityNode* node = session.Context().AddEntity(VrEntityFactory::MakeBox({10, -10, 0}, Vector3::UNIT_Z, {20, 20, 10}));
    session.Context().Update(1);
    const Frame before = Shown(session);
    const VMath::Vector2 original = session.ScreenPoint({20, 0, 10});
    const VMath::Vector2 mirrored = session.ScreenPoint({-20, 0, 10});
    const VMath::Vector2 elsewhere = session.ScreenPoint({-20, 60, 10});
    ASSERT_NE(before.At(original), before.At(mirrored)) << "the box is drawn";

    session.Select(node);
    ASSERT_TRUE(session.Run(VmCommandIds::Mirror));
    session.Click({0, -50, 0});
    session.Click({0, 50, 0});
    const Frame mirroredFrame = Shown(session);
    EXPECT_EQ(mirroredFrame.At(mirrored), before.At(original)) << "the copy shows in the box's colour";
    EXPECT_EQ(mirroredFrame.At(elsewhere), before.At(elsewhere));

    ASSERT_TRUE(session.Run(VmCommandIds::PickByRect));
    session.Click({-100, 100, 0});
    session.Move({100, 30, 0});
    const Frame band = Shown(session);
    band.Write("designcmd-mirrored-copy-and-rubber-band");
    EXPECT_NE(band.At(elsewhere), mirroredFrame.At(elsewhere)) << "inside the rubber band";
    EXPECT_EQ(band.At(session.ScreenPoint({0, -60, 10})), mirroredFrame.At(session.ScreenPoint({0, -60, 10})))
        << "outside it";
}
