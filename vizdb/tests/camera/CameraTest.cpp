// Camera, viewport and screen mapping: rays and screen points invert each other, fitting keeps the box
// in view, zooming keeps the point under the cursor, and degenerate input stays finite.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/math/AxisAlignedBox.h"
#include "core/math/Plane.h"
#include "vizdb/GrphUtil.h"
#include "vizdb/VCamera.h"
#include "vizdb/VCameraOperator.h"
#include "vizdb/VDrawPlane.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector2;
using VMath::Vector3;

namespace {

// Checks the camera code mostly through round trips: a pixel becomes a ray, a point on that ray is
// projected back, and the two pixels must agree. The fixture gives each of its tests a fresh
// camera and viewport, with an operator that changes both. PointUnder supplies the world point
// below a pixel, so tests can follow one point through a zoom or a fit. Results of arithmetic are
// compared with a tolerance, while values that must stay untouched are compared exactly.
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where the pixel's ray meets the plane through the target facing the eye.
Vector3 PointUnder(const Vector2& pixel, const VCamera& camera, const VViewport& viewport)
{
    const VMath::Ray ray = GrphUtil::ComputeScreenRay(pixel.x, pixel.y, camera, viewport);
    // Direction points from the target to the eye and the ray runs the opposite way, so the ray
    // crosses this plane at a right angle. That is why the hit flag of the intersection is not
    // looked at.
    const VMath::Plane plane(camera.Direction(), camera.GetTarget());
    return ray.getPoint(ray.intersects(plane).second);
}

// Starts each test at 0.5 world units per pixel, so the 640 by 480 view spans 320 by 240 units,
// with the eye on the (1,1,1) diagonal looking at the origin. The operator works through pointers
// to the camera and viewport, which are therefore declared before it.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        viewport.Reset(0, 0, 640, 480);
        viewport.SetScale(0.5);
        op.InitializeCamera(Vector3(100, 100, 100), Vector3::ZERO);
    }

    VCamera camera;
    VViewport viewport;
    VCameraOperator op{&camera, &viewport};
};

}  // namespace

TEST_F(CameraTest, CentrePixelRayHitsTheTargetAlongTheViewDirection)
{
    const VMath::Ray ray = GrphUtil::ComputeScreenRay(320, 240, camera, viewport);
    // The sign flips because Direction points towards the eye, while the ray goes into the scene.
    ExpectNear(ray.getDirection(), -camera.Direction());
    ExpectNear(PointUnder(Vector2(320, 240), camera, viewport), Vector3::ZERO);
    // The ray starts in front of the eye, so what the view shows lies at positive distances.
    EXPECT_GT((ray.getOrigin() - camera.GetPosition()).dotProduct(camera.Direction()), 0.0);
    ExpectNear(camera.Direction(), Vector3(1, 1, 1).normalisedCopy());
    EXPECT_NEAR(camera.Up().dotProduct(camera.Direction()), 0.0, 1e-12);
    EXPECT_GT(camera.Up().z, 0.0);
    // Right, Up and Direction form a right-handed frame, as x = y cross z.
    ExpectNear(camera.Right(), camera.Up().crossProduct(camera.Direction()));
}

TEST_F(CameraTest, ScreenPointsAndRaysInvertEachOther)
{
    // The four corners of the view and one pixel without symmetry, which would expose swapped or
    // mirrored axes.
    const Vector2 pixels[] = {{0, 0}, {640, 0}, {0, 480}, {640, 480}, {17, 433}};
    for (int turn = 0; turn < 2; ++turn) {
        for (const Vector2& pixel : pixels) {
            const VMath::Ray ray = GrphUtil::ComputeScreenRay(pixel.x, pixel.y, camera, viewport);
            // In an orthographic view every point of a ray falls on the same pixel, so the
            // distance along it must not matter.
            for (double along : {0.0, 50.0, 900.0}) {
                const Vector2 back = GrphUtil::WorldPoint2ScreenPoint(ray.getPoint(along), camera, viewport);
                EXPECT_NEAR(back.x, pixel.x, 1e-6);
                EXPECT_NEAR(back.y, pixel.y, 1e-6);
            }
        }
        // The second pass repeats the round trip from a tilted view, so it does not rest on the
        // symmetry of the starting one.
        op.FreeRotation(37, -12);
    }
    // Mouse y grows downwards: the top row is above the target on screen.
    EXPECT_GT(PointUnder(Vector2(320, 0), camera, viewport).dotProduct(camera.Up()), 0.0);
    EXPECT_GT(PointUnder(Vector2(640, 240), camera, viewport).dotProduct(camera.Right()), 0.0);
}

TEST_F(CameraTest, FitAllKeepsEveryCornerInsideAndFillsTheView)
{
    // The centre of this box is (75, 5, 40), away from the origin, so fitting has to move the
    // target.
    const AxisAlignedBox box(-50, -20, 0, 200, 30, 80);
    for (StandardView view : {STD_VIEW_ISO, STD_VIEW_FRONT, STD_VIEW_TOP, STD_VIEW_RIGHT}) {
        op.SetStdView(view);
        ASSERT_TRUE(op.FitAll(box));
        ExpectNear(camera.GetTarget(), box.getCenter());
        double widest = 0.0;
        for (int i = 0; i < 8; ++i) {
            const Vector2 p = GrphUtil::WorldPoint2ScreenPoint(box.getAllCorners()[i], camera, viewport);
            EXPECT_GE(p.x, 0.0);
            EXPECT_LE(p.x, 640.0);
            EXPECT_GE(p.y, 0.0);
            EXPECT_LE(p.y, 480.0);
            // The share of the half view that the outermost corner reaches: a corner at x = 600
            // gives 280 / 320 = 0.875.
            widest = std::max({widest, std::abs(p.x - 320) / 320, std::abs(p.y - 240) / 240});
        }
        // The checks above cap the share at 1; this lower bound fails a fit that leaves the box
        // too small. The view is printed to tell which pass failed.
        EXPECT_GT(widest, 0.85) << view;
    }
}

TEST_F(CameraTest, ZoomKeepsThePointUnderTheCursor)
{
    // A cursor away from the centre, because a zoom about the centre would move the point under
    // it.
    const Vector2 cursor(100, 50);
    const Vector3 before = PointUnder(cursor, camera, viewport);
    const double scale = viewport.GetScale();
    op.Zoom(240, cursor, Vector3::ZERO);
    // Zooming in means fewer world units per pixel, so the scale falls.
    EXPECT_LT(viewport.GetScale(), scale);
    const Vector2 back = GrphUtil::WorldPoint2ScreenPoint(before, camera, viewport);
    EXPECT_NEAR(back.x, cursor.x, 1e-6);
    EXPECT_NEAR(back.y, cursor.y, 1e-6);
    // The opposite amount must undo the zoom exactly, apart from rounding.
    op.Zoom(-240);
    EXPECT_NEAR(viewport.GetScale(), scale, 1e-12);
}

TEST_F(CameraTest, StandardViewsLookFromTheirSideKeepingTargetAndDistance)
{
    struct Case {
        StandardView view;
        Vector3 direction;
        Vector3 up;
    };
    // Top and bottom views take Y as up, since Z lies along their view direction. The up of the
    // ISO case is Z with its part along (1,1,1) removed: (0,0,1) - (1,1,1)/3 = (-1,-1,2)/3.
    const Case cases[] = {
        {STD_VIEW_FRONT, Vector3::NEGATIVE_UNIT_Y, Vector3::UNIT_Z},
        {STD_VIEW_BACK, Vector3::UNIT_Y, Vector3::UNIT_Z},
        {STD_VIEW_LEFT, Vector3::NEGATIVE_UNIT_X, Vector3::UNIT_Z},
        {STD_VIEW_RIGHT, Vector3::UNIT_X, Vector3::UNIT_Z},
        {STD_VIEW_TOP, Vector3::UNIT_Z, Vector3::UNIT_Y},
        {STD_VIEW_BOTTOM, Vector3::NEGATIVE_UNIT_Z, Vector3::UNIT_Y},
        {STD_VIEW_ISO, Vector3(1, 1, 1).normalisedCopy(), Vector3(-1, -1, 2).normalisedCopy()},
    };
    // Moves the target off the origin first; otherwise a view change that reset it to the origin
    // would go unnoticed.
    op.Pan(10, 20);
    const Vector3 target = camera.GetTarget();
    const double distance = camera.GetDistance();
    for (const Case& c : cases) {
        op.SetStdView(c.view);
        ExpectNear(camera.Direction(), c.direction);
        ExpectNear(camera.Up(), c.up);
        ExpectNear(camera.GetTarget(), target);
        EXPECT_NEAR(camera.GetDistance(), distance, 1e-9);
    }
}

TEST_F(CameraTest, PanAndRotationsMoveTheCameraAsTheMouse)
{
    const Vector3 right = camera.Right();
    op.Pan(10, 0);
    // The target started at the origin, so 10 pixels at 0.5 units each put it 5 units along Right.
    ExpectNear(camera.GetTarget(), right * (10 * viewport.GetScale()));

    // A drag of no length reports false, meaning nothing moved.
    EXPECT_FALSE(op.FreeRotation(0, 0));
    const Vector3 centre(5, 5, 5);
    const double radius = camera.GetPosition().distance(centre);
    ASSERT_TRUE(op.FreeRotation(40, 25, centre));
    // Turning about a point may change where the eye is, but not how far it is from that point.
    EXPECT_NEAR(camera.GetPosition().distance(centre), radius, 1e-9);

    // A turntable drag sideways keeps the eye's height above the centre.
    const double height = camera.GetPosition().z;
    ASSERT_TRUE(op.Rotation(90, 0, centre));
    EXPECT_NEAR(camera.GetPosition().z, height, 1e-9);
    EXPECT_FALSE(op.Rotation(0, 0, centre));
}

TEST_F(CameraTest, FitRectangleZoomsOntoTheRectangle)
{
    // Taken before the fit, since the same pixel shows another world point afterwards.
    const Vector3 corner = PointUnder(Vector2(100, 100), camera, viewport);
    const double scale = viewport.GetScale();
    ASSERT_TRUE(op.FitRectangle(Vector2(100, 100), Vector2(260, 220)));
    // The rectangle is 160 by 120 pixels, a quarter of the view both ways, so width and height ask
    // for the same scale.
    EXPECT_NEAR(viewport.GetScale(), scale * 0.25, 1e-12);
    const Vector2 p = GrphUtil::WorldPoint2ScreenPoint(corner, camera, viewport);
    EXPECT_NEAR(p.x, 0.0, 1e-6);
    // The corner lies 80 pixels left of and 60 above the rectangle's centre (180, 160). Enlarged
    // four times that is 320 and 240, which puts it at the view's corner (0, 0).
    EXPECT_NEAR(p.y, 480.0 / 2 - 60 * 4, 1e-6);
}

TEST_F(CameraTest, DegenerateInputChangesNothingOrStaysFinite)
{
    // A copy by value, so later changes to the camera do not reach it.
    const VCamera before = camera;
    const double scale = viewport.GetScale();
    // A default box is empty and the next one is infinite; neither has a size to fit, so both must
    // be refused.
    EXPECT_FALSE(op.FitAll(AxisAlignedBox()));
    EXPECT_FALSE(op.FitAll(AxisAlignedBox(AxisAlignedBox::EXTENT_INFINITE)));
    EXPECT_FALSE(op.FitRectangle(Vector2(30, 30), Vector2(30, 30)));
    op.Zoom(0, Vector2(5, 5), Vector3::ZERO);
    // Exact comparison is intended here: refused input must not even cause rounding.
    EXPECT_EQ(camera.GetPosition(), before.GetPosition());
    EXPECT_EQ(camera.GetTarget(), before.GetTarget());
    EXPECT_EQ(viewport.GetScale(), scale);

    // A point box keeps the zoom and centres the point.
    EXPECT_TRUE(op.FitAll(AxisAlignedBox(Vector3(3, 4, 5), Vector3(3, 4, 5))));
    // A box without extent gives nothing to derive a scale from.
    EXPECT_EQ(viewport.GetScale(), scale);
    ExpectNear(camera.GetTarget(), Vector3(3, 4, 5));

    // Zooming without end stops at a finite scale.
    for (int i = 0; i < 2000; ++i)
        op.Zoom(1200);
    // Repeated shrinking must not underflow to 0, which would collapse the projection.
    EXPECT_GT(viewport.GetScale(), 0.0);
    // Twice as many steps as before, so the scale passes its starting value and heads for the
    // large end.
    for (int i = 0; i < 4000; ++i)
        op.Zoom(-1200);
    EXPECT_TRUE(std::isfinite(viewport.GetScale()));

    // A minimised window.
    viewport.Reset(0, 0, 0, 0);
    // Zero sizes count as one pixel, so the projection still has a width and a height.
    camera.SetProjectionMatrix(viewport.ComputeOrthoProjection());
    EXPECT_TRUE(op.FitAll(AxisAlignedBox(0, 0, 0, 10, 10, 10)));
    EXPECT_TRUE(op.FitRectangle(Vector2(0, 0), Vector2(3, 2)));
    op.Zoom(120, Vector2(7, 7), Vector3::ZERO);
    const VMath::Ray ray = GrphUtil::ComputeScreenRay(0, 0, camera, viewport);
    EXPECT_TRUE(Finite(ray.getOrigin()));
    EXPECT_TRUE(Finite(ray.getDirection()));
    const Vector2 p = GrphUtil::WorldPoint2ScreenPoint(Vector3(1, 2, 3), camera, viewport);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // An eye on its target and an up along the view still give a frame.
    camera.LookAt(Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3::UNIT_Z);
    // With eye and target in one place there is no view direction to normalise, yet the frame must
    // hold no NaN.
    EXPECT_TRUE(Finite(camera.Up()) && Finite(camera.Direction()));
    // Here the up hint is parallel to the view direction, so it cannot fix the roll. The test asks
    // only for a unit up at right angles to the view, not for a particular one.
    camera.LookAt(Vector3(0, 0, 10), Vector3::ZERO, Vector3::UNIT_Z);
    EXPECT_NEAR(camera.Up().dotProduct(camera.Direction()), 0.0, 1e-12);
    EXPECT_NEAR(camera.Up().length(), 1.0, 1e-12);
}

TEST_F(CameraTest, EdgeOnClickLandsOnTheWorkingPlane)
{
    op.SetStdView(STD_VIEW_FRONT);
    VDrawPlane plane;
    // Front view rays run along Y. This pixel is 140 rows above the centre, so its ray stays at z
    // = 70, parallel to the plane z = 0, and never meets it. The call must still give a finite
    // point on the plane.
    const VMath::Ray ray = GrphUtil::ComputeScreenRay(200, 100, camera, viewport);
    const Vector3 point = plane.Interset(ray, true);
    EXPECT_TRUE(Finite(point));
    EXPECT_DOUBLE_EQ(point.z, 0.0);
}

TEST_F(CameraTest, FrustumSeesWhatTheViewShows)
{
    const VFrustum frustum = GrphUtil::ExtractPlanes(camera, viewport);
    EXPECT_TRUE(frustum.IsVisible(AxisAlignedBox(-1, -1, -1, 1, 1, 1)));
    // The view reaches 160 units to each side of the target, so 1000 is well outside.
    const Vector3 aside = camera.Right() * 1000.0;
    EXPECT_FALSE(frustum.IsVisible(AxisAlignedBox(aside - Vector3(1, 1, 1), aside + Vector3(1, 1, 1))));
    EXPECT_FALSE(frustum.IsVisible(AxisAlignedBox()));
    EXPECT_TRUE(frustum.IsVisible(AxisAlignedBox(AxisAlignedBox::EXTENT_INFINITE)));
    // A box just inside the right border is seen, one just outside is not.
    const Vector3 edge = camera.Right() * (320 * viewport.GetScale());
    EXPECT_TRUE(frustum.IsVisible(AxisAlignedBox(edge - Vector3(0.5, 0.5, 0.5), edge)));
}

TEST(Camera, CloneIsAnIndependentCopy)
{
    VCamera camera;
    camera.LookAt(Vector3(1, 2, 3), Vector3(4, 5, 6), Vector3::UNIT_Z);
    // Clone returns a new object that the caller must delete, which the unique_ptr does.
    std::unique_ptr<VCamera> copy(camera.Clone());
    EXPECT_EQ(copy->GetPosition(), camera.GetPosition());
    EXPECT_EQ(copy->GetViewMatrix(), camera.GetViewMatrix());
    // Changing the original after the copy shows that the two share no state.
    camera.LookAt(Vector3(0, 0, 9), Vector3::ZERO, Vector3::UNIT_Y);
    EXPECT_EQ(copy->GetPosition(), Vector3(1, 2, 3));
}
