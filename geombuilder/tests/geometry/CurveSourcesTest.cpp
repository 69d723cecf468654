// Curve, point-list, import and multi sources, checked by the geometry they output.
#include "../support/PluginTestSupport.h"

#include "geomex/VParameterNames.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepTools.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// The three-point kinds built with their defaults (three points on one line) give no arc.
TEST(CurveSources, CollinearDefaultsBuildNothing)
{
    // A fresh graph for each kind keeps the builds independent of one another.
    for (const wchar_t* key : {L"VArcSource", L"VArc3PtsSource", L"VArchSource", L"VFanSource"}) {
        VBuildManager graph;
        VBuildSource* step = graph.CreateBuilder(key);
        EXPECT_FALSE(step->Build()) << vmstring2astring(key);
        // A source that has never built successfully has no result object at all, not an empty
        // one.
        EXPECT_EQ(step->GetOutput(), nullptr);
    }
}

// One closed-curve kind with the change that makes its defaults buildable, if it needs one, and
// the area expected once it is filled.
struct ClosedCurveCase {
    const wchar_t* key;
    std::function<void(VBuildSource*)> setUp;
    // Points to the parameter's name, because each kind has its own name for the filled flag.
    const std::wstring* filled;
    double area;  // of the filled face
};

// A filled closed curve outputs exactly one face, an unfilled one exactly one closed wire.
TEST(CurveSources, FilledGivesOneFaceUnfilledOneWire)
{
    const double r = 50.0;
    // The circle and ellipse keep their default radii. The arch needs its middle point moved off
    // the line, which gives half a disc of radius 50, about 3927. Moving the fan's end point gives
    // a quarter of that disc, about 1963.5.
    const ClosedCurveCase cases[] = {
        {L"VCircleSource", [](VBuildSource*) {}, &Circle::Filled, M_PI * 100.0 * 100.0},
        {L"VEllipseSource", [](VBuildSource*) {}, &Ellipse::Filled, M_PI * 100.0 * 50.0},
        {L"VArchSource",
         [](VBuildSource* s) { Set(s, Arch::MiddlePoint, Vector3(0, 50, 0)); },
         &Arch::Filled, M_PI * r * r / 2.0},
        {L"VFanSource",
         [](VBuildSource* s) { Set(s, Fan::EndPoint, Vector3(0, 50, 0)); },
         &Fan::Filled, M_PI * r * r / 4.0},
    };
    for (const ClosedCurveCase& c : cases) {
        for (bool filled : {false, true}) {
            SCOPED_TRACE(vmstring2astring(c.key) + (filled ? " filled" : " open"));
            VBuildManager graph;
            VBuildSource* step = graph.CreateBuilder(c.key);
            // Runs before the build because the arch and the fan cannot be built from their
            // collinear defaults.
            c.setUp(step);
            Set(step, *c.filled, filled);
            ASSERT_TRUE(step->Build());
            const std::vector<TopoDS_Shape> shapes = Shapes(step);
            ASSERT_EQ(shapes.size(), 1u);
            if (filled) {
                EXPECT_EQ(shapes[0].ShapeType(), TopAbs_FACE);
                // The tolerance is relative, since the areas differ by more than ten times: the
                // circle's 31416 allows an error of about 0.03.
                EXPECT_NEAR(Area(shapes[0]), c.area, 1e-6 * c.area);
            } else {
                EXPECT_TRUE(IsClosedWire(shapes[0]));
            }
        }
    }
}

TEST(CurveSources, ArcsFollowTheirPoints)
{
    VBuildManager graph;
    VBuildSource* arc = graph.CreateBuilder(L"VArcSource");
    Set(arc, Arc::EndPoint, Vector3(0, 50, 0));  // a quarter about the origin
    VBuildSource* arc3 = graph.CreateBuilder(L"VArc3PtsSource");
    Set(arc3, Arc3Pts::MiddlePoint, Vector3(0, 50, 0));  // a half through the top
    ASSERT_TRUE(arc->Build());
    ASSERT_TRUE(arc3->Build());
    // A quarter of a circle of radius 50 is 2 pi * 50 / 4 = 25 pi, about 78.54.
    EXPECT_NEAR(Length(Shapes(arc).at(0)), M_PI * 25.0, 1e-4);
    // Half of the same circle is 50 pi, about 157.08.
    EXPECT_NEAR(Length(Shapes(arc3).at(0)), M_PI * 50.0, 1e-6);
}

TEST(CurveSources, VertexIsASphereOfRadiusTwo)
{
    VBuildManager graph;
    VBuildSource* vertex = graph.CreateBuilder(L"VVertexSource");
    ASSERT_TRUE(vertex->Build());
    const TopoDS_Shape sphere = Shapes(vertex).at(0);
    // The radius cubed is 8, so the volume is about 33.51.
    EXPECT_NEAR(Volume(sphere), 4.0 / 3.0 * M_PI * 8.0, 1e-6);
    // The default position is the origin, so the lowest corner of the bounds lies one radius below
    // it on each axis.
    ExpectNear(Bounds(sphere).min, Vector3(-2, -2, -2), 1e-6);
}

// A position restored without the veto hook (as the design-file reader restores items) is built.
TEST(CurveSources, VertexBuildsTheStoredPosition)
{
    VBuildManager graph;
    VBuildSource* vertex = graph.CreateBuilder(L"VVertexSource");
    SetItemValue(vertex->GetParameter(Vertex::Position), Vector3(10, 0, 0));
    ASSERT_TRUE(vertex->Build());
    // The centre at x = 10 less the radius of 2 gives 8. A build from a stale cached position
    // would give -2 instead.
    ExpectNear(Bounds(Shapes(vertex).at(0)).min, Vector3(8, -2, -2), 1e-6);
}

// Returns the first points of a fixed list, so count must lie between 0 and 4. The fourth point is
// raised to z = 30, which makes the four-point cases non-planar.
std::vector<Vector3> Points(int count)
{
    const Vector3 all[] = {Vector3(0, 0, 0), Vector3(100, 0, 0), Vector3(100, 100, 0), Vector3(0, 100, 30)};
    return std::vector<Vector3>(all, all + count);
}

// One row of the table: a kind, its point-list parameter, how many points it gets, and the shape
// type and edge count expected.
struct PointListCase {
    const wchar_t* key;
    const std::wstring* points;
    int count;
    TopAbs_ShapeEnum kind;  // TopAbs_SHAPE: nothing built
    int edges;
};

TEST(PointListSources, OneToFourPoints)
{
    // The polygon closes itself, so n points give n edges, and it needs at least three. The
    // polyline stays open with n - 1 edges, and two points give a bare edge instead of a wire. The
    // spline is one edge however many points it passes through.
    const PointListCase cases[] = {
        {L"VPolygonSource", &Polygon::Vertics, 1, TopAbs_SHAPE, 0},
        {L"VPolygonSource", &Polygon::Vertics, 2, TopAbs_SHAPE, 0},
        {L"VPolygonSource", &Polygon::Vertics, 3, TopAbs_WIRE, 3},
        {L"VPolygonSource", &Polygon::Vertics, 4, TopAbs_WIRE, 4},
        {L"VPolylineSource", &Polyline::Vertics, 1, TopAbs_SHAPE, 0},
        {L"VPolylineSource", &Polyline::Vertics, 2, TopAbs_EDGE, 1},
        {L"VPolylineSource", &Polyline::Vertics, 3, TopAbs_WIRE, 2},
        {L"VPolylineSource", &Polyline::Vertics, 4, TopAbs_WIRE, 3},
        {L"VSplineSource", &Spline::Vertics, 1, TopAbs_SHAPE, 0},
        {L"VSplineSource", &Spline::Vertics, 2, TopAbs_EDGE, 1},
        {L"VSplineSource", &Spline::Vertics, 3, TopAbs_EDGE, 1},
        {L"VSplineSource", &Spline::Vertics, 4, TopAbs_EDGE, 1},
    };
    for (const PointListCase& c : cases) {
        SCOPED_TRACE(vmstring2astring(c.key) + " " + std::to_string(c.count));
        VBuildManager graph;
        VBuildSource* step = graph.CreateBuilder(c.key);
        Set(step, *c.points, Points(c.count));
        // Build must report failure exactly in the rows marked as building nothing.
        EXPECT_EQ(step->Build(), c.kind != TopAbs_SHAPE);
        const std::vector<TopoDS_Shape> shapes = Shapes(step);
        if (c.kind == TopAbs_SHAPE) {
            EXPECT_TRUE(shapes.empty());
            // The remaining checks index the first shape, which does not exist in these rows.
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0].ShapeType(), c.kind);
        EXPECT_EQ(Count(shapes[0], TopAbs_EDGE), c.edges);
        // Converting one side to a string compares the text. Comparing the two pointers would
        // depend on how the literals are stored.
        if (c.key == std::wstring(L"VPolygonSource")) {
            EXPECT_TRUE(IsClosedWire(shapes[0]));
        }
        // A distance of zero shows that the curve passes through its points. This matters most for
        // the spline, which must interpolate them and not merely come near.
        for (const Vector3& p : Points(c.count))
            EXPECT_NEAR(DistanceTo(shapes[0], p), 0.0, 1e-7);
    }
}

TEST(PointListSources, FilledPolygonIsOneFace)
{
    VBuildManager graph;
    VBuildSource* polygon = graph.CreateBuilder(L"VPolygonSource");
    // A right triangle with legs of 10, so the filled area is 10 * 10 / 2 = 50.
    Set(polygon, Polygon::Vertics, std::vector<Vector3>{Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, 10, 0)});
    Set(polygon, Polygon::Filled, true);
    ASSERT_TRUE(polygon->Build());
    const TopoDS_Shape face = Shapes(polygon).at(0);
    EXPECT_EQ(face.ShapeType(), TopAbs_FACE);
    EXPECT_NEAR(Area(face), 50.0, 1e-9);
}

// An emptied list is accepted; the next build fails and the previous output stays.
TEST(PointListSources, EmptiedListKeepsThePreviousOutput)
{
    VBuildManager graph;
    VBuildSource* polyline = graph.CreateBuilder(L"VPolylineSource");
    Set(polyline, Polyline::Vertics, Points(3));
    ASSERT_TRUE(polyline->Build());
    // Kept as a pointer so that the last check can tell the same result object from a rebuilt one
    // with equal contents.
    const VBuildResult* before = polyline->GetOutput();
    Set(polyline, Polyline::Vertics, std::vector<Vector3>());
    // Shows that the empty list was really stored, so the failure below comes from the build and
    // not from a refused value.
    EXPECT_TRUE(Get<std::vector<Vector3>>(polyline, Polyline::Vertics).empty());
    EXPECT_FALSE(polyline->Build());
    EXPECT_EQ(polyline->GetOutput(), before);
}

TEST(ImportSource, ReadsTheBrepFileAndNothingWithoutOne)
{
    const std::string path = ::testing::TempDir() + "velmora_import_test.brep";
    // The box of 1 by 2 by 3 has the volume 6 that is expected after the import.
    ASSERT_TRUE(BRepTools::Write(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape(), path.c_str()));

    VBuildManager graph;
    VBuildSource* import = graph.CreateBuilder(L"VImportBrepSource");
    EXPECT_FALSE(import->Build());  // empty path
    SetParameterValue<std::wstring, VrUrlTrait>(*import, Import::FileURL, astring2wstring(path + ".missing"));
    // A path to a file that does not exist fails just as the empty path does.
    EXPECT_FALSE(import->Build());
    SetParameterValue<std::wstring, VrUrlTrait>(*import, Import::FileURL, astring2wstring(path));
    ASSERT_TRUE(import->Build());
    EXPECT_NEAR(Volume(Shapes(import).at(0)), 6.0, 1e-9);

    // A damaged file fails the build and keeps the shape read before.
    std::ofstream(path, std::ios::trunc) << "CASCADE Topology V1, (c) Matra-Datavision\nLocations 3\n1 garbage";
    import->SetModified(true);
    // The path is the same as before, so the source was marked modified by hand to have it read
    // the file again.
    EXPECT_FALSE(import->Build());
    EXPECT_NEAR(Volume(Shapes(import).at(0)), 6.0, 1e-9);
    // The file lies in the shared temporary directory, so the test removes it itself.
    std::remove(path.c_str());
}

TEST(MultiSource, ListsItsInputsWithoutOwningThem)
{
    VBuildManager graph;
    std::vector<VBuildSource*> grips;
    // The grips stand 10 apart along x, which lets the checks below tell them apart and confirm
    // their order.
    for (double x : {0.0, 10.0, 20.0}) {
        grips.push_back(graph.CreateBuilder(L"VSphereSource"));
        Set(grips.back(), Sphere::Center, Vector3(x, 0, 0));
    }
    VBuildSource* multi = graph.CreateBuilder(L"VMultiSource");
    for (VBuildSource* grip : grips)
        multi->AddInput(grip);
    // The multi source reports no input ids even though three inputs were just added.
    EXPECT_EQ(multi->GetInputIds(), L"");

    ASSERT_TRUE(graph.Build());
    std::vector<TopoDS_Shape> shapes = Shapes(&graph);
    // Four sources are in the graph but three shapes come out, so no sphere is listed twice.
    ASSERT_EQ(shapes.size(), 3u);
    // The lowest x values are -2, 8 and 18: each centre less the grip radius of 2.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Bounds(shapes[i]).min.x, 10.0 * i - 2.0, 1e-6);

    // A grip that follows its entity's point rebuilds, and the list shows its new sphere.
    std::unique_ptr<VrParameterItem> point(new VrParameterItem(L"Point", new VrVector3Value(Vector3(10, 0, 0)), VrParamDef()));
    // The point starts at the grip's own centre, so binding alone does not move the sphere. The
    // test keeps ownership of the point through its unique pointer.
    grips[1]->BindParameter(Sphere::Center, point.get());
    SetItemValue(point.get(), Vector3(10, 50, 0));
    // Nothing was set on the grip itself. The change reached the graph through the bound point.
    EXPECT_TRUE(graph.IsModified());
    ASSERT_TRUE(graph.Build());
    shapes = Shapes(&graph);
    ASSERT_EQ(shapes.size(), 3u);
    // The moved centre at y = 50 less the radius of 2.
    EXPECT_NEAR(Bounds(shapes[1]).min.y, 48.0, 1e-6);
    // This compares pointers: the graph's second shape is the very object the grip holds, so the
    // multi source passes shapes on without copying them.
    EXPECT_EQ(grips[1]->GetOutput()->GetTopoShapes().front(), *std::next(graph.GetOutput()->begin()));
}

TEST(MultiSource, WithoutInputsBuildsNothing)
{
    VBuildManager graph;
    VBuildSource* multi = graph.CreateBuilder(L"VMultiSource");
    EXPECT_FALSE(multi->Build());
    // The failed first build leaves no output object behind.
    EXPECT_EQ(multi->GetOutput(), nullptr);
}

}  // namespace
