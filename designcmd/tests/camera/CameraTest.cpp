// The camera editors and the working-plane commands through the loaded plug-in, on the harness's
// off-screen view.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include <gtest/gtest.h>

#include "data/VrEntityFactory.h"
#include "designdata/VmCameraControler3d.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmEditorMgr.h"
#include "viz3d/VRenderWindow.h"
#include "vizdb/VCamera.h"
#include "vizdb/VCameraOperator.h"

using namespace Ostrel;
using DesignCmdTest::Session;
using VMath::Vector2;
using VMath::Vector3;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Records the rectangles it is asked to fit.
class CornerCamera : public DesignTest::RecordingCamera {
public:
    explicit CornerCamera(std::vector<std::pair<Vector2, Vector2>>& fits) : m_fits(fits) {}
    void fitRectangle(const Vector2& a, const Vector2& b) override { m_fits.emplace_back(a, b); }

private:
    std::vector<std::pair<Vector2, Vector2>>& m_fits;
};

VCamera& CameraOf(Session& session)
{
    return *session.View().GetRenderWindow()->GetCamera();
}

}  // namespace

// A second click closer than 5 pixels in x or in y is ignored and the first corner kept; a fit
// starts the next rectangle anew.
TEST(CameraEditors, FitRectangleIgnoresNarrowRectangles)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    std::vector<std::pair<Vector2, Vector2>> fits;
    session.Editors().setCameraControler(new CornerCamera(fits));
    ASSERT_TRUE(session.Run(VmCommandIds::FitRectangle));

    session.DownAt(100, 100);
    session.UpAt(100, 100);
    session.MoveAt(140, 130);
    EXPECT_EQ(session.Preview().others.size(), 1u) << "the rubber band";
    struct Click {
        double x, y;
        bool fits;
    };
    const Click clicks[] = {
        {104, 150, false},    // 4 wide
        {150, 104, false},    // 4 high
        {96, 60, false},      // 4 wide the other way
        {104.9, 104.9, false},
        {105, 95, true},      // 5 each way
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.x);
        session.DownAt(c.x, c.y);
        session.UpAt(c.x, c.y);
        EXPECT_EQ(fits.size(), c.fits ? 1u : 0u);
    }
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_EQ(fits[0].first, Vector2(100, 100)) << "the first corner was kept";
    EXPECT_EQ(fits[0].second, Vector2(105, 95));
    EXPECT_TRUE(session.Preview().Empty());

    session.DownAt(10, 10);
    session.DownAt(60, 70);
    ASSERT_EQ(fits.size(), 2u);
    EXPECT_EQ(fits[1].first, Vector2(10, 10));
    EXPECT_EQ(fits[1].second, Vector2(60, 70));
    EXPECT_TRUE(session.EditorRunning());
}

// The drag turns the camera about the world origin, wherever the view looks, by whole pixels.
TEST(CameraEditors, RotateCameraTurnsAboutTheOriginByWholePixels)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    // The view looks at (50, 40, 0), away from the origin.
    session.SetWorkplane({50, 40, 0}, Vector3::UNIT_X, Vector3::UNIT_Y);
    session.Context().AddEntity(VrEntityFactory::MakeBox({40, 30, 0}, Vector3::UNIT_Z, {20, 20, 10}));
    VCamera reference = CameraOf(session);
    VCameraOperator turn(&reference, session.View().GetRenderWindow()->GetViewport());
    const Vector3 eye = CameraOf(session).GetPosition();

    ASSERT_TRUE(session.Run(VmCommandIds::RotateCamera));
    session.MoveAt(150, 150);
    EXPECT_EQ(CameraOf(session).GetPosition(), eye) << "no button, no turn";
    session.View().policies.clear();
    session.DownAt(100, 100);
    ASSERT_EQ(session.Preview().markers.size(), 1u);
    ExpectNear(session.Preview().markers[0], Vector3::ZERO, 0.0, "the centre is marked");
    session.MoveAt(130.7, 90.2);  // 30 and -9 whole pixels
    session.MoveAt(130.9, 90.0);  // less than a pixel each way from the last point
    session.UpAt(130.9, 90.0);
    turn.Rotation(30, -9, Vector3::ZERO);
    turn.Rotation(0, 0, Vector3::ZERO);

    ExpectNear(CameraOf(session).GetPosition(), reference.GetPosition(), 1e-9, "eye");
    ExpectNear(CameraOf(session).GetTarget(), reference.GetTarget(), 1e-9, "target");
    ExpectNear(CameraOf(session).Up(), reference.Up(), 1e-12, "up");
    EXPECT_NE(CameraOf(session).GetTarget(), Vector3(50, 40, 0)) << "not a turn about the target";
    EXPECT_NEAR(CameraOf(session).GetTarget().length(), Vector3(50, 40, 0).length(), 1e-9);
    EXPECT_EQ(session.View().policies, (std::vector<unsigned>{6, 6, 1}));
    EXPECT_TRUE(session.Preview().Empty());
    EXPECT_TRUE(session.EditorRunning());
}

// Each command sets its plane and looks onto it; after WorkplaneXZ clicks land on y = 0.
TEST(WorkplaneCommands, SetThePlaneAndTheView)
{
    struct Row {
        const wchar_t* command;
        Vector3 normal, xAxis, yAxis;
        Vector3 lookingFrom;  // the camera's direction, target to eye
        Vector3 click;        // a point of the plane
    };
    const Row rows[] = {
        {VmCommandIds::WorkplaneXY, Vector3::UNIT_Z, Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::UNIT_Z, {30, 20, 0}},
        {VmCommandIds::WorkplaneXZ, Vector3::UNIT_Y, Vector3::UNIT_X, Vector3::UNIT_Z, Vector3::UNIT_Y, {30, 0, 15}},
        {VmCommandIds::WorkplaneYZ, Vector3::UNIT_X, Vector3::UNIT_Y, Vector3::UNIT_Z, Vector3::UNIT_X, {0, -20, 15}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.command, row.command + 11));
        Session session;
        ASSERT_TRUE(session.Ready());
        session.Editors().setCameraControler(new VmCameraControler3d(&session.View()));
        session.SetWorkplane({5, 5, 5}, Vector3::UNIT_Y, Vector3::UNIT_X);
        ASSERT_TRUE(session.Run(row.command));
        const VDrawPlane plane = session.Workplane();
        ExpectNear(plane.GetOrigin(), Vector3::ZERO, 0.0, "origin");
        ExpectNear(plane.GetNormal(), row.normal, 0.0, "normal");
        EXPECT_EQ(plane.GetPlane().d, 0.0);
        ExpectNear(plane.GetXAxis(), row.xAxis, 0.0, "x axis");
        ExpectNear(plane.GetYAxis(), row.yAxis, 0.0, "y axis");
        ExpectNear(CameraOf(session).Direction(), row.lookingFrom, 1e-12, "the standard view");

        // A click of an editor reaches the plane: the harness checks the event carried the point.
        VmEntityNode* node =
            session.Context().AddEntity(VrEntityFactory::MakeBox({-5, -5, -5}, Vector3::UNIT_Z, {10, 10, 10}));
        session.AimAtWorkplane();
        session.Select(node);
        ASSERT_TRUE(session.Run(VmCommandIds::Copy));
        EXPECT_EQ(session.Click(row.click), VmResultFinished);
        ASSERT_EQ(session.EntityCount(), 2);
        const VmEntityNode* copy = session.Entities().at(1).node;
        ExpectNear(copy->GetPosition(), row.click, 1e-6, "placed at the click");
    }
}
