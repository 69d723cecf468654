// The camera controller's drags, wheel and view keys, as its camera operations and redraws show them.
#include "mvc/tests/support/MvcTestViews.h"

#include <gtest/gtest.h>

using namespace MvcTest;

namespace {

// Feeds mouse, wheel and key events to a view's editor manager while no command editor runs, so
// they reach the camera controller. Its decisions show in three places: the result code an event
// gets, the operations TestCamera logs and the redraws the view records. A drag here is a press
// with Ctrl held, moves measured from the last point, and a release.
constexpr unsigned kLeft = VmMouseFlags::LeftButton;
constexpr unsigned kRight = VmMouseFlags::RightButton;
constexpr unsigned kCtrl = VmMouseFlags::Control;

}  // namespace

TEST(CameraControler, CtrlLeftDragRotatesAndCtrlRightDragPans)
{
    ViewFixture f;
    VmEditorMgr& m = f.editors();
    VmContextEvent down(100, 100, kLeft | kCtrl);
    EXPECT_EQ(m.onLButtonDown(down), VmResultUsedUp);
    // 112.7 is cut to 112, which gives 112 - 100 = 12 in x and 95 - 100 = -5 in y. The press
    // before it logged center.
    VmContextEvent move(112.7, 95, kLeft | kCtrl);
    EXPECT_EQ(m.onMouseMove(move), VmResultUsedUp);
    VmContextEvent up(112, 95, kCtrl);
    EXPECT_EQ(m.onLButtonUp(up), VmResultUsedUp);

    VmContextEvent rdown(50, 50, kRight | kCtrl);
    EXPECT_EQ(m.onRButtonDown(rdown), VmResultUsedUp);
    VmContextEvent rmove(53, 46, kRight | kCtrl);
    EXPECT_EQ(m.onMouseMove(rmove), VmResultUsedUp);
    VmContextEvent rup(53, 46, kCtrl);
    EXPECT_EQ(m.onRButtonUp(rup), VmResultUsedUp);

    // Rotation by the truncated move from the last point; pan by (last x - x, y - last y).
    EXPECT_EQ(f.camera().calls, (std::vector<std::wstring>{L"center", L"rotate 12 -5", L"pan -3 -4"}));
    EXPECT_EQ(f.view.draws, (std::vector<unsigned>{1u, 1u}));  // a full frame as each drag ends
}

TEST(CameraControler, PlainButtonsAndMovesAreLeftToTheViewKind)
{
    ViewFixture f;
    VmEditorMgr& m = f.editors();
    VmContextEvent down(10, 10, kLeft);
    EXPECT_EQ(m.onLButtonDown(down), VmResultNotHandled);
    VmContextEvent drag(20, 20, kLeft);
    EXPECT_EQ(m.onMouseMove(drag), VmResultNotHandled);
    VmContextEvent up(20, 20, 0);
    EXPECT_EQ(m.onLButtonUp(up), VmResultNotHandled);

    // A drag whose release was lost ends at the next move without the button.
    VmContextEvent rotate(20, 20, kLeft | kCtrl);
    m.onLButtonDown(rotate);
    VmContextEvent released(30, 30, 0);
    EXPECT_EQ(m.onMouseMove(released), VmResultNotHandled);
    // The one center comes from the Ctrl press. The plain events before it logged nothing, and the
    // move without a button did not rotate.
    EXPECT_EQ(f.camera().calls, (std::vector<std::wstring>{L"center"}));
    EXPECT_TRUE(f.view.draws.empty());
}

TEST(CameraControler, TheWheelZoomsAboutTheCursorAndKeysChooseViews)
{
    ViewFixture f;
    VmContextEvent wheel(40.9, 30.2, 0);
    wheel.SetWheelDelta(-120);
    EXPECT_EQ(f.editors().onMouseWheel(wheel), VmResultUsedUp);

    VmContextEvent three;
    // Key 3 picks the view logged as 6, the same number the ISO view command yields; the key is
    // not the view number.
    three.SetKeyCode('3');
    EXPECT_EQ(f.editors().onChar(three), VmResultUsedUp);
    VmContextEvent letter;
    letter.SetKeyCode('x');
    EXPECT_EQ(f.editors().onChar(letter), VmResultNotHandled);

    EXPECT_EQ(f.camera().calls, (std::vector<std::wstring>{L"zoom 40 30 -120", L"view 6"}));
    EXPECT_EQ(f.view.draws, (std::vector<unsigned>{2u}));
}

TEST(CameraControler, PositionsBeyondTheIntRangeAreClamped)
{
    VmContextEvent far(1e300, -1e300, 0);
    EXPECT_EQ(far.GetPixelX(), INT32_MAX);
    EXPECT_EQ(far.GetPixelY(), INT32_MIN);
    // NaN compares false with both limits, so clamping by range alone would not catch it; it
    // becomes 0.
    VmContextEvent nan(std::nan(""), 5.9, 0);
    EXPECT_EQ(nan.GetPixelX(), 0);
    EXPECT_EQ(nan.GetPixelY(), 5);

    ViewFixture f;
    // These points clamp to INT32_MIN and INT32_MAX, whose distance of 4294967295 does not fit an
    // int. The move is still used up, but no pan follows.
    VmContextEvent down(-1e300, 0, kRight | kCtrl);
    f.editors().onRButtonDown(down);
    VmContextEvent jump(1e300, 0, kRight | kCtrl);
    EXPECT_EQ(f.editors().onMouseMove(jump), VmResultUsedUp);
    VmContextEvent rotateDown(1e300, 0, kLeft | kCtrl);
    f.editors().onLButtonDown(rotateDown);
    VmContextEvent rotateJump(-1e300, 0, kLeft | kCtrl);
    EXPECT_EQ(f.editors().onMouseMove(rotateJump), VmResultUsedUp);
    // No pan or rotation by an overflowed difference.
    EXPECT_EQ(f.camera().calls, std::vector<std::wstring>{L"center"});
}
