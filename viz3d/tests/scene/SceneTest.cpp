// The scene drawn off screen and read back: the layers and their order, render policies, the one
// convention that makes drawing and picking agree, a node throwing inside a frame, and the frames a
// pick draws.
#include <GL/glew.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/base/TSingleton.h"
#include "viz3d/RenderModeFlags.h"
#include "viz3d/VRenderContext.h"
#include "viz3d/VRenderLayer.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectFilter.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/tests/support/GLTestSupport.h"
#include "vizdb/VCamera.h"
#include "vizdb/VRenderSettings.h"
#include "vizdb/VRenderStyle.h"

using namespace Ostrel;
using GLTest::Pixel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// A square node that picks as itself and then its shape, as the document's nodes do.
class SquareNode : public VShapeInstance {
public:
    // The shape gets ten times the node's id, so a result tells which of the two was picked: node
    // 7 has shape 70.
    SquareNode(long id, float x0, float y0, float x1, float y1, const VMath::ColourValue& colour)
        : m_face(GLTest::MakeSquare(x0, y0, x1, y1))
    {
        SetId(id);
        m_face->SetId(id * 10);
        SetRenderItem(m_face.get());
        SetFaceColor(colour);
    }

    VPrsFace& Face() { return *m_face; }
    int renders = 0;
    // The number of coming draws that fail. It counts down, so a node recovers by itself.
    int throwsLeft = 0;
    VMath::ColourValue seenFace;
    unsigned seenMode = 0;

    // Notes the colour and mode in force when the draw begins. The count goes up before a throw,
    // so a failed draw is counted too.
    void doRender(VRenderContext& context) override
    {
        ++renders;
        seenFace = context.Style().GetFaceColor();
        seenMode = context.GetRenderMode();
        if (throwsLeft > 0) {
            --throwsLeft;
            // Leaves a pushed matrix behind on purpose, so that the frame's cleanup has something
            // to put right.
            glPushMatrix();
            throw std::runtime_error("out of memory converting the shape");
        }
        VShapeInstance::doRender(context);
    }
    int doSelect(VSelectContext& context) override
    {
        // The box is taken into world space with the matrix the context holds, which includes the
        // enclosing nodes, before the ray is tested against it.
        VMath::AxisAlignedBox box = GetBBox();
        box.transformAffine(context.WorldMatrix());
        context.AddItem(new VSelectedInstance(this, context.OnTestBBox(box).second));
        // Held until the return, so the parent it sets is in force while the shape is picked.
        std::unique_ptr<VSelectContext::ParentAutoSetter> parent(
            context.CreateParentAutoSettor(context.GetParentNode()));
        // One for the node itself plus whatever the shape adds.
        return 1 + VShapeInstance::doSelect(context);
    }

private:
    std::unique_ptr<VPrsFace> m_face;
};

// A node drawing and picking its children under its own transform.
class GroupNode : public VInstanceItem {
public:
    VRenderItemManager<VRenderNode> children;

protected:
    void doRender(VRenderContext& context) override
    {
        // Goes through Render and not doRender, so each child puts its own transform on top of the
        // group's.
        for (VRenderNode* child : *children.GetRenderList())
            child->Render(context);
    }
    int doSelect(VSelectContext& context) override
    {
        // The group adds no item for itself, so the count is that of its children alone.
        int count = 0;
        for (VRenderNode* child : *children.GetRenderList())
            count += child->Select(context);
        return count;
    }
};

// The default manager with a widget list, counting the frames that reach the model layer.
class WidgetNodes : public VRenderNodeManagerDefault {
public:
    VRenderItemManager<VRenderNode> widgets;
    int frames = 0;

    void RenderLayer(VRenderContext& context, RenderLayerTypes layer) override
    {
        // The model layer is drawn by all the policies used here, which makes it a fit place to
        // count frames.
        if (layer == RENDER_LAYER_MODEL)
            ++frames;
        if (layer == RENDER_LAYER_WIDGETS) {
            for (VRenderNode* node : *widgets.GetRenderList())
                node->Render(context);
        }
        VRenderNodeManagerDefault::RenderLayer(context, layer);
    }
    int SelectLayer(VSelectContext& context, RenderLayerTypes layer) override
    {
        // The default manager knows nothing of this list, so the layer is picked here and not
        // passed on.
        if (layer == RENDER_LAYER_WIDGETS)
            return doSelect(context, widgets.GetRenderList());
        return VRenderNodeManagerDefault::SelectLayer(context, layer);
    }
};

const VMath::ColourValue Green(0.0f, 1.0f, 0.0f, 1.0f);
const VMath::ColourValue Blue(0.0f, 0.0f, 1.0f, 1.0f);

// The sum of the differences in red, green and blue, from 0 to 765. Alpha is left out.
int Distance(const Pixel& a, const Pixel& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// Adding a half rounds to the nearest byte instead of cutting off: 0.5 gives 127.5, which becomes
// 128.
Pixel Bytes(const VMath::ColourValue& c)
{
    return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f), 255};
}

class SceneTest : public GLTest::OffscreenTest {
protected:
    // The base class comes first, as it prepares the window and device the lines below work on.
    void SetUp() override
    {
        GLTest::OffscreenTest::SetUp();
        // Straight down -Z, one world unit a pixel, the origin at the window's centre.
        window.GetCamera()->LookAt(Vector3(0, 0, 500), Vector3::ZERO, Vector3::UNIT_Y);
        window.SetRenderMode(RENDER_MODE_FLAT);
        scene.SetRenderItemManager(&nodes);
    }
    void TearDown() override
    {
        // The settings are shared by the whole process, so a switch left on would show up in later
        // tests.
        TSingleton<VRenderSettings>::Instance().SetShowWorkplane(false);
        // The scene is destroyed before the base class takes down what it was drawn with.
        scene.Destroy();
        GLTest::OffscreenTest::TearDown();
    }

    // Draws one frame with a context of its own and reads it back, which replaces the pixels of
    // the frame before.
    void Frame(unsigned policy = RENDER_POLICY_FULL)
    {
        VRenderContext context(window, &scene);
        context.SetRenderPolicy(policy);
        scene.Render(context);
        // Holds for a frame in which a node threw as well: the scene must have closed it before
        // anything is read.
        ASSERT_FALSE(device->IsInFrame());
        ReadBack();
    }
    // The largest change in column x, rows first to last, since an earlier read-back.
    int MostChanged(const std::vector<unsigned char>& before, int x, int first, int last) const
    {
        int most = 0;
        for (int row = first; row <= last; ++row) {
            // Rows follow each other with four bytes a pixel: column 200 of row 176 starts at byte
            // (176 * 256 + 200) * 4 = 181024.
            const unsigned char* p = &before[(static_cast<size_t>(row) * Size + x) * 4];
            most = std::max(most, Distance(At(x, row), {p[0], p[1], p[2], 255}));
        }
        return most;
    }
    // Pixel of a world point on the z = 0 plane.
    Pixel AtWorld(double x, double y) const { return At(int(x) + Size / 2, int(y) + Size / 2); }

    // HitTest finds what lies under the point, and Select then hands the result to the scene's
    // dynamic set.
    int Hover(int x, int y, VSelectFilter* filter = nullptr)
    {
        VDynamicSelectContext context(&window, &scene, filter);
        const int hits = context.HitTest(x, y);
        context.Select(true);
        return hits;
    }
    void Click(VSelectFilter* filter = nullptr)
    {
        VSelectContext context(&window, &scene, filter);
        // The point plays no part in a click, which takes what the last hover found: the widget
        // test clicks a square at the window's centre this way.
        context.HitTest(0, 0);
        context.Select(true);
    }

    VSceneManager scene;
    WidgetNodes nodes;
};

TEST_F(SceneTest, WithoutNodesTheBackgroundWorkplaneAndTriadDraw)
{
    scene.SetRenderItemManager(nullptr);
    const VRenderSettings& settings = TSingleton<VRenderSettings>::Instance();
    Frame();
    // Rows 0, 128 and 255 are the bottom, middle and top of the gradient. Column 200 is clear of
    // the corner triad, and the tolerance of 6 is for all three channels together.
    EXPECT_LE(Distance(At(200, 0), Bytes(settings.GetBackgroundBottom())), 6);
    EXPECT_LE(Distance(At(200, 128), Bytes(settings.GetBackgroundMiddle())), 6);
    EXPECT_LE(Distance(At(200, 255), Bytes(settings.GetBackgroundTop())), 6);
    // The triad's x axis runs right from the middle of the 100 pixel corner at (10, 10): a line, or
    // an arrow where the stock shapes are found.
    int reddest = 0;
    // Redness is red less the stronger of the other two channels, so white or grey gives 0 however
    // bright it is. The rows lie around 60, the middle of the corner: 10 + 50.
    for (int y = 57; y <= 63; ++y)
        for (int x = 70; x < 110; ++x)
            reddest = std::max(reddest, At(x, y)[0] - std::max(At(x, y)[1], At(x, y)[2]));
    EXPECT_GT(reddest, 150);
    // A copy, because the next read-back overwrites the pixels it is compared with.
    const std::vector<unsigned char> plain = pixels;

    // The working plane's major line at y = 50 (x = 72) for normals +Z, -Z and +Z with a distance.
    TSingleton<VRenderSettings>::Instance().SetShowWorkplane(true);
    VDrawPlane plane;
    // Seen straight on without perspective, turning the normal round or moving the plane 5 along z
    // leaves the lines at the same pixels, so one place serves all three.
    for (const VMath::Plane& p : {VMath::Plane(0, 0, 1, 0), VMath::Plane(0, 0, -1, 0), VMath::Plane(0, 0, 1, -5)}) {
        plane.SetPlane(p);
        scene.SetWorkplane(plane);
        Frame();
        EXPECT_GT(MostChanged(plain, 200, 176, 179), 20) << "normal z " << p.normal.z << ", d " << p.d;
    }
    Screenshot("scene-layers");

    // The 3D grid, from (-100, -100) in steps of 20: its line along x at y = -60 (row 68).
    TSingleton<VRenderSettings>::Instance().SetShowWorkplane(false);
    // The working plane is off again, so a change against the plain picture can only come from
    // this grid.
    VDrawGrid3d grid;
    grid.SetOrigin(Vector3(-100, -100, 0));
    grid.SetStep(Vector3(20, 20, 20));
    grid.SetDimension(10, 10, 1);
    grid.SetShow(true);
    scene.SetDrawGrid3d(grid);
    Frame();
    EXPECT_GT(MostChanged(plain, 200, 66, 69), 20);
    EXPECT_TRUE(scene.GetDrawGrid3d().IsShow());

    // With no node manager a pick still runs and finds nothing.
    EXPECT_EQ(Hover(128, 128), 0);
}

TEST_F(SceneTest, InteractiveFramesDrawBackgroundModelAndForegroundOnly)
{
    // The reference picture is taken without a manager, so it shows the background and the triad
    // but no nodes.
    scene.SetRenderItemManager(nullptr);
    Frame();
    const std::vector<unsigned char> empty = pixels;
    scene.SetRenderItemManager(&nodes);

    auto* model = new SquareNode(1, -60, 30, -30, 60, Green);
    auto* temporary = new SquareNode(2, 30, 30, 60, 60, Green);
    auto* transparent = new SquareNode(3, 30, -60, 60, -30, Green);
    // Both the node and its face are marked transparent here.
    transparent->SetTransparent(true);
    transparent->Face().SetTransparent(true);
    // These two are not added to any manager. They reach the screen only through the selection
    // sets filled below.
    SquareNode highlighted(4, -20, -10, 10, 20, Blue);
    SquareNode selected(5, -100, 60, -70, 90, Blue);
    nodes.AddItem(model);
    nodes.AddItem(transparent);
    nodes.GetTempItemManagers().AddItem(temporary);
    scene.GetDynamicSelectionSet()->AddItem(new VSelectedInstance(&highlighted, 1.0));
    scene.GetSelectionSet()->AddItem(new VSelectedInstance(&selected, 1.0));

    // Looks at one pixel at the given world point: (-45, 45), the middle of the model square, is
    // column 83, row 173.
    const auto differs = [&](int x, int y) {
        const int row = y + Size / 2;
        return MostChanged(empty, x + Size / 2, row, row) > 20;
    };
    struct {
        unsigned policy;
        bool all;
    } cases[] = {{RENDER_POLICY_INTERACTIVE, false}, {RENDER_POLICY_FULL, true}, {RENDER_POLICY_WIDGETS, true}};
    for (const auto& c : cases) {
        VRenderContext context(window, &scene);
        context.SetRenderPolicy(c.policy);
        // Copies from before the frame. The passes change mode and style while they draw, and both
        // must be back at the end.
        const unsigned mode = context.GetRenderMode();
        const VRenderStyle style = context.Style();
        scene.Render(context);
        ReadBack();
        if (c.all)
            Screenshot("scene-policy-full");
        EXPECT_TRUE(differs(-45, 45)) << c.policy;
        EXPECT_EQ(differs(45, 45), c.all) << "temporary, policy " << c.policy;
        EXPECT_EQ(differs(45, -45), c.all) << "transparent, policy " << c.policy;
        EXPECT_EQ(differs(-5, 5), c.all) << "hover, policy " << c.policy;
        EXPECT_EQ(differs(-85, 75), c.all) << "selected, policy " << c.policy;
        EXPECT_EQ(context.GetRenderMode(), mode);
        EXPECT_EQ(context.Style(), style);
    }
    // The passes' own colours and modes while they draw.
    EXPECT_EQ(temporary->seenFace, VMath::ColourValue(1, 0, 0, 1));
    // Flat is the window's mode from the setup, and the pass adds its own two bits to it.
    EXPECT_EQ(selected.seenMode, RENDER_MODE_FLAT | RENDER_MODE_SELECTED | RENDER_MODE_SHADED);
    EXPECT_EQ(highlighted.seenMode, RENDER_MODE_FLAT | RENDER_MODE_HOVER | RENDER_MODE_SHADED);
    // Drawing a node as hovered must not mark it as selected.
    EXPECT_FALSE(highlighted.IsSelected());

    // Hidden and deleted model nodes are not drawn; a hidden temporary node is; a deleted one is not.
    model->SetVisible(false);
    temporary->SetVisible(false);
    // Counts from the policy frames are cleared, so 0 and 1 below speak of a single frame.
    model->renders = temporary->renders = 0;
    Frame();
    EXPECT_EQ(model->renders, 0);
    EXPECT_EQ(temporary->renders, 1);
    model->SetVisible(true);
    // The counters are still read after DeleteItem, so the test relies on the objects living on
    // while they are no longer drawn.
    nodes.DeleteItem(model);
    nodes.GetTempItemManagers().DeleteItem(temporary);
    Frame();
    EXPECT_EQ(model->renders, 0);
    EXPECT_EQ(temporary->renders, 1);

    // Inside a frame the scene draws nothing.
    ASSERT_TRUE(Begin());
    // The context is made inside the open frame, and the unchanged frame count shows that Render
    // did not reach the model layer.
    VRenderContext nested(window, &scene);
    const int frames = nodes.frames;
    scene.Render(nested);
    EXPECT_EQ(nodes.frames, frames);
    device->EndRender();
}

TEST_F(SceneTest, DrawingAndPickingAgreeUnderNestedTransforms)
{
    auto* outer = new GroupNode;
    // A group has no shape to take a box from, so it gets one large enough for rays at the child
    // to pass it.
    outer->SetBBox(AxisAlignedBox(-1000, -1000, -1000, 1000, 1000, 1000));
    outer->Translate(Vector3(40, 30, 0));
    outer->Rotation(Vector3(0, 0, 30));
    outer->Scale(Vector3(1.5, 1.5, 1.5));
    auto* inner = new SquareNode(7, -10, -10, 10, 10, Green);
    inner->Translate(Vector3(10, 0, 0));
    inner->Rotation(Vector3(0, 0, 15));
    outer->children.AddItem(inner);
    nodes.AddItem(outer);
    Frame();
    Screenshot("scene-draw-and-pick");

    // The inner transform applies first and the outer one to its result, the same nesting drawing
    // and picking must both follow.
    const VMath::Matrix4 world = outer->GetTransform() * inner->GetTransform();
    const VCamera& camera = *window.GetCamera();
    const VViewport& viewport = *window.GetViewport();
    // The screen point is counted from the top, the pixels from the bottom.
    const auto pixelAt = [&](const Vector3& local) {
        const VMath::Vector2 screen = GrphUtil::WorldPoint2ScreenPoint(world * local, camera, viewport);
        return At(int(screen.x), int(Size - screen.y));
    };
    const Pixel green{0, 255, 0, 255};
    EXPECT_EQ(pixelAt(Vector3(0, 0, 0)), green);
    for (const Vector3& corner : {Vector3(-10, -10, 0), Vector3(10, -10, 0), Vector3(10, 10, 0), Vector3(-10, 10, 0)}) {
        // Corners at 10 are tried at 8.5 and 11.5. The 1.5 units in between are 2.25 pixels at the
        // group's scale of 1.5, enough to keep clear of how the edge is rastered.
        EXPECT_EQ(pixelAt(corner * 0.85), green) << corner;
        EXPECT_NE(pixelAt(corner * 1.15), green) << corner;
    }

    const VMath::Vector2 centre = GrphUtil::WorldPoint2ScreenPoint(world * Vector3::ZERO, camera, viewport);
    // A single hit is counted, and the id found below is the shape's, 7 * 10 = 70, not the node's
    // own 7.
    ASSERT_EQ(Hover(int(centre.x), int(centre.y)), 1);
    std::set<long> ids;
    scene.GetDynamicSelectionSet()->GetSelected(ids);
    EXPECT_EQ(ids, std::set<long>{70});

    // 5 pixels beyond the box the pick tests (the square's box under both transforms).
    AxisAlignedBox box = inner->GetBBox();
    box.transformAffine(world);
    const VMath::Vector2 beyond = GrphUtil::WorldPoint2ScreenPoint(
        Vector3(box.getMaximum().x, (box.getMinimum().y + box.getMaximum().y) / 2, 0), camera, viewport);
    EXPECT_EQ(Hover(int(beyond.x) + 5, int(beyond.y)), 0);
    // Two pixels inside the same edge hits, so the two checks enclose the border of the pick from
    // both sides.
    EXPECT_EQ(Hover(int(beyond.x) - 2, int(beyond.y)), 1);
}

TEST_F(SceneTest, TheLightsFollowTheCameraOfTheirOwnFrame)
{
    // Lighting plays no part in the flat mode of the setup. The dark grey leaves room for a
    // highlight to change the shade without reaching full brightness.
    window.SetRenderMode(RENDER_MODE_SHADED);
    auto* node = new SquareNode(1, -40, -40, 40, 40, VMath::ColourValue(0.3f, 0.3f, 0.3f, 1.0f));
    nodes.AddItem(node);
    // Reads the latest picture on each call, so it has to follow the Frame it is meant for.
    const auto centre = [&] { return AtWorld(0, 0); };
    Frame();
    const Pixel fromAbove = centre();
    // Seen from the side, the highlight of the world-placed light moves: another shade.
    window.GetCamera()->LookAt(Vector3(300, 300, 200), Vector3::ZERO, Vector3::UNIT_Z);
    Frame();
    const Pixel first = centre();
    // Without this the comparisons after it could pass with no lighting at all.
    EXPECT_NE(first, fromAbove);
    Frame();
    EXPECT_EQ(first, centre()) << "the first frame after a camera move is lit as the next one";
    window.GetCamera()->LookAt(Vector3(0, 0, 500), Vector3::ZERO, Vector3::UNIT_Y);
    Frame();
    // Going back to the first camera gives the very same pixel, so nothing from the frames between
    // lingers in the lights.
    EXPECT_EQ(centre(), fromAbove);
}

TEST_F(SceneTest, AFrameThatThrowsEndsAndTheNextDraws)
{
    auto* node = new SquareNode(1, -20, -20, 20, 20, Green);
    // Only the first frame fails. Frame catches nothing, so the scene has to keep the exception to
    // itself.
    node->throwsLeft = 1;
    nodes.AddItem(node);
    Frame();
    EXPECT_EQ(node->renders, 1);
    Frame();
    EXPECT_EQ(node->renders, 2);
    // Exact green, so the second frame draws at the right place and with clean state in spite of
    // the failed one.
    EXPECT_EQ(AtWorld(0, 0), (Pixel{0, 255, 0, 255}));
    ASSERT_TRUE(Begin());
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    // One is the depth of an untouched stack, so the matrix the throwing node pushed is gone.
    EXPECT_EQ(depth, 1);
    device->EndRender();
}

TEST_F(SceneTest, APickDrawsAFrameOnlyWhenWhatTheWidgetsShowChanged)
{
    auto* widget = new SquareNode(9, -20, -20, 20, 20, Green);
    nodes.widgets.AddItem(widget);
    VSelectFilter filter;
    filter.SetFilter(34);
    // Used for x and y alike: (128, 128) is the middle of the widget, which covers about 108 to
    // 148, and (10, 10) is well off it.
    const int onWidget = Size / 2, offWidget = 10;
    // Each step starts from the state the one before left, so the order matters. Repeating a hover
    // on or off the widget costs nothing, while a change costs one frame. Leaving right after a
    // click is free as well, and the first click on nothing costs a frame where the second does
    // not.
    struct {
        const char* step;
        int x;  // -1: a click
        int frames;
    } steps[] = {{"onto the widget", onWidget, 1},  {"the widget again", onWidget, 0}, {"off it", offWidget, 1},
                 {"off again", offWidget, 0},       {"back on", onWidget, 1},          {"click", -1, 1},
                 {"onto the selected", onWidget, 1}, {"click it again", -1, 1},          {"off", offWidget, 0},
                 {"click on nothing", -1, 1},        {"click on nothing again", -1, 0}};
    for (const auto& s : steps) {
        // The counter runs on through all the steps, so each one is judged by the difference.
        const int before = nodes.frames;
        if (s.x < 0)
            Click(&filter);
        else
            Hover(s.x, s.x, &filter);
        EXPECT_EQ(nodes.frames - before, s.frames) << s.step;
        // What is picked on a widget stays out of both of the scene's sets, whether hovered or
        // clicked.
        EXPECT_EQ(scene.GetSelectionSet()->Count() + scene.GetDynamicSelectionSet()->Count(), 0) << s.step;
    }
}

}  // namespace
