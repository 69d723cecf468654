// Booleans, fillets and chamfers checked by volume, and the faulty results the kernel calls done.
#include "OpsTestUtil.h"

#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace Ostrel;
using namespace OpsTest;

namespace {

Node box(const Vector3& corner, const Vector3& size)
{
    return Node(VBrepTools3d::MakeBox(corner, Vector3::UNIT_Z, size));
}

// How far the face of `result` in the plane of `face` stays from `point`; -1 when there is none.
double distanceInPlaneOf(const TopoDS_Shape& result, const TopoDS_Shape& face, const gp_Pnt& point)
{
    const gp_Pln plane = BRepAdaptor_Surface(TopoDS::Face(face)).Plane();
    const TopoDS_Vertex at = BRepBuilderAPI_MakeVertex(point);
    for (TopExp_Explorer e(result, TopAbs_FACE); e.More(); e.Next()) {
        const BRepAdaptor_Surface surface(TopoDS::Face(e.Current()));
        if (surface.GetType() != GeomAbs_Plane)
            continue;
        const gp_Pln candidate = surface.Plane();
        if (candidate.Axis().IsParallel(plane.Axis(), 1e-9) && plane.Distance(candidate.Location()) < 1e-9)
            return BRepExtrema_DistShapeShape(at, e.Current()).Value();
    }
    return -1.0;
}

}  // namespace

TEST(Boolean, VolumesOfFuseCommonAndCut)
{
    Node a = box(Vector3::ZERO, Vector3(10, 10, 10));
    Node b = box(Vector3(5, 0, 0), Vector3(10, 10, 10));
    const struct {
        VBooleanOp op;
        double volume;
    } cases[] = {{BOOLEAN_FUSE, 1500}, {BOOLEAN_COMMON, 500}, {BOOLEAN_CUT, 500}};
    for (const auto& c : cases) {
        Node result(VBrepTools::Boolean(a.get(), b.get(), c.op));
        ASSERT_TRUE(result) << c.op;
        EXPECT_NEAR(Volume(*result), c.volume, 1e-6) << c.op;
        EXPECT_TRUE(IsValid(*result));
    }
    // The inputs are left as they were.
    EXPECT_NEAR(Volume(*a), 1000, 1e-9);
}

// Several arguments and tools in one operation, overlapping within a list: two boxes covering
// [0,3]x[0,2]x[0,2] against a slab [0,3]x[0,2]x[1,3]. The fuse makes one body; the common and the cut
// keep the two boxes' overlap as a solid of its own.
TEST(Boolean, ListsOfArgumentsAndTools)
{
    Node left = box(Vector3::ZERO, Vector3(2, 2, 2));
    Node right = box(Vector3(1, 0, 0), Vector3(2, 2, 2));
    Node slab = box(Vector3(0, 0, 1), Vector3(3, 2, 2));
    const std::list<VTopoShape*> arguments{left.get(), right.get()};
    const std::list<VTopoShape*> tools{slab.get()};
    const struct {
        VBooleanOp op;
        double volume;
        int solids;
    } cases[] = {{BOOLEAN_FUSE, 18, 1}, {BOOLEAN_COMMON, 6, 3}, {BOOLEAN_CUT, 6, 3}};
    for (const auto& c : cases) {
        Node result(VBrepTools::Boolean(arguments, tools, c.op));
        ASSERT_TRUE(result) << c.op;
        EXPECT_NEAR(Volume(*result), c.volume, 1e-9) << c.op;
        EXPECT_EQ(Count(result->GetShape(), TopAbs_SOLID), c.solids) << c.op;
        EXPECT_TRUE(IsValid(*result)) << c.op;
    }
    EXPECT_EQ(VBrepTools::Boolean({}, tools, BOOLEAN_FUSE), nullptr);
    EXPECT_EQ(VBrepTools::Boolean(arguments, {}, BOOLEAN_CUT), nullptr);
    EXPECT_EQ(VBrepTools::Boolean(arguments, {slab.get(), nullptr}, BOOLEAN_CUT), nullptr);
    EXPECT_EQ(VBrepTools::Boolean(arguments, tools, static_cast<VBooleanOp>(3)), nullptr);
}

TEST(Boolean, ResultWithNothingInItIsNull)
{
    Node a = box(Vector3::ZERO, Vector3(1, 1, 1));
    Node b = box(Vector3(5, 5, 5), Vector3(1, 1, 1));
    EXPECT_EQ(VBrepTools::Boolean(a.get(), b.get(), BOOLEAN_COMMON), nullptr);
    EXPECT_EQ(VBrepTools::Boolean(a.get(), a.get(), BOOLEAN_CUT), nullptr);
}

TEST(Fillet, RoundsEveryEdgeAndRefusesTheFaultyResultOfATooLargeRadius)
{
    Node plate = box(Vector3::ZERO, Vector3(100, 60, 40));
    Node rounded(VBrepTools::Fillet(plate.get(), 5));
    ASSERT_TRUE(rounded);
    EXPECT_LT(Volume(*rounded), 100 * 60 * 40);
    EXPECT_GT(Volume(*rounded), 100 * 60 * 40 - 12 * 100 * 25);
    EXPECT_TRUE(IsValid(*rounded));
    // The kernel reports this one as done, but the shape is faulty and larger than the box.
    EXPECT_EQ(VBrepTools::Fillet(plate.get(), 20.1), nullptr);
}

// The check shares the kernel's thread pool: several threads checking at once, each with its own
// box, still get every sound result and refuse every faulty one.
TEST(Fillet, ResultsCheckedFromSeveralThreadsAtOnce)
{
    constexpr int kThreads = 4;
    std::vector<Node> plates;
    for (int i = 0; i < kThreads; ++i)
        plates.push_back(box(Vector3::ZERO, Vector3(100, 60, 40)));
    std::vector<int> sound(kThreads, 0), refused(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 3; ++round) {
                Node rounded(VBrepTools::Fillet(plates[i].get(), 5));
                sound[i] += rounded != nullptr;
                Node faulty(VBrepTools::Fillet(plates[i].get(), 20.1));
                refused[i] += faulty == nullptr;
            }
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_EQ(sound[i], 3) << i;
        EXPECT_EQ(refused[i], 3) << i;
    }
}

TEST(Chamfer, CutsEveryEdgeByTheTwoDistances)
{
    Node cube = box(Vector3::ZERO, Vector3(10, 10, 10));
    Node equal(VBrepTools::Chamfer(cube.get(), 1, 1));
    ASSERT_TRUE(equal);
    // Twelve edge prisms of 1 x 1 / 2 x 10; at each corner three of them overlap pairwise by 1/3 and
    // all together by 1/3.
    EXPECT_NEAR(Volume(*equal), 1000 - 12 * 0.5 * 10 + 8 * (3 * (1.0 / 3.0) - 1.0 / 3.0), 1e-6);
    EXPECT_EQ(Count(equal->GetShape(), TopAbs_FACE), 6 + 12 + 8);

    Node unequal(VBrepTools::Chamfer(cube.get(), 1, 2));
    ASSERT_TRUE(unequal);
    EXPECT_TRUE(IsValid(*unequal));
    // Each edge loses a triangle of 1 x 2 / 2 instead of 1 x 1 / 2, less the overlaps at the corners.
    EXPECT_GT(Volume(*unequal), 1000 - 12 * 1.0 * 10);
    EXPECT_LT(Volume(*unequal), 1000 - 12 * 1.0 * 10 + 8 * 3 * 1.0);
    double x0, y0, z0, x1, y1, z1;
    Box(*unequal).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x1 - x0, 10, 1e-6);

    // Every edge: the first face around it is cut back by d1 = 1, the other by d2 = 2.
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndAncestors(cube->GetShape(), TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    ASSERT_EQ(edgeFaces.Extent(), 12);
    for (int i = 1; i <= edgeFaces.Extent(); ++i) {
        const TopTools_ListOfShape& faces = edgeFaces.FindFromIndex(i);
        ASSERT_EQ(faces.Extent(), 2);
        const BRepAdaptor_Curve edge(TopoDS::Edge(edgeFaces.FindKey(i)));
        const gp_Pnt middle = edge.Value(0.5 * (edge.FirstParameter() + edge.LastParameter()));
        EXPECT_NEAR(distanceInPlaneOf(unequal->GetShape(), faces.First(), middle), 1.0, 1e-6) << i;
        EXPECT_NEAR(distanceInPlaneOf(unequal->GetShape(), faces.Last(), middle), 2.0, 1e-6) << i;
    }
}

TEST(SurfaceSection, PlaneThroughABoxGivesAClosedWire)
{
    Node cube = box(Vector3::ZERO, Vector3(10, 10, 10));
    Vector3 corners[] = {Vector3(-5, -5, 4), Vector3(15, -5, 4), Vector3(15, 15, 4), Vector3(-5, 15, 4)};
    Node outline(VBrepTools::MakePolygon(corners, 4));
    Node plane(VBrepTools::MakeFace(outline.get()));
    Node section(VBrepTools::SurfaceSection(cube.get(), plane.get()));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->GetShapeType(), TOPO_WIRE);
    EXPECT_EQ(Count(section->GetShape(), TopAbs_EDGE), 4);
    EXPECT_TRUE(BRep_Tool::IsClosed(section->GetShape()));
}
