// The 3D camera controller and the pick editor on the off-screen window: an in-view button click
// names its command, the wheel zooms, fit all frames the document, and the redraw policies.
#include <gtest/gtest.h>

#include <cmath>

#include "designdata/VmCameraControler3d.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmPickEditor.h"
#include "designdata/VmEntityNode.h"
#include "mvc/VmEditorMgr.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"

#include <algorithm>
#include "designdata/tests/support/DesignTestViews.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmInputCodes.h"
#include "viz3d/VRenderWindow.h"
#include "vizdb/VCamera.h"

using namespace Ostrel;
using DesignTest::RecordingView;
using VMath::Vector3;

namespace {

// Makes LoadToolbars callable from a test.
class ToolbarDocument : public VmDocument3d {
public:
    using VmDocument3d::LoadToolbars;
};

// Sets up a document, a recording view and a camera controller for each test. The declaration
// order matters: the view points to the document and the controller to the view, so they are
// destroyed in reverse.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixel positions in these tests refer to this 256 by 256 window, whose centre is 128,
        // 128.
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(256, 256));
        ASSERT_TRUE(view.Initialize(VmHandle())) << "no off-screen OpenGL";
        camera = std::make_unique<VmCameraControler3d>(&view);
        // Drops redraws recorded during setup, so a test sees only those it causes.
        view.policies.clear();
    }
    void TearDown() override
    {
        // The controller works on the view, so it goes before the view is torn down.
        camera.reset();
        view.Destroy();
    }

    ToolbarDocument doc;
    RecordingView view{&doc};
    std::unique_ptr<VmCameraControler3d> camera;
};

}  // namespace

TEST_F(CameraTest, ButtonClickNamesItsCommandEmptySpaceDoesNot)
{
    doc.LoadToolbars();
    view.Draw(1);
    // No button lies at this pixel, so the press is handled without being used up and names no
    // command.
    VmContextEvent empty(200, 200, 0);
    EXPECT_EQ(camera->onLButtonDown(empty), VmResultHandled);
    EXPECT_TRUE(empty.GetCommandName().empty());

    bool found = false;
    // Both heights are 15 pixels from an edge of the window (256 - 241 = 15), so the button is
    // found whether it sits along the top or the bottom.
    for (double y : {15.0, 241.0}) {
        // A click takes over what the hover before it found.
        VmContextEvent click(35, y, 0);
        camera->onMouseMove(click);
        if (camera->onLButtonDown(click) == VmResultUsedUp) {
            EXPECT_EQ(click.GetCommandName(), L"Pick");
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(CameraTest, WheelFitAllAndTheirPolicies)
{
    VmContextEvent wheel(128, 128, 0);
    wheel.SetWheelDelta(120);
    // The corner is compared because a zoom about the centre can leave the ray through the centre
    // unchanged.
    const VMath::Ray before = view.GetRenderWindow()->ScreenToWorld(0, 0);
    EXPECT_EQ(camera->onMouseWheel(wheel), VmResultUsedUp);
    const VMath::Ray after = view.GetRenderWindow()->ScreenToWorld(0, 0);
    EXPECT_TRUE(before.getOrigin() != after.getOrigin() || before.getDirection() != after.getDirection())
        << "the corner shows another point";
    camera->fitAll();
    // The policies come in call order: 2 for the wheel, then 1 for the fit.
    EXPECT_EQ(view.policies, (std::vector<unsigned>{2, 1}));
    const Vector3 eye = view.GetRenderWindow()->GetCamera()->GetPosition();
    EXPECT_TRUE(std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z));

    // The eye was saved just before, so the checks below can tell that fitting an empty document
    // leaves the camera alone.
    doc.SetBBox(VMath::AxisAlignedBox());
    camera->fitAll();
    camera->updateRotationCenter();
    EXPECT_EQ(camera->GetRotationCenter(), Vector3::ZERO) << "a null box turns about the origin";
    EXPECT_EQ(view.GetRenderWindow()->GetCamera()->GetPosition(), eye) << "a null box moves nothing";
}

// Every corner of the document's box, off the origin and longer in one direction, lies inside the
// view volume after fit all, from each side; and the box fills a good part of the view.
TEST_F(CameraTest, FitAllPutsEveryCornerOfTheBoxInTheViewVolume)
{
    // The box measures 200 by 50 by 40 and its centre is 50, 35, 25, so a fit that assumed a cube
    // or the origin would fail from some side.
    const VMath::AxisAlignedBox box(-50, 10, 5, 150, 60, 45);
    doc.SetBBox(box);
    for (StandardView side : {STD_VIEW_FRONT, STD_VIEW_TOP, STD_VIEW_RIGHT, STD_VIEW_BOTTOM, STD_VIEW_ISO}) {
        camera->setStdView(side);
        camera->fitAll();
        const VCamera& eye = *view.GetRenderWindow()->GetCamera();
        // The view matrix applies first, then the projection, as points are multiplied from the
        // right.
        const VMath::Matrix4 clip = eye.GetProjectionMatrix() * eye.GetViewMatrix();
        double widest = 0.0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p = box.getCorner(corner);
            const VMath::Vector4 c = clip * VMath::Vector4(p.x, p.y, p.z, 1.0);
            // This must hold before the division: a negative w would flip the signs and could make
            // a point behind the eye look as if it were inside.
            ASSERT_GT(c.w, 0.0) << "side " << side << ", corner " << corner << " behind the eye";
            // After the division the view volume runs from -1 to 1 on each axis, depth included.
            for (double ndc : {c.x / c.w, c.y / c.w, c.z / c.w})
                EXPECT_LE(std::fabs(ndc), 1.0) << "side " << side << ", corner " << corner;
            // Depth is left out, since it says nothing about how much of the picture the box
            // fills.
            widest = std::max({widest, std::fabs(c.x / c.w), std::fabs(c.y / c.w)});
        }
        // Above 0.5, at least one corner lies more than halfway from the centre of the view to an
        // edge.
        EXPECT_GT(widest, 0.5) << "side " << side << ": the box is framed, not lost in the middle";
    }
}

TEST_F(CameraTest, PickEditorRunsFromItsCommand)
{
    VmPickCommand command;
    EXPECT_TRUE(command.isReturnEditor());
    // loadEditor hands over a new editor, which the test has to free.
    std::unique_ptr<VmEditor> editor(command.loadEditor());
    EXPECT_EQ(editor->getDynamicClassId(), VmPickEditor::getClassId());
    // The editor has not been started in a view, yet a move with the button held must still come
    // back as handled.
    VmContextEvent held(10, 10, VmMouseFlags::LeftButton);
    EXPECT_EQ(editor->onMouseMove(held), VmResultHandled);
}

namespace {

// A node whose box sits around the working-plane point under a pixel.
class BoxUnder : public VmEntityNode {
public:
    BoxUnder(VRenderWindow& window, int x, int y) : VmEntityNode(nullptr)
    {
        const VMath::Ray ray = window.ScreenToWorld(x, y);
        // Solves origin.z + t * direction.z = 0 for t: an origin at height 100 and a direction z
        // of -2 give t = 50. The ray must not run parallel to the plane z = 0.
        const Vector3 p = ray.getPoint(-ray.getOrigin().z / ray.getDirection().z);
        // A cube with sides of 4 around that point.
        SetBBox(VMath::AxisAlignedBox(p - Vector3(2, 2, 2), p + Vector3(2, 2, 2)));
    }
};

// Adds two pickable nodes and a running pick editor to the camera setup. The helpers send events
// through the editor manager, so they take the same path as real input.
class PickEditorTest : public CameraTest {
protected:
    void SetUp() override
    {
        CameraTest::SetUp();
        // A quarter and three quarters across the window, at half height: nodes[0] is on the left,
        // nodes[1] on the right.
        for (int x : {64, 192}) {
            auto* node = new BoxUnder(*view.GetRenderWindow(), x, 128);
            doc.AddEntityNode(node);
            nodes.push_back(node);
        }
        editor.reset(VmPickCommand().loadEditor());
        // The manager takes the editor over, which leaves the member empty.
        view.GetEditorMgr()->startEditor(editor.release());
    }
    void Move(int x, unsigned flags = 0)
    {
        VmContextEvent event(x, 128, flags);
        view.GetEditorMgr()->onMouseMove(event);
    }
    void Click(int x, unsigned flags = 0)
    {
        // A press selects what the last hover found, and a held button freezes the hover, so the
        // move goes first without the left button. Click(192, Control) moves with Control alone,
        // then presses with both.
        Move(x, flags & ~VmMouseFlags::LeftButton);
        VmContextEvent event(x, 128, flags | VmMouseFlags::LeftButton);
        view.GetEditorMgr()->onLButtonDown(event);
    }
    int Selected() const { return view.Context()->getSelectionSet()->Count(); }
    VInstanceItem* Hovered() const
    {
        VSelectionSet* hover = view.Context()->getPreSelectionSet();
        // Anything but exactly one hovered item counts as no hover, so a stale second entry makes
        // a test fail.
        if (hover->Count() != 1)
            return nullptr;
        auto* item = dynamic_cast<VSelectedInstance*>(*hover->begin());
        return item ? item->GetInstance() : nullptr;
    }

    std::vector<VmEntityNode*> nodes;
    std::unique_ptr<VmEditor> editor;
};

}  // namespace

TEST_F(PickEditorTest, CtrlAddsAPlainClickReplacesAHeldButtonKeepsTheHover)
{
    Move(64);
    EXPECT_EQ(Hovered(), nodes[0]);
    view.policies.clear();
    // One pixel aside is still over the same box, so neither move changes the hover.
    Move(65);
    Move(64);
    EXPECT_TRUE(view.policies.empty()) << "no redraw while the hover is unchanged";
    Move(192);
    // A change of hover costs exactly one redraw, with policy 4.
    EXPECT_EQ(view.policies, std::vector<unsigned>{4});
    // Returns to the left node first, so the held move to 192 would show up as a change if it were
    // not ignored.
    Move(64);
    Move(192, VmMouseFlags::LeftButton);
    EXPECT_EQ(Hovered(), nodes[0]) << "a held button keeps the hover";

    Click(64);
    EXPECT_EQ(Selected(), 1);
    // Control adds the right node to the left one; the plain click after it leaves the right one
    // alone.
    Click(192, VmMouseFlags::Control);
    EXPECT_EQ(Selected(), 2);
    Click(192);
    EXPECT_EQ(Selected(), 1);
    // 20 is 16 + 4: a changed selection also updates the user interface, which the hover's 4 does
    // not.
    EXPECT_NE(std::find(view.policies.begin(), view.policies.end(), 20u), view.policies.end());
    // Empties the selection while the nodes it refers to and the scene still exist.
    view.Context()->clearSelection();
}
