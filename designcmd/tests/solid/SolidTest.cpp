// The solid editors driven as a user would through the loaded plug-in: the clicks of each, the entity
// and the kernel's figures it ends with, the clicks that would make a solid with no extent, the
// preview while the mouse moves, and what an abort leaves.
#include "designcmd/tests/harness/DesignCmdHarness.h"

#include "data/VrEntityFactory.h"
#include "designdata/VmViewContext3d.h"
#include "mvc/VmCommandIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Ostrel;
using DesignCmdTest::Session;
using VMath::Vector3;

namespace {

const double pi = M_PI;
const Vector3 X = Vector3::UNIT_X, Y = Vector3::UNIT_Y, Z = Vector3::UNIT_Z;

void ExpectNear(const Vector3& actual, const Vector3& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct Plane {
    Vector3 origin, xAxis, yAxis;
};
const Plane XY{{0, 0, 0}, X, Y};

// Moves to each point, then clicks it, as a hand would.
void MoveAndClick(Session& session, const std::vector<Vector3>& points)
{
    for (const Vector3& p : points) {
        session.Move(p);
        session.Click(p);
    }
}

}  // namespace

TEST(SolidEditors, EachClickSequenceMakesItsSolid)
{
    struct Case {
        const char* name;
        const wchar_t* command;
        Plane plane;
        std::vector<Vector3> clicks;
        std::wstring builder;
        double volume;
        int faces;
        Vector3 lowest, highest;
        std::map<std::wstring, double> parameters;
    };
    const Case cases[] = {
        // Dragged towards smaller x and y: the box starts at the smaller corner, its sides absolute.
        {"box dragged back to the origin", VmCommandIds::Box, XY, {{10, 10, 0}, {0, 0, 0}, {3, 4, 0}},
         L"VrBoxEntityBuilder", 500.0, 6, {0, 0, 0}, {10, 10, 5}, {}},
        {"box dragged forward", VmCommandIds::Box, XY, {{-3, -2, 0}, {5, 4, 0}, {5, 7, 0}}, L"VrBoxEntityBuilder",
         8.0 * 6.0 * 3.0, 6, {-3, -2, 0}, {5, 4, 3}, {}},
        // The base lies at the first corner's z and the height runs along the plane's normal.
        {"box on a raised plane", VmCommandIds::Box, {{0, 0, 20}, X, Y}, {{2, 6, 20}, {6, 1, 20}, {6, 3, 20}},
         L"VrBoxEntityBuilder", 4.0 * 5.0 * 2.0, 6, {2, 1, 20}, {6, 6, 22}, {}},
        // Always pointed: the top radius is 0, two faces and the apex above the centre.
        {"cone", VmCommandIds::Cone, XY, {{0, 0, 0}, {0, 4, 0}, {3, 4, 0}}, L"VrConeEntityBuilder",
         pi * 16.0 * 3.0 / 3.0, 2, {-4, -4, 0}, {4, 4, 3},
         {{L"Cone_Radius", 4.0}, {L"Cone_Height", 3.0}, {L"Cone_RadiusTop", 0.0}}},
        {"cylinder", VmCommandIds::Cylinder, XY, {{1, 1, 0}, {3, 1, 0}, {3, 6, 0}}, L"VrCylinderEntityBuilder",
         pi * 4.0 * 5.0, 3, {-1, -1, 0}, {3, 3, 5}, {{L"Cylinder_Radius", 2.0}, {L"Cylinder_Height", 5.0}}},
        {"sphere", VmCommandIds::Sphere, XY, {{2, 2, 0}, {2, 5, 0}}, L"VrSphereEntityBuilder", 4.0 / 3.0 * pi * 27.0,
         1, {-1, -1, -3}, {5, 5, 3}, {{L"Sphere_Radius", 3.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        ASSERT_TRUE(session.Ready());
        session.SetWorkplane(c.plane.origin, c.plane.xAxis, c.plane.yAxis);
        ASSERT_TRUE(session.Run(c.command));
        ASSERT_TRUE(session.EditorRunning());
        MoveAndClick(session, c.clicks);

        EXPECT_FALSE(session.EditorRunning()) << "the last click finishes";
        EXPECT_TRUE(session.Preview().Empty()) << "no marker, line or dimension over the new solid";
        EXPECT_TRUE(session.Messages().empty());
        ASSERT_EQ(session.View().policies.empty(), false);
        EXPECT_EQ(session.View().policies.back(), 33u) << "drawn with the new entity and the panes refreshed";
        const auto entities = session.Entities();
        ASSERT_EQ(entities.size(), 1u);
        const auto& entity = entities[0];
        EXPECT_EQ(entity.builder, c.builder);
        EXPECT_NEAR(entity.figures.volume, c.volume, 1e-6 * c.volume);
        EXPECT_EQ(entity.figures.solids, 1);
        EXPECT_EQ(entity.figures.faces, c.faces);
        ExpectNear(entity.figures.lowest, c.lowest, 1e-6);
        ExpectNear(entity.figures.highest, c.highest, 1e-6);
        for (const auto& [id, value] : c.parameters)
            EXPECT_NEAR(entity.Number(id), value, 1e-9) << std::string(id.begin(), id.end());
    }
}

// A click that would make a solid with no extent does not advance the editor; the editor still runs
// and the next good click goes on from where it was.
TEST(SolidEditors, DegenerateClicksAreRefusedAndTheEditorGoesOn)
{
    struct Case {
        const char* name;
        const wchar_t* command;
        Plane plane;
        std::vector<Vector3> before;
        Vector3 refused;
        std::vector<Vector3> after;
    };
    const Plane XZ{{0, 0, 0}, X, Z};
    const Case cases[] = {
        {"box corner on the first corner", VmCommandIds::Box, XY, {{4, 4, 0}}, {4, 4, 0}, {{6, 7, 0}, {6, 9, 0}}},
        {"box corner level in x", VmCommandIds::Box, XY, {{4, 4, 0}}, {4, 9, 0}, {{6, 7, 0}, {6, 9, 0}}},
        {"box corner level in y", VmCommandIds::Box, XY, {{4, 4, 0}}, {9, 4, 0}, {{6, 7, 0}, {6, 9, 0}}},
        {"box height point on the second corner", VmCommandIds::Box, XY, {{4, 4, 0}, {6, 7, 0}}, {6, 7, 0},
         {{6, 9, 0}}},
        // Every point of the XZ plane has one y: the base spanned in x and y would be flat.
        {"box on the XZ plane", VmCommandIds::Box, XZ, {{4, 0, 4}}, {9, 0, 7}, {}},
        {"cone rim on the centre", VmCommandIds::Cone, XY, {{1, 1, 0}}, {1, 1, 0}, {{3, 1, 0}, {3, 4, 0}}},
        {"cone height point on the rim", VmCommandIds::Cone, XY, {{1, 1, 0}, {3, 1, 0}}, {3, 1, 0}, {{3, 4, 0}}},
        {"cylinder rim on the centre", VmCommandIds::Cylinder, XY, {{1, 1, 0}}, {1, 1, 0}, {{3, 1, 0}, {3, 4, 0}}},
        {"cylinder height point on the rim", VmCommandIds::Cylinder, XY, {{1, 1, 0}, {3, 1, 0}}, {3, 1, 0},
         {{3, 4, 0}}},
        {"sphere rim on the centre", VmCommandIds::Sphere, XY, {{1, 1, 0}}, {1, 1, 0}, {{1, 3, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session;
        ASSERT_TRUE(session.Ready());
        session.SetWorkplane(c.plane.origin, c.plane.xAxis, c.plane.yAxis);
        ASSERT_TRUE(session.Run(c.command));
        MoveAndClick(session, c.before);
        session.Move(c.refused);
        EXPECT_EQ(session.Click(c.refused), VmResultHandled);
        EXPECT_TRUE(session.EditorRunning()) << "the refused click ends nothing";
        EXPECT_EQ(session.EntityCount(), 0);
        if (c.after.empty()) {
            session.Abort();
            continue;
        }
        MoveAndClick(session, c.after);
        EXPECT_FALSE(session.EditorRunning());
        EXPECT_EQ(session.EntityCount(), 1) << "the good clicks finish from where the editor stood";
        EXPECT_TRUE(session.Messages().empty());
    }
}

// Escape, an abort by another command, and a right click: nothing is created, and an abort takes the
// preview away and redraws.
TEST(SolidEditors, AbortCreatesNothingAndClearsThePreview)
{
    struct Case {
        const wchar_t* command;
        std::vector<Vector3> clicks;
        Vector3 cursor;
    };
    const Case cases[] = {{VmCommandIds::Box, {{0, 0, 0}, {5, 5, 0}}, {5, 8, 0}},
                          {VmCommandIds::Cone, {{0, 0, 0}, {5, 0, 0}}, {5, 8, 0}},
                          {VmCommandIds::Cylinder, {{0, 0, 0}, {5, 0, 0}}, {5, 8, 0}},
                          {VmCommandIds::Sphere, {{0, 0, 0}}, {5, 0, 0}}};
    for (const Case& c : cases) {
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.command, c.command + wcslen(c.command)) + (escape ? " escape" : " abort"));
            Session session;
            ASSERT_TRUE(session.Ready());
            ASSERT_TRUE(session.Run(c.command));
            MoveAndClick(session, c.clicks);
            session.Move(c.cursor);
            EXPECT_FALSE(session.Preview().Empty());
            EXPECT_EQ(session.RightClick(c.cursor), VmResultHandled);
            EXPECT_TRUE(session.EditorRunning()) << "the right button does nothing";

            session.View().policies.clear();
            if (escape)
                session.KeyDown(VmKeyCode::Escape);
            else
                session.Abort();
            EXPECT_FALSE(session.EditorRunning());
            EXPECT_TRUE(session.Preview().Empty());
            EXPECT_EQ(session.View().policies, std::vector<unsigned>{4u}) << "redrawn without the preview";
            EXPECT_EQ(session.EntityCount(), 0);
        }
    }
}

// What each step shows while the mouse moves: markers, the outline in one topology node, and length
// dimensions that read the distance they span.
TEST(SolidEditors, PreviewFollowsTheMouse)
{
    struct Step {
        const char* name;
        std::vector<Vector3> clicks;  // before the move
        Vector3 cursor;
        std::size_t markers;
        std::size_t shapes;
        double length;  // of the edges in the topology node, curves and solids alike
        double volume;
        std::vector<std::wstring> dimensions;
    };
    struct Case {
        const wchar_t* command;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {VmCommandIds::Box,
         {{"first corner", {}, {2, 3, 0}, 1, 0, 0.0, 0.0, {}},
          // The diagonal and the four sides; the dimension runs from the second corner to the first.
          {"second corner", {{2, 3, 0}}, {6, 6, 0}, 2, 1, 5.0 + 2 * 4.0 + 2 * 3.0, 0.0, {L"5"}},
          {"corners a unit apart", {{2, 3, 0}}, {3, 3, 0}, 2, 1, 1.0, 0.0, {}},
          {"height", {{2, 3, 0}, {6, 6, 0}}, {6, 8, 0}, 0, 1, 4 * (4.0 + 3.0 + 2.0) + 2.0, 24.0, {L"2"}}}},
        {VmCommandIds::Cone,
         {{"centre", {}, {1, 1, 0}, 1, 0, 0.0, 0.0, {}},
          {"rim", {{1, 1, 0}}, {4, 1, 0}, 2, 1, 3.0 + 2 * pi * 3.0, 0.0, {L"3"}},
          // The pointed cone (its base circle and seam, 2 pi r + slant) and the height line.
          {"height", {{1, 1, 0}, {4, 1, 0}}, {4, 5, 0}, 0, 1, 2 * pi * 3.0 + 5.0 + 4.0, pi * 9.0 * 4.0 / 3.0,
           {L"4"}}}},
        {VmCommandIds::Sphere,
         {{"centre", {}, {1, 1, 0}, 1, 0, 0.0, 0.0, {}},
          {"rim", {{1, 1, 0}}, {1, 3, 0}, 2, 1, 2.0 + 2 * pi * 2.0, 0.0, {L"2"}}}},
    };
    for (const Case& c : cases) {
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.name);
            Session session;
            ASSERT_TRUE(session.Ready());
            ASSERT_TRUE(session.Run(c.command));
            MoveAndClick(session, step.clicks);
            session.View().policies.clear();
            session.Move(step.cursor);
            EXPECT_EQ(session.View().policies, std::vector<unsigned>{4u});
            const auto preview = session.Preview();
            EXPECT_EQ(preview.markers.size(), step.markers);
            ASSERT_EQ(preview.shapes.size(), step.shapes) << "one topology node a move";
            EXPECT_TRUE(preview.others.empty());
            const auto figures = preview.ShapeFigures();
            EXPECT_NEAR(figures.length, step.length, 1e-6);
            EXPECT_NEAR(figures.volume, step.volume, 1e-6);
            std::vector<std::wstring> dimensions;
            for (const auto& d : preview.dimensions)
                dimensions.push_back(d.value);
            EXPECT_EQ(dimensions, step.dimensions);
        }
    }
}

// What a person sees: after the last click the view shows the box alone, pixel for pixel as a box
// made directly, while the height step showed the preview over the design.
TEST(SolidEditors, TheFinishedBoxLooksLikeABoxMadeDirectly)
{
    Session drawn;
    ASSERT_TRUE(drawn.Ready());
    ASSERT_TRUE(drawn.Run(VmCommandIds::Box));
    MoveAndClick(drawn, {{-40, -30, 0}, {40, 30, 0}});
    drawn.Move({40, 60, 0});
    const DesignCmdTest::Picture preview = drawn.Snapshot("designcmd-box-height-preview");
    drawn.Click({40, 60, 0});
    ASSERT_EQ(drawn.EntityCount(), 1);
    const DesignCmdTest::Picture finished = drawn.Snapshot("designcmd-box-finished");

    Session direct;
    ASSERT_TRUE(direct.Ready());
    ASSERT_NE(direct.Context().AddEntity(VrEntityFactory::MakeBox({-40, -30, 0}, Z, {80, 60, 30})), nullptr);
    const DesignCmdTest::Picture expected = direct.Snapshot();

    EXPECT_EQ(finished.Differences(expected), 0) << "nothing of the preview is left on screen";
    EXPECT_GT(preview.Differences(expected), 0);
}

// A view that sees the working plane edge-on gives events no point on it: such clicks and moves place
// nothing (not the origin), and the clicks after them count from where the editor stood.
TEST(SolidEditors, EventsWithoutAPointOnThePlanePlaceNothing)
{
    Session session;
    ASSERT_TRUE(session.Ready());
    ASSERT_TRUE(session.Run(VmCommandIds::Cylinder));
    session.Move({3, 4, 0});

    // The plane turned to XZ while the view still looks down z.
    VDrawPlane plane = session.Workplane();
    plane.SetYAxis(Z);
    plane.SetPlane(VMath::Plane(-Y, Vector3(0, 0, 0)));
    session.Context().SetWorkplane(plane);
    const VMath::Vector2 pixel = session.ScreenPoint({60, 60, 0});
    session.MoveAt(pixel.x, pixel.y);
    session.DownAt(pixel.x, pixel.y);
    session.UpAt(pixel.x, pixel.y);
    EXPECT_TRUE(session.EditorRunning());
    ASSERT_EQ(session.Preview().markers.size(), 1u) << "the preview stays as it was";
    ExpectNear(session.Preview().markers[0], {3, 4, 0});

    session.AimAtWorkplane();
    MoveAndClick(session, {{3, 0, 5}, {5, 0, 5}, {5, 0, 9}});
    const auto entities = session.Entities();
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_NEAR(entities[0].Number(L"Cylinder_Radius"), 2.0, 1e-9);
    EXPECT_NEAR(entities[0].Number(L"Cylinder_Height"), 4.0, 1e-9);
    ExpectNear(entities[0].figures.lowest, {1, -4, 3}, 1e-6);
}
