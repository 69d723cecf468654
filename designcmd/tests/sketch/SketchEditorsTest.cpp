// The sketch commands through the loaded plug-in, driven as a user drives them: one session table per
// editor (the clicks, then the entity's builder and the kernel's figures of what it built), each
// degenerate click refused with the editor still running, the previews while the mouse moves, abort,
// and spline from a point file with a scripted dialog.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "core/math/Math.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/VmDocument3d.h"
#include "mvc/VmInputCodes.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Ostrel;
using DesignCmdTest::EntityReport;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

constexpr double kPi = VMath::Math::PI;

enum class Do { Move, Click, Right, Refused };

// One mouse action at a world point. A click or right click is preceded by a move there, as the cursor
// gets there first; Refused is a click that must leave the editor running and the design empty.
struct Step {
    Do what;
    Vector3 at;
};
Step Click(double x, double y, double z = 0) { return {Do::Click, {x, y, z}}; }
Step Refused(double x, double y, double z = 0) { return {Do::Refused, {x, y, z}}; }
Step Right(double x, double y, double z = 0) { return {Do::Right, {x, y, z}}; }
Step Move(double x, double y, double z = 0) { return {Do::Move, {x, y, z}}; }

enum Plane { XY, XZ, YZ };

void Aim(Session& session, Plane plane)
{
    switch (plane) {
    case XY:
        session.SetWorkplane(Vector3::ZERO, Vector3::UNIT_X, Vector3::UNIT_Y);
        break;
    case XZ:
        session.SetWorkplane(Vector3::ZERO, Vector3::UNIT_X, Vector3::UNIT_Z);
        break;
    case YZ:
        session.SetWorkplane(Vector3::ZERO, Vector3::UNIT_Y, Vector3::UNIT_Z);
        break;
    }
}

void Play(Session& session, const std::vector<Step>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (step.what) {
        case Do::Move:
            session.Move(step.at);
            break;
        case Do::Click:
            session.Move(step.at);
            session.Click(step.at);
            break;
        case Do::Refused:
            session.Move(step.at);
            session.Click(step.at);
            EXPECT_TRUE(session.EditorRunning()) << "a degenerate click ended the editor";
            EXPECT_EQ(session.EntityCount(), 0);
            break;
        case Do::Right:
            session.Move(step.at);
            session.RightClick(step.at);
            break;
        }
    }
}

std::vector<Vector3> Vertices(const TopoDS_Shape& shape)
{
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, TopAbs_VERTEX, map);
    std::vector<Vector3> points;
    for (int i = 1; i <= map.Extent(); ++i) {
        const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(map(i)));
        points.emplace_back(p.X(), p.Y(), p.Z());
    }
    return points;
}

// Every vertex of the shape lies at the distance from the point (the arc's ends on its circle).
std::function<void(const EntityReport&)> EndsAt(const Vector3& centre, double radius)
{
    return [=](const EntityReport& entity) {
        const std::vector<Vector3> points = Vertices(entity.shape);
        EXPECT_FALSE(points.empty());
        for (const Vector3& p : points) {
            if ((p - centre).length() > 1e-9) {
                EXPECT_NEAR((p - centre).length(), radius, 1e-6) << p;
            }
        }
    };
}

// The shape's vertices, in any order, are exactly these points.
std::function<void(const EntityReport&)> VerticesAre(std::vector<Vector3> expected)
{
    return [=](const EntityReport& entity) {
        std::vector<Vector3> points = Vertices(entity.shape);
        ASSERT_EQ(points.size(), expected.size());
        for (const Vector3& e : expected) {
            bool found = false;
            for (const Vector3& p : points)
                found = found || (p - e).length() < 1e-6;
            EXPECT_TRUE(found) << "no vertex at " << e;
        }
    };
}

struct Case {
    const char* name;
    const wchar_t* command;
    std::vector<Step> steps;
    const wchar_t* builder;  // null: nothing is made and the editor still runs
    double length = 0.0;     // of every edge; below 0 not checked
    double area = 0.0;       // of every face
    int edges = 0;
    int faces = 0;
    std::function<void(const EntityReport&)> check = nullptr;
    Plane plane = XY;
    double tolerance = 1e-6;  // of the length, relative
};

class SketchTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(session.Ready()) << "no plug-ins or no off-screen OpenGL"; }

    void RunCases(const std::vector<Case>& cases)
    {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            session.Document().RemoveAllEntity();
            session.TakeMessages();
            Aim(session, c.plane);
            ASSERT_TRUE(session.Run(c.command));
            ASSERT_TRUE(session.EditorRunning());
            Play(session, c.steps);
            if (!c.builder) {
                EXPECT_TRUE(session.EditorRunning());
                EXPECT_EQ(session.EntityCount(), 0);
                session.Abort();
                continue;
            }
            EXPECT_FALSE(session.EditorRunning()) << "the last click did not finish";
            EXPECT_TRUE(session.Preview().Empty()) << "preview left over the new entity";
            EXPECT_EQ(session.Messages(), std::vector<std::wstring>{});
            const std::vector<EntityReport> entities = session.Entities();
            ASSERT_EQ(entities.size(), 1u);
            const EntityReport& entity = entities[0];
            EXPECT_EQ(entity.builder, c.builder);
            if (c.length >= 0) {
                EXPECT_NEAR(entity.figures.length, c.length, c.tolerance * std::max(1.0, c.length));
            }
            EXPECT_NEAR(entity.figures.area, c.area, 1e-6 * std::max(1.0, c.area));
            EXPECT_EQ(entity.figures.edges, c.edges);
            EXPECT_EQ(entity.figures.faces, c.faces);
            if (c.check)
                c.check(entity);
        }
        session.Abort();
        session.Document().RemoveAllEntity();
    }

    Session session;
};

}  // namespace

TEST_F(SketchTest, Lines)
{
    RunCases({
        {"two clicks", L"Line", {Click(0, 0), Click(30, 40)}, L"VrLineEntityBuilder", 50, 0, 1, 0,
         VerticesAre({{0, 0, 0}, {30, 40, 0}})},
        {"second click on the first point refused", L"Line", {Click(10, 10), Refused(10, 10), Click(10, 50)},
         L"VrLineEntityBuilder", 40, 0, 1, 0, VerticesAre({{10, 10, 0}, {10, 50, 0}})},
        {"on the YZ plane", L"Line", {Click(0, 0, 0), Click(0, 30, 40)}, L"VrLineEntityBuilder", 50, 0, 1, 0,
         nullptr, YZ},
    });
}

TEST_F(SketchTest, Rectangles)
{
    const double perimeter = 2 * (30 + 20);
    RunCases({
        {"outline", L"Rectangle", {Click(0, 0), Click(30, 20)}, L"VrRectangleEntityBuilder", perimeter, 0, 4, 0,
         VerticesAre({{0, 0, 0}, {0, 20, 0}, {30, 20, 0}, {30, 0, 0}})},
        {"filled, dragged backwards", L"RectangleFilled", {Click(30, 20), Click(0, 0)}, L"VrRectangleEntityBuilder",
         perimeter, 600, 4, 1},
        {"zero width and zero height refused", L"RectangleFilled",
         {Click(0, 0), Refused(0, 20), Refused(30, 0), Refused(0, 0), Click(30, 20)}, L"VrRectangleEntityBuilder",
         perimeter, 600, 4, 1},
        {"on the XZ plane", L"Rectangle", {Click(0, 0, 0), Click(30, 0, 20)}, L"VrRectangleEntityBuilder",
         perimeter, 0, 4, 0, VerticesAre({{0, 0, 0}, {0, 0, 20}, {30, 0, 20}, {30, 0, 0}}), XZ},
        // Its corners keep the first corner's x on one pair of sides: on a plane of constant x there is
        // never a width, so no click there gives a rectangle.
        {"on the YZ plane never", L"Rectangle", {Click(0, 0, 0), Refused(0, 30, 20), Refused(0, -30, 5)}, nullptr,
         0, 0, 0, 0, nullptr, YZ},
    });
}

TEST_F(SketchTest, Circles)
{
    RunCases({
        {"outline", L"Circle", {Click(5, 5), Click(15, 5)}, L"VrCircleEntityBuilder", 2 * kPi * 10, 0, 1, 0,
         [](const EntityReport& e) { EXPECT_NEAR(e.Number(L"Circle_Radius"), 10.0, 1e-9); }},
        {"filled", L"CircleFilled", {Click(0, 0), Click(0, 20)}, L"VrCircleEntityBuilder", 2 * kPi * 20,
         kPi * 400, 1, 1},
        {"rim on the centre refused", L"Circle", {Click(0, 0), Refused(0, 0), Click(3, 4)}, L"VrCircleEntityBuilder",
         2 * kPi * 5, 0, 1, 0},
        {"a radius of 1, which the preview leaves out, is still a circle", L"Circle", {Click(0, 0), Click(1, 0)},
         L"VrCircleEntityBuilder", 2 * kPi, 0, 1, 0},
        {"on the XZ plane", L"CircleFilled", {Click(0, 0, 0), Click(10, 0, 0)}, L"VrCircleEntityBuilder",
         2 * kPi * 10, kPi * 100, 1, 1,
         [](const EntityReport& e) {
             for (const Vector3& p : Vertices(e.shape))
                 EXPECT_NEAR(p.y, 0.0, 1e-9) << "the circle lies in the working plane";
         },
         XZ},
    });
}

TEST_F(SketchTest, Ellipses)
{
    // The kernel's length of an ellipse is integrated coarsely (1% off at 6:1): the radii and the area
    // are the exact figures.
    const auto radii = [](double major, double minor) {
        return [=](const EntityReport& e) {
            EXPECT_NEAR(e.Number(L"Ellipse_MajorRadius"), major, 1e-9);
            EXPECT_NEAR(e.Number(L"Ellipse_MinorRadius"), minor, 1e-9);
        };
    };
    Case outline{"outline", L"Ellipse", {Click(0, 0), Click(20, 0), Click(0, 10)}, L"VrEllipseEntityBuilder",
                 96.8845, 0, 1, 0, radii(20, 10)};
    Case filled{"filled", L"EllipseFilled", {Click(0, 0), Click(0, 30), Click(5, 0)}, L"VrEllipseEntityBuilder",
                124.5004, kPi * 150, 1, 1, radii(30, 5)};
    Case refused{"major on the centre, minor not below major, minor on the centre refused", L"EllipseFilled",
                 {Click(0, 0), Refused(0, 0), Click(20, 0), Refused(0, 20), Refused(0, 30), Refused(0, 0),
                  Click(0, 10)},
                 L"VrEllipseEntityBuilder", 96.8845, kPi * 200, 1, 1, radii(20, 10)};
    for (Case* c : {&outline, &filled, &refused})
        c->tolerance = 0.02;
    RunCases({outline, filled, refused});
}

TEST_F(SketchTest, ThreePointArcsAndArches)
{
    RunCases({
        {"arc", L"Arc3Pts", {Click(10, 0), Click(-10, 0), Click(0, 10)}, L"VrArc3PtsEntityBuilder", 10 * kPi, 0, 1,
         0, VerticesAre({{10, 0, 0}, {-10, 0, 0}})},
        {"arch", L"Arch", {Click(10, 0), Click(-10, 0), Click(0, -10)}, L"VrArchEntityBuilder", 10 * kPi + 20, 0, 2,
         0},
        {"filled arch", L"ArchFilled", {Click(10, 0), Click(-10, 0), Click(0, 10)}, L"VrArchEntityBuilder",
         10 * kPi + 20, 50 * kPi, 2, 1},
        {"coincident and collinear points refused", L"Arc3Pts",
         {Click(10, 0), Refused(10, 0), Click(-10, 0), Refused(0, 0), Refused(30, 0), Refused(10, 0), Refused(-10, 0),
          Click(0, 10)},
         L"VrArc3PtsEntityBuilder", 10 * kPi, 0, 1, 0},
    });
}

TEST_F(SketchTest, CentreArcsAndFans)
{
    RunCases({
        // The end is clicked off the circle: it moves onto it along its direction from the centre.
        {"arc, end beyond the circle", L"Arc", {Click(0, 0), Click(10, 0), Click(0, 25)}, L"VrArcEntityBuilder",
         5 * kPi, 0, 1, 0, EndsAt({0, 0, 0}, 10)},
        {"arc, end inside the circle", L"Arc", {Click(0, 0), Click(0, 20), Click(-3, 3)}, L"VrArcEntityBuilder",
         20 * kPi / 4, 0, 1, 0, EndsAt({0, 0, 0}, 20)},
        {"fan", L"Fan", {Click(0, 0), Click(10, 0), Click(0, 40)}, L"VrFanEntityBuilder", 5 * kPi + 20, 0, 3, 0,
         EndsAt({0, 0, 0}, 10)},
        {"filled fan", L"FanFilled", {Click(0, 0), Click(10, 0), Click(0, 2)}, L"VrFanEntityBuilder", 5 * kPi + 20,
         25 * kPi, 3, 1},
        {"start on the centre, end on the centre, on the start's line refused", L"Arc",
         {Click(0, 0), Refused(0, 0), Click(10, 0), Refused(0, 0), Refused(30, 0), Refused(-30, 0), Click(0, 25)},
         L"VrArcEntityBuilder", 5 * kPi, 0, 1, 0, EndsAt({0, 0, 0}, 10)},
    });
}

TEST_F(SketchTest, PolygonsAndSplines)
{
    RunCases({
        {"polygon, closed by the rubber band", L"Polygon",
         {Click(0, 0), Click(30, 0), Click(30, 20), Right(0, 20)}, L"VrPolygonEntityBuilder", 100, 0, 4, 0,
         VerticesAre({{0, 0, 0}, {30, 0, 0}, {30, 20, 0}, {0, 20, 0}})},
        {"filled polygon, right click on the last vertex", L"PolygonFilled",
         {Click(0, 0), Click(30, 0), Click(30, 40), Right(30, 40)}, L"VrPolygonEntityBuilder", 120, 600, 3, 1},
        {"a second click on one place adds no vertex", L"Polygon",
         {Click(0, 0), Click(30, 0), Refused(30, 0), Click(30, 40), Right(30, 40)},
         L"VrPolygonEntityBuilder", 120, 0, 3, 0},
        {"polygon: a right click with two vertices goes on", L"Polygon", {Click(0, 0), Click(30, 0), Right(30, 0)},
         nullptr},
        {"filled polygon: a right click with collinear vertices goes on", L"PolygonFilled",
         {Click(0, 0), Click(10, 0), Click(20, 0), Right(30, 0)}, nullptr},
        {"then a vertex off the line finishes it", L"PolygonFilled",
         {Click(0, 0), Click(10, 0), Click(20, 0), Right(30, 0), Click(30, 0), Right(0, 40)},
         L"VrPolygonEntityBuilder", 120, 600, 5, 1},
        {"spline from two vertices: one click and the rubber band", L"Spline", {Click(0, 0), Right(30, 40)},
         L"VrSplineEntityBuilder", 50, 0, 1, 0, VerticesAre({{0, 0, 0}, {30, 40, 0}})},
        // The right click straight after the left one would repeat the vertex, and the kernel refuses a
        // spline through a repeated point.
        {"spline, right click straight after the last click", L"Spline",
         {Click(0, 0), Click(10, 10), Click(20, 0), Right(20, 0)}, L"VrSplineEntityBuilder", -1, 0, 1, 0,
         [](const EntityReport& e) {
             EXPECT_GT(e.figures.length, std::sqrt(2.0) * 20);
             EXPECT_LT(e.figures.length, 40.0);
             VerticesAre({{0, 0, 0}, {20, 0, 0}})(e);
         }},
        {"spline: a right click straight after the first click goes on", L"Spline", {Click(0, 0), Right(0, 0)},
         nullptr},
    });
}

// A filled polygon whose edges cross makes a face the kernel's checks refuse: nothing is added and the
// user is told; its outline alone is a sound wire and is added.
TEST_F(SketchTest, AFilledPolygonWhoseEdgesCrossIsNotAdded)
{
    const std::vector<Step> bowTie{Click(0, 0), Click(30, 30), Click(30, 0), Right(0, 30)};
    session.Document().RemoveAllEntity();
    session.TakeMessages();
    ASSERT_TRUE(session.Run(L"PolygonFilled"));
    Play(session, bowTie);
    EXPECT_FALSE(session.EditorRunning());
    EXPECT_EQ(session.EntityCount(), 0);
    EXPECT_TRUE(session.Preview().Empty());
    EXPECT_EQ(session.TakeMessages(),
              std::vector<std::wstring>{L"The polygon was not created: its geometry cannot be built from these points."});

    RunCases({{"its outline", L"Polygon", bowTie, L"VrPolygonEntityBuilder", 60 + 60 * std::sqrt(2.0), 0, 4, 0}});
}

// The preview while the mouse moves: point markers, length dimensions (with the value shown) and the
// topology node's figures (each marker sphere a face of its own).
TEST_F(SketchTest, PreviewsFollowTheMouse)
{
    struct Preview {
        const char* name;
        const wchar_t* command;
        std::vector<Step> steps;
        int markers;
        std::vector<std::wstring> dimensions;
        int spheres;
        double length;  // of the edges that are no sphere's
    };
    // A sphere's one edge is its seam, half its circumference. The kernel's length of the 20 by 10
    // ellipse (its true perimeter is 96.8845).
    const double seam = kPi;
    const double ellipse = 97.0117;
    const Preview cases[] = {
        {"line, before the first click", L"Line", {Move(5, 5)}, 1, {}, 0, 0},
        {"line", L"Line", {Click(0, 0), Move(30, 40)}, 2, {L"50"}, 0, 50},
        {"rectangle: diagonal and four sides", L"Rectangle", {Click(0, 0), Move(30, 40)}, 2, {}, 0, 50 + 140},
        {"circle of radius 1: no dimension, no circle", L"Circle", {Click(0, 0), Move(1, 0)}, 0, {}, 2, 1},
        {"circle", L"Circle", {Click(0, 0), Move(10, 0)}, 0, {L"10"}, 2, 10 + 20 * kPi},
        {"ellipse, major radius 1", L"Ellipse", {Click(0, 0), Move(0, 1)}, 0, {}, 2, 1},
        {"ellipse, minor not below major: no ellipse", L"Ellipse", {Click(0, 0), Click(20, 0), Move(0, 25)}, 0, {},
         2, 25},
        {"ellipse", L"Ellipse", {Click(0, 0), Click(20, 0), Move(0, 10)}, 0, {L"10"}, 2, 10 + ellipse},
        {"arc through three points", L"Arc3Pts", {Click(10, 0), Click(-10, 0), Move(0, 10)}, 0, {}, 2, 10 * kPi},
        {"arch through collinear points: only the chord", L"Arch", {Click(10, 0), Click(-10, 0), Move(0, 0)}, 0, {},
         2, 20},
        {"centre arc, start within 1 of the centre", L"Arc", {Click(0, 0), Move(1, 0)}, 0, {}, 2, 1},
        {"fan, end beyond the circle", L"Fan", {Click(0, 0), Click(10, 0), Move(0, 30)}, 0, {}, 0, 5 * kPi + 20},
        {"spline, rubber band on the last vertex", L"Spline", {Click(0, 0), Click(20, 0), Move(20, 0)}, 0, {}, 2,
         20},
        {"polygon of three vertices", L"Polygon", {Click(0, 0), Click(30, 0), Move(30, 40)}, 0, {}, 0, 120},
    };
    for (const Preview& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(session.Run(c.command));
        Play(session, c.steps);
        const DesignCmdTest::PreviewReport preview = session.Preview();
        EXPECT_EQ(static_cast<int>(preview.markers.size()), c.markers);
        std::vector<std::wstring> values;
        for (const auto& dimension : preview.dimensions)
            values.push_back(dimension.value);
        EXPECT_EQ(values, c.dimensions);
        const DesignCmdTest::Figures figures = preview.ShapeFigures();
        EXPECT_EQ(figures.faces, c.spheres);
        EXPECT_NEAR(figures.length - c.spheres * seam, c.length, 1e-4);
        EXPECT_TRUE(preview.others.empty());
        session.Abort();
        EXPECT_TRUE(session.Preview().Empty()) << "abort left the preview";
    }
}

// Escape at every stage of every sketch editor: the editor ends, nothing is made, nothing is left.
TEST_F(SketchTest, AbortCreatesNothing)
{
    const wchar_t* commands[] = {L"Line", L"Rectangle", L"RectangleFilled", L"Circle", L"CircleFilled",
                                 L"Ellipse", L"EllipseFilled", L"Arc3Pts", L"Arch", L"ArchFilled", L"Arc", L"Fan",
                                 L"FanFilled", L"Polygon", L"PolygonFilled", L"Spline"};
    const std::vector<Step> stages[] = {{Move(5, 5)}, {Click(0, 0), Move(20, 5)}, {Click(0, 0), Click(20, 5), Move(3, 9)}};
    for (const wchar_t* command : commands) {
        for (const std::vector<Step>& steps : stages) {
            SCOPED_TRACE(std::string(command, command + std::wcslen(command)) + " after " +
                         std::to_string(steps.size()) + " steps");
            session.Document().RemoveAllEntity();
            ASSERT_TRUE(session.Run(command));
            Play(session, steps);
            if (!session.EditorRunning())
                continue;  // the line and the rectangle end at their second click
            session.KeyDown(VmKeyCode::Escape);
            EXPECT_FALSE(session.EditorRunning());
            EXPECT_EQ(session.EntityCount(), 0);
            EXPECT_TRUE(session.Preview().Empty());
        }
    }
    EXPECT_EQ(session.Messages(), std::vector<std::wstring>{});
}

// Every sketch command is enabled in a 3D view and nowhere else; the line editor snaps to the grid.
TEST_F(SketchTest, CommandsNeedA3DView)
{
    const int32_t ids[] = {32834, 32842, 32844, 32837, 32839, 32840, 32828, 32824, 32845,
                           32857, 32829, 32838, 32825, 32816, 33986, 32835, 32823};
    for (const int32_t id : ids) {
        EXPECT_TRUE(session.IsEnabled(id)) << id;
        EXPECT_FALSE(DesignCmdTest::IsEnabledIn(id, nullptr)) << id;
    }
    ASSERT_TRUE(session.Run(L"Line"));
    EXPECT_EQ(session.Editor()->getSnapFlags(), VmSnapFlags::Workplane | VmSnapFlags::Grid);
    ASSERT_TRUE(session.Run(L"Circle"));
    EXPECT_EQ(session.Editor()->getSnapFlags(), VmSnapFlags::Workplane);
    session.Abort();
}

// What a person sees: after the last click the view shows the entity alone, pixel for pixel as the same
// entity made directly, while the move before it showed the preview (markers, dimension, spheres).
TEST(SketchPictures, TheFinishedEntityLooksLikeOneMadeDirectly)
{
    struct Picture {
        const char* name;
        const wchar_t* command;
        std::vector<Step> clicks;  // the last one finishes
        std::function<VrEntity*()> direct;
    };
    const Picture cases[] = {
        {"designcmd-filled-rectangle", L"RectangleFilled", {Click(-40, -30), Click(50, 40)},
         [] { return VrEntityFactory::MakeRectangle({-40, -30, 0}, {50, 40, 0}, true); }},
        {"designcmd-line", L"Line", {Click(-60, 10), Click(70, -20)},
         [] { return VrEntityFactory::MakeLine({-60, 10, 0}, {70, -20, 0}); }},
        {"designcmd-filled-fan", L"FanFilled", {Click(0, 0), Click(60, 0), Click(0, 90)},
         [] { return VrEntityFactory::MakeFan({0, 0, 0}, {60, 0, 0}, {0, 60, 0}, true); }},
    };
    for (const Picture& c : cases) {
        SCOPED_TRACE(c.name);
        Session drawn;
        ASSERT_TRUE(drawn.Ready());
        ASSERT_TRUE(drawn.Run(c.command));
        Play(drawn, std::vector<Step>(c.clicks.begin(), c.clicks.end() - 1));
        drawn.Move(c.clicks.back().at);
        const DesignCmdTest::Picture preview = drawn.Snapshot(std::string(c.name) + "-preview");
        drawn.Click(c.clicks.back().at);
        ASSERT_EQ(drawn.EntityCount(), 1);
        const DesignCmdTest::Picture finished = drawn.Snapshot(c.name);

        Session direct;
        ASSERT_TRUE(direct.Ready());
        ASSERT_NE(direct.Context().AddEntity(c.direct()), nullptr);
        const DesignCmdTest::Picture expected = direct.Snapshot();
        EXPECT_EQ(finished.Differences(expected), 0) << "something of the preview is left on screen";
        EXPECT_GT(preview.Differences(expected), 0);
    }
}
