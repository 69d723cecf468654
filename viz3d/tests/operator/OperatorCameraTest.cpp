// The camera operator: control drags rotate and pan, the wheel zooms, a plain move hover-picks the
// model with word 33 and a plain release click-picks.
#include <gtest/gtest.h>

#include "viz3d/VOperatorCamera.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"
#include "vizdb/VCamera.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

// Sends mouse events to a camera operator and reads their effect from the camera, the viewport and
// the scene's two selection sets. The fixture ties an off-screen window, a scene and one box at
// the origin together before the operator is given window and scene. The box notes the select mode
// of a pick that reaches it and reports itself as hit. A move fills the dynamic set and a later
// release turns that into the selection, so the click checks depend on the move before them.
class BoxNode : public VInstanceItem {
public:
    explicit BoxNode(const AxisAlignedBox& box) { SetBBox(box); }
    unsigned seenWord = 0;

protected:
    void doRender(VRenderContext&) override {}
    // Adds itself without looking at the ray, at a made-up distance of 1. The pointer at (5, 5)
    // still finds nothing, so the box is tested before this runs.
    int doSelect(VSelectContext& context) override
    {
        seenWord = context.GetSelectMode();
        context.AddItem(new VSelectedInstance(this, 1.0));
        return 1;
    }
};

class OperatorCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.OnSize(VMath::Vector2(0, 0), VMath::Vector2(200, 200));
        // At one unit a pixel the box covers about 90 to 110 in both window directions, so (100,
        // 100) is on it and (5, 5) is well off it.
        window.GetCamera()->LookAt(Vector3(0, 0, 500), Vector3::ZERO, Vector3::UNIT_Y);
        box = new BoxNode(AxisAlignedBox(-10, -10, -10, 10, 10, 10));
        nodes.AddItem(box);
        scene.SetRenderItemManager(&nodes);
        camera.SetRenderView(&window, &scene);
    }
    // The scene lets go while the window and the node manager it refers to still exist.
    void TearDown() override { scene.Destroy(); }

    VRenderWindowOffscene window;
    VSceneManager scene;
    VRenderNodeManagerDefault nodes;
    BoxNode* box = nullptr;
    VOperatorCamera camera;
};

TEST_F(OperatorCameraTest, ControlDragsRotateAndPanAndTheWheelZooms)
{
    // A reference, so the checks below read the camera as the operator leaves it.
    const VCamera& eye = *window.GetCamera();
    camera.OnMouseDown(VOperatorCamera::MK_LBUTTON | VOperatorCamera::MK_CONTROL, 100, 100);
    EXPECT_TRUE(camera.OnMouseMove(VOperatorCamera::MK_LBUTTON | VOperatorCamera::MK_CONTROL, 140, 100));
    EXPECT_FALSE(eye.Direction().positionEquals(Vector3::UNIT_Z));
    // The view has turned but the eye is still 500 from its target, so the drag orbits and does
    // not move closer.
    EXPECT_NEAR(eye.GetDistance(), 500.0, 1e-6);
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0) << "a drag picks nothing";

    // Copies taken after the rotation, since the pan is measured against that state.
    const Vector3 direction = eye.Direction(), target = eye.GetTarget();
    camera.OnRMouseDown(VOperatorCamera::MK_RBUTTON | VOperatorCamera::MK_CONTROL, 100, 100);
    EXPECT_TRUE(camera.OnMouseMove(VOperatorCamera::MK_RBUTTON | VOperatorCamera::MK_CONTROL, 120, 90));
    // Panning moves the target sideways and leaves the direction as it was.
    EXPECT_TRUE(eye.Direction().positionEquals(direction));
    EXPECT_FALSE(eye.GetTarget().positionEquals(target));
    camera.OnRMouseUp(VOperatorCamera::MK_CONTROL, 120, 90);

    const double scale = window.GetViewport()->GetScale();
    // Turning the wheel forward makes the scale smaller, which zooms in. Going back twice as far
    // passes the starting scale, so the last check is strict as well.
    camera.OnMouseWheel(120);
    EXPECT_LT(window.GetViewport()->GetScale(), scale);
    camera.OnMouseWheel(-240);
    EXPECT_GT(window.GetViewport()->GetScale(), scale);
}

TEST_F(OperatorCameraTest, APlainMoveHoverPicksAndAPlainReleaseClickPicks)
{
    // A plain move returns false although it picks, unlike the drags in the test above, which
    // return true.
    EXPECT_FALSE(camera.OnMouseMove(0, 100, 100));
    // The field starts at 0, so 33 also shows that the pick reached the box.
    EXPECT_EQ(box->seenWord, 33u);
    ASSERT_EQ(scene.GetDynamicSelectionSet()->Count(), 1);
    EXPECT_EQ(static_cast<const VSelectedInstance*>(*scene.GetDynamicSelectionSet()->begin())->GetInstance(), box);

    camera.OnMouseUp(VOperatorCamera::MK_CONTROL, 100, 100);
    EXPECT_EQ(scene.GetSelectionSet()->Count(), 0) << "a release with control held is no click";
    // The release selects what the move at the same point left in the dynamic set.
    camera.OnMouseUp(0, 100, 100);
    ASSERT_EQ(scene.GetSelectionSet()->Count(), 1);
    EXPECT_EQ(static_cast<const VSelectedInstance*>(*scene.GetSelectionSet()->begin())->GetInstance(), box);

    EXPECT_FALSE(camera.OnMouseMove(0, 5, 5));
    EXPECT_EQ(scene.GetDynamicSelectionSet()->Count(), 0);
    camera.OnMouseUp(0, 5, 5);
    EXPECT_EQ(scene.GetSelectionSet()->Count(), 0) << "a click where nothing hovers clears the selection";
}

}  // namespace
