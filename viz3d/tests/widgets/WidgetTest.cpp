// Widgets: the rubber band's rectangle, the axis arrows, and a button pane drawn off screen and picked
// through the scene: a missed pane, a button without its texture, a button's command, hover colours.
#include <memory>
#include <string>

#include "core/base/TSingleton.h"
#include "viz3d/VArrowWidget.h"
#include "viz3d/VPrimitiveFactory.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VWidgetItem.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "viz3d/tests/support/WidgetTestSupport.h"
#include "vizdb/VCamera.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector2;
using VMath::Vector3;

namespace {

// The two points may be any opposite corners: (110, 20) and (10, 70) give corner (10, 20) and size
// (100, 50). A side of zero length is raised to 0.1, so (5, 5) to (45, 5) becomes 40 by 0.1 and
// the box never goes flat.
TEST(RectangleWidgetTest, SetBySceenspace)
{
    struct Case {
        Vector2 p1, p2, corner, size;
    } cases[] = {
        {{10, 20}, {110, 70}, {10, 20}, {100, 50}},
        {{110, 70}, {10, 20}, {10, 20}, {100, 50}},
        {{110, 20}, {10, 70}, {10, 20}, {100, 50}},
        {{5, 5}, {5, 5}, {5, 5}, {0.1, 0.1}},
        {{5, 5}, {45, 5}, {5, 5}, {40, 0.1}},
    };
    for (Case& c : cases) {
        VRectangleWidget band;
        band.SetBySceenspace(c.p1, c.p2);
        EXPECT_EQ(band.GetCorner(), c.corner);
        EXPECT_EQ(band.GetExtent(), c.size);
        EXPECT_EQ(band.GetBBox(), AxisAlignedBox(c.corner.x, c.corner.y, 0, c.corner.x + c.size.x,
                                                 c.corner.y + c.size.y, 1));
    }
}

TEST(ArrowWidgetTest, ArrowsPointAlongTheirAxes)
{
    // An id that names no axis gives null, not a default arrow.
    EXPECT_EQ(VArrowWidget::Create(0), nullptr);
    EXPECT_EQ(VArrowWidget::Create(-9996), nullptr);
    const int axes[] = {STOCK_AXIS_X, STOCK_AXIS_Y, STOCK_AXIS_Z};
    for (int axis = 0; axis < 3; ++axis) {
        std::unique_ptr<VArrowWidget> arrow(VArrowWidget::Create(axes[axis]));
        ASSERT_TRUE(arrow);
        EXPECT_EQ(arrow->GetId(), axes[axis]);
        AxisAlignedBox box = arrow->GetBBox();
        // The arrow's box is in its own frame, and its transform turns it onto the axis. The box
        // is a local copy, so the arrow itself is unchanged.
        box.transformAffine(arrow->GetTransform());
        for (int a = 0; a < 3; ++a) {
            // For the X arrow the box runs from (0, -3, -3) to (39, 3, 3): length 39 from the
            // origin, 3 to each side. The tolerance absorbs rounding in the rotation.
            EXPECT_NEAR(box.getMaximum()[a], a == axis ? 39.0 : 3.0, 1e-9);
            EXPECT_NEAR(box.getMinimum()[a], a == axis ? 0.0 : -3.0, 1e-9);
        }
    }
    // The build's data folder holds the stock shapes.
    VAxisWidget triad;
    VPrimitiveFactory& factory = TSingleton<VPrimitiveFactory>::Instance();
    // The triad is valid only when both stock shapes load. Comparing with the factory keeps the
    // test true with or without the files.
    EXPECT_EQ(triad.IsValid(), factory.GetCone() && factory.GetCylinder());
    EXPECT_NEAR(triad.GetBBox().getMaximum().x, 39.0, 1e-9);
    VArrowWidget bare;
    EXPECT_FALSE(bare.IsValid());
}

// Counts the calls before passing them on, so picking works as usual. The count tells a button
// that was never asked from one that was asked and missed, which the selection alone cannot show.
class CountingButton : public VWidgetButton {
public:
    int selects = 0;
    int Select(VSelectContext& context) override
    {
        ++selects;
        return VWidgetButton::Select(context);
    }
};

using CommandButton = WidgetTest::CommandButton<CountingButton>;

// A pane from (20, 20) to (220, 60) in window pixels with a button from (40, 25) to (70, 55).
class PaneTest : public GLTest::OffscreenTest {
protected:
    void SetUp() override
    {
        // The base goes first because it initialises the window whose camera is used next.
        GLTest::OffscreenTest::SetUp();
        window.GetCamera()->LookAt(Vector3(0, 0, 500), Vector3::ZERO, Vector3::UNIT_Y);
        scene.SetRenderItemManager(&nodes);
        pane = new VWidgetPane;
        pane->SetSize(Vector2(20, 20), Vector2(200, 40));
        button = new CommandButton;
        button->SetSize(Vector2(40, 25), Vector2(30, 30));
        pane->AddWidget(button);
        nodes.widgets.AddItem(pane);
        filter.SetFilter(34);
    }
    void TearDown() override
    {
        // The scene goes while the window and the nodes it points to still exist. As members,
        // nodes would be destroyed before scene.
        scene.Destroy();
        GLTest::OffscreenTest::TearDown();
    }
    void Frame()
    {
        VRenderContext context(window, &scene);
        scene.Render(context);
        // At and Screenshot use the pixels of the last read-back, so a change to a widget shows
        // there only after another Frame.
        ReadBack();
    }
    // Window pixels from the lower left.
    void Hover(int x, int y)
    {
        VDynamicSelectContext context(&window, &scene, &filter);
        // HitTest counts y from the top, so 40 in a test becomes 256 - 40 = 216. At takes its y
        // from the bottom without this turn.
        context.HitTest(x, Size - y);
        context.Select(true);
    }
    std::wstring Click()
    {
        VSelectContext context(&window, &scene, &filter);
        // This point is the window's top left corner, far from the pane. The command expected from
        // a click therefore comes from the widget that an earlier Hover left hovered, so Hover
        // must run first.
        context.HitTest(0, 0);
        context.Select(true);
        return context.GetCommandId();
    }
    // Widgets have a hover set in their own layer, apart from the one the scene keeps for the
    // model.
    VSelectionSet& WidgetHover() { return scene.GetWidgetSelectionLayer()->GetDynamicSelectionSet(); }

    VSceneManager scene;
    WidgetTest::WidgetNodes nodes;
    VSelectFilter filter;
    VWidgetPane* pane = nullptr;
    CommandButton* button = nullptr;
};

TEST_F(PaneTest, AMissedPaneTestsNoButton)
{
    Hover(150, 150);
    EXPECT_EQ(button->selects, 0);
    EXPECT_EQ(WidgetHover().Count(), 0);
    // Inside the pane but right of the button, which ends at x = 70. The button is asked once and
    // misses, so the item names the pane and has no child.
    Hover(150, 40);
    EXPECT_EQ(button->selects, 1);
    ASSERT_EQ(WidgetHover().Count(), 1);
    const auto* item = static_cast<const VSelectedInstance*>(*WidgetHover().begin());
    EXPECT_EQ(item->GetInstance(), pane);
    EXPECT_EQ(item->GetChild(), nullptr);
    EXPECT_TRUE(pane->IsHovered());
}

TEST_F(PaneTest, AButtonWithoutItsTextureDrawsNothingButIsPicked)
{
    Frame();
    // Both samples, here and at x = 90, lie on row 50, so shading that varies with height cannot
    // explain a difference between them.
    const GLTest::Pixel plain = At(55, 50);
    // Untextured, the button shows its own greys over the pane's bluish background.
    EXPECT_EQ(plain[0], plain[2]);
    EXPECT_GT(plain[0], 150);
    EXPECT_NE(plain, At(90, 50));
    Screenshot("widget-pane");
    button->SetButtonTexture(L"/nonexistent/zoom.png");
    Frame();
    EXPECT_EQ(At(55, 50), At(90, 50)) << "only the pane shows where the button is";

    // Picking goes by the button's rectangle, not by what was drawn. The set still holds one item,
    // and the button is found as its child.
    Hover(55, 40);
    ASSERT_EQ(WidgetHover().Count(), 1);
    const VSelectedItem* item = *WidgetHover().begin();
    ASSERT_NE(item->GetChild(), nullptr);
    EXPECT_EQ(static_cast<const VSelectedInstance*>(item->GetChild())->GetInstance(), button);
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0) << "the model's sets stay untouched";
}

TEST_F(PaneTest, HoverClickAwayHoverShowTheRightColours)
{
    // Hovering swaps the two colours: A takes the hover grey and B the button's own. Leaving or
    // clicking swaps them back.
    const VMath::ColourValue own(0.8f, 0.8f, 0.8f, 1.0f), hover(0.5f, 0.5f, 0.5f, 0.05f);
    struct Step {
        const char* name;
        int x;  // -1: click
        bool hovered;
    } steps[] = {
        {"over", 55, true},  {"click", -1, false}, {"away", 150, false}, {"over again", 55, true},
        {"away again", 150, false}, {"over", 55, true}, {"leave to the pane", 150, false},
    };
    // The steps share one scene, so their order matters. The click already ends the hover, so
    // "away" finds the colours restored and must not swap them again; a second swap would leave A
    // with the hover grey. At x = 150 the pointer is off the button but still on the pane.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.x < 0)
            EXPECT_EQ(Click(), L"ZoomAll");
        else
            Hover(s.x, 40);
        EXPECT_EQ(button->IsHovered(), s.hovered);
        EXPECT_EQ(button->GetColorA(), s.hovered ? hover : own);
        EXPECT_EQ(button->GetColorB(), s.hovered ? own : hover);
    }
}

}  // namespace
