// What the view shows: a mirrored copy is drawn where its node was placed, and the rubber band of a
// rectangle pick while it is dragged; the frame is written as a screenshot.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include <gtest/gtest.h>

#include <array>

#include "data/VrEntityFactory.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCommandIds.h"

using namespace Ostrel;
using DesignCmdTest::Picture;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

using Pixel = std::array<int, 3>;

// The colour at a screen point (y down).
Pixel At(const Picture& picture, const VMath::Vector2& p)
{
    const unsigned char* c =
        &picture.rgba[(static_cast<size_t>(p.y) * picture.width + static_cast<size_t>(p.x)) * 4];
    return {c[0], c[1], c[2]};
}

}  // namespace

TEST(SelectionSeen, MirroredCopyAndRubberBand)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    VmEntityNode* node =
        session.Context().AddEntity(VrEntityFactory::MakeBox({10, -10, 0}, Vector3::UNIT_Z, {20, 20, 10}));
    const Picture before = session.Snapshot();
    const VMath::Vector2 original = session.ScreenPoint({20, 0, 10});
    const VMath::Vector2 mirrored = session.ScreenPoint({-20, 0, 10});
    const VMath::Vector2 elsewhere = session.ScreenPoint({-20, 60, 10});
    const VMath::Vector2 outside = session.ScreenPoint({0, -60, 10});
    ASSERT_NE(At(before, original), At(before, mirrored)) << "the box is drawn";

    session.Select(node);
    ASSERT_TRUE(session.Run(VmCommandIds::Mirror));
    session.Click({0, -50, 0});
    session.Click({0, 50, 0});
    const Picture mirror = session.Snapshot();
    EXPECT_EQ(At(mirror, mirrored), At(before, original)) << "the copy shows in the box's colour";
    EXPECT_EQ(At(mirror, elsewhere), At(before, elsewhere));

    ASSERT_TRUE(session.Run(VmCommandIds::PickByRect));
    session.Click({-100, 100, 0});
    session.Move({100, 30, 0});
    const Picture band = session.Snapshot("designcmd-mirrored-copy-and-rubber-band");
    EXPECT_NE(At(band, elsewhere), At(mirror, elsewhere)) << "inside the rubber band";
    EXPECT_EQ(At(band, outside), At(mirror, outside)) << "outside it";
}
