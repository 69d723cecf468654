// The occlusion tests on the off-screen window: boxes around the camera, behind it and beside the
// view; the frustum test agreeing; refinement to the visible part; the caller's context kept.
#include <gtest/gtest.h>

#include "viz3d/VOcclusionQueryTest.h"
#include "viz3d/VRenderDeviceGL.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/platform/VGLTarget.h"
#include "viz3d/tests/support/GLTestSupport.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// Looking down -Z from (0, 0, 100) over x in [-100, 100] and y in [-50, 50].
class OcclusionTest : public ::testing::Test {
protected:
    // The viewport gets its size before the projection is computed from it: 200 x 100 pixels give
    // half extents of 100 and 50.
    void SetUp() override
    {
        GLTest::UseSoftwareEGL();
        ASSERT_TRUE(VRenderDeviceGL::StartUp());
        viewport.Reset(0, 0, 200, 100);
        camera.LookAt(Vector3(0, 0, 100), Vector3(0, 0, 0), Vector3::UNIT_Y);
        camera.SetProjectionMatrix(viewport.ComputeOrthoProjection());
    }
    VCamera camera;
    VViewport viewport;
};

struct BoxCase {
    const char* name;
    AxisAlignedBox box;
    bool visible;
};

// Tests also pick entries by index, 0 as the visible box and 3 as the one beside the view, so the
// order matters. Entry 3 starts at x = 300, past the right edge at 100, and the last one at y =
// 60, above the top edge at 50.
const BoxCase Boxes[] = {
    {"inside the view", AxisAlignedBox(-10, -10, -10, 10, 10, 10), true},
    {"around the camera, wider than the view", AxisAlignedBox(-500, -500, -500, 500, 500, 500), true},
    {"beyond the depth behind the eye", AxisAlignedBox(-10, -10, 300000, 10, 10, 300010), false},
    {"beside the view", AxisAlignedBox(300, -10, -10, 400, 10, 10), false},
    {"above the view", AxisAlignedBox(-10, 60, -10, 10, 70, 10), false},
};

}  // namespace

TEST_F(OcclusionTest, QueryAndFrustumAgreeOnBoxesAroundBehindAndBeside)
{
    VOcclusionQueryTest hard(camera, viewport);
    VOcclusionQuerySoftTest soft(camera, viewport);
    EXPECT_FALSE(hard.Test(Boxes[0].box)) << "no test before Begin";
    ASSERT_TRUE(hard.Begin());
    ASSERT_TRUE(soft.Begin());
    // Begin has given the shared off-screen window the size of the viewport.
    int width = 0, height = 0;
    VRenderDeviceGL::GetOffsceneWindow()->GetDevice()->GetDC()->GetSize(width, height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 100);
    for (const BoxCase& c : Boxes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hard.Test(c.box), c.visible);
        EXPECT_EQ(soft.Test(c.box), c.visible);
    }
    // A box right behind one already tested is not hidden by it.
    EXPECT_TRUE(hard.Test(AxisAlignedBox(-5, -5, -50, 5, 5, -40)));
    // A default box is null and counts as not visible, while an infinite one surrounds the view
    // and is visible.
    EXPECT_FALSE(hard.Test(AxisAlignedBox()));
    EXPECT_TRUE(hard.Test(AxisAlignedBox(AxisAlignedBox::EXTENT_INFINITE)));
    hard.End();
    soft.End();
    // The same box was visible between Begin and End, so it is the missing Begin that turns the
    // answer to false.
    EXPECT_FALSE(hard.Test(Boxes[0].box));
}

TEST_F(OcclusionTest, EndGivesTheCallersContextBack)
{
    // This window plays the caller: its frame is open and its context current when the query
    // begins.
    VRenderWindowOffscene own;
    own.OnSize(VMath::Vector2(0, 0), VMath::Vector2(64, 64));
    ASSERT_TRUE(own.Initialize());
    ASSERT_TRUE(own.GetDevice()->BeginRender());
    {
        VOcclusionQueryTest hard(camera, viewport);
        ASSERT_TRUE(hard.Begin());
        EXPECT_FALSE(own.GetDevice()->GetDC()->IsCurrent());
        EXPECT_TRUE(hard.Test(Boxes[0].box));
        hard.End();
        // Checked while the query object still exists, so it is End and not the destructor that
        // hands the context back.
        EXPECT_TRUE(own.GetDevice()->GetDC()->IsCurrent());
    }
    own.GetDevice()->EndRender();
    own.Destroy();
}

TEST_F(OcclusionTest, RefineKeepsTheVisiblePartAsDeepOnEveryCall)
{
    VOcclusionQuerySoftTest soft(camera, viewport);
    // The right edge of the view is x = 100; the box runs from 0 to 300.
    const AxisAlignedBox straddling(0, -10, -10, 300, 10, 10);
    AxisAlignedBox first = straddling;
    // Refine is called without Begin and End around it.
    soft.Refine(first);
    EXPECT_EQ(first.getMinimum(), straddling.getMinimum());
    EXPECT_GE(first.getMaximum().x, 100.0);
    // The cut may lie beyond the edge by up to a sixteenth of the box's length: 300 / 16 = 18.75,
    // so the new maximum lies between 100 and 118.75. It must not fall below 100, or a visible
    // part would be lost.
    EXPECT_LE(first.getMaximum().x, 100.0 + 300.0 / 16.0);
    EXPECT_EQ(first.getMaximum().y, 10.0);
    AxisAlignedBox second = straddling;
    soft.Refine(second);
    // Starting from the same box gives the same result, so the first call leaves nothing behind
    // that changes the second.
    EXPECT_EQ(second, first);

    AxisAlignedBox outside = Boxes[3].box;
    soft.Refine(outside);
    // A box wholly outside comes back unchanged instead of being cut down to nothing.
    EXPECT_EQ(outside, Boxes[3].box);
    AxisAlignedBox null;
    soft.Refine(null);
    EXPECT_TRUE(null.isNull());
}
