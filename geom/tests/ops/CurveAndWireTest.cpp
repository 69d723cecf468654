// Arcs, polylines, polygons, splines, wires and the shell, solid and compound makers.
#include "OpsTestUtil.h"

#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VCurveTools.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>

#include <gtest/gtest.h>

using namespace Ostrel;
using namespace OpsTest;

namespace {

// Builds edges, wires, shells, solids and compounds with the VBrepTools makers and checks them
// mostly through Open CASCADE queries on the resulting shapes. Results are held in Nodes, and the
// lists passed to the wire, shell and compound makers carry raw pointers taken from them, so the
// Nodes must stay in scope while a list is in use. The helpers ahead of the tests compare an
// edge's end points with expected ones, either in parameter order or in both orders.
gp_Pnt point(const Vector3& v) { return gp_Pnt(v.x, v.y, v.z); }

// Takes the ends in parameter order, so a curve running from end to start fails even though it
// joins the same two points.
void expectEnds(const VTopoShape& edge, const Vector3& start, const Vector3& end, double tolerance)
{
    BRepAdaptor_Curve curve(TopoDS::Edge(edge.GetShape()));
    EXPECT_LT(curve.Value(curve.FirstParameter()).Distance(point(start)), tolerance);
    EXPECT_LT(curve.Value(curve.LastParameter()).Distance(point(end)), tolerance);
}

// The edge's ends are the two points, in either order.
void expectEndpoints(const VTopoShape& edge, const Vector3& a, const Vector3& b, double tolerance)
{
    BRepAdaptor_Curve curve(TopoDS::Edge(edge.GetShape()));
    const gp_Pnt first = curve.Value(curve.FirstParameter()), last = curve.Value(curve.LastParameter());
    // Each pairing is judged by its worse end, and the better pairing decides. An edge running
    // from b to a gives direct = |ab| and reversed = 0, so it passes; one with both ends at a
    // gives |ab| twice and fails.
    const double direct = std::max(first.Distance(point(a)), last.Distance(point(b)));
    const double reversed = std::max(first.Distance(point(b)), last.Distance(point(a)));
    EXPECT_LT(std::min(direct, reversed), tolerance);
}

}  // namespace

TEST(Arc, EndsWhereAskedEvenForLargeRadii)
{
    // With the radius rounded to a float the circle misses the end points by about 0.004 here.
    const Vector3 centre(1000, -2000, 5);
    // Start and end lie on +X and +Y from the centre at the same distance, so the expected radius
    // is known beforehand: 123456.789.
    const Vector3 start = centre + Vector3(123456.789, 0, 0);
    const Vector3 end = centre + Vector3(0, 123456.789, 0);
    Node arc(VBrepTools::MakeArc(start, end, centre));
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->GetShapeType(), TOPO_EDGE);
    expectEndpoints(*arc, start, end, 1e-6);
    BRepAdaptor_Curve curve(TopoDS::Edge(arc->GetShape()));
    // Circle() throws unless the edge lies on a circle, so this checks the kind of curve as well
    // as its radius.
    EXPECT_NEAR(curve.Circle().Radius(), 123456.789, 1e-9);

    // The arc closed by its two radii joins into one closed wire.
    Node r1(VBrepTools::MakeLine(centre, start));
    Node r2(VBrepTools::MakeLine(end, centre));
    // Listed in the order they are walked: centre to start, along the arc, end back to centre. The
    // edges are built separately and meet only by position, so an arc that missed its end points
    // could leave the wire open.
    std::list<VTopoShape*> fan{r1.get(), arc.get(), r2.get()};
    Node wire(VBrepTools::MakeWire(fan));
    ASSERT_TRUE(wire);
    EXPECT_EQ(Count(wire->GetShape(), TopAbs_EDGE), 3);
    EXPECT_TRUE(BRep_Tool::IsClosed(wire->GetShape()));
}

TEST(Arc, ThreePointArcPassesThroughItsMiddle)
{
    // The point to pass through comes last, after the two ends.
    Node arc(VBrepTools::MakeArc3Pts(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0)));
    ASSERT_TRUE(arc);
    expectEnds(*arc, Vector3(1, 0, 0), Vector3(-1, 0, 0), 1e-9);
    BRepAdaptor_Curve curve(TopoDS::Edge(arc->GetShape()));
    // A circle's parameter is its angle, so halfway along this half turn is the top of the circle,
    // (0, 1, 0).
    EXPECT_NEAR(curve.Value(0.5 * (curve.FirstParameter() + curve.LastParameter())).Y(), 1.0, 1e-9);
}

TEST(Polyline, OpenAndClosedWires)
{
    Vector3 points[] = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    Node open(VBrepTools::MakePolyline(points, 3));
    ASSERT_TRUE(open);
    EXPECT_EQ(Count(open->GetShape(), TopAbs_EDGE), 2);
    // The same three points give one edge more than the polyline: the closing edge from (0, 1, 0)
    // back to the origin, without the first point being repeated.
    Node closed(VBrepTools::MakePolygon(points, 3));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->GetShapeType(), TOPO_WIRE);
    EXPECT_EQ(Count(closed->GetShape(), TopAbs_EDGE), 3);
    EXPECT_TRUE(BRep_Tool::IsClosed(closed->GetShape()));
}

TEST(Spline, SegmentsCountAndEnds)
{
    const std::vector<Vector3> points{Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(2, 0, 1)};
    std::vector<Vector3> out;
    // The second argument counts segments, so the output has one point more: 4 segments give 5
    // points.
    ASSERT_TRUE(VCurveTools::SplineToSegments(points, 4, out));
    ASSERT_EQ(out.size(), 5u);
    EXPECT_NEAR(out.front().distance(points.front()), 0.0, 1e-12);
    EXPECT_NEAR(out.back().distance(points.back()), 0.0, 1e-12);
    // The vector still holds the 5 earlier points; a size of exactly 101 shows that they are
    // replaced and not added to.
    ASSERT_TRUE(VCurveTools::SplineToSegments(points, 100, out));
    EXPECT_EQ(out.size(), 101u);

    Vector3 array[] = {points[0], points[1], points[2]};
    Node spline(VBrepTools::MakeSpline(array, 3));
    ASSERT_TRUE(spline);
    expectEnds(*spline, points.front(), points.back(), 1e-9);
}

TEST(Wire, RaisesSmallTolerancesAndKeepsLargeOnes)
{
    BRep_Builder builder;
    Node tight(VBrepTools::MakeLine(Vector3(0, 0, 0), Vector3(1, 0, 0)));
    Node loose(VBrepTools::MakeLine(Vector3(1, 0, 0), Vector3(1, 1, 0)));
    // A TopoDS_Edge is a light handle to shared data, so tolerances set through it also apply to
    // the edge held by loose.
    const TopoDS_Edge looseEdge = TopoDS::Edge(loose->GetShape());
    // Updating the edge leaves its vertices alone, so both are raised separately; a vertex
    // tolerance should not be below that of its edge.
    builder.UpdateEdge(looseEdge, 1e-3);
    builder.UpdateVertex(TopExp::FirstVertex(looseEdge), 1e-3);
    builder.UpdateVertex(TopExp::LastVertex(looseEdge), 1e-3);

    std::list<VTopoShape*> edges{tight.get(), loose.get()};
    Node wire(VBrepTools::MakeWire(edges));
    ASSERT_TRUE(wire);
    EXPECT_EQ(Count(wire->GetShape(), TopAbs_EDGE), 2);
    // MakeWire changes its input edges in place: the raised value is read here from the original
    // edge, not from the wire.
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(TopoDS::Edge(tight->GetShape())), 1e-5);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(looseEdge), 1e-3);
    EXPECT_DOUBLE_EQ(BRep_Tool::Tolerance(TopExp::LastVertex(looseEdge)), 1e-3);
}

TEST(Wire, DisconnectedEdgesGiveNull)
{
    Node a(VBrepTools::MakeLine(Vector3(0, 0, 0), Vector3(1, 0, 0)));
    Node b(VBrepTools::MakeLine(Vector3(5, 0, 0), Vector3(6, 0, 0)));
    std::list<VTopoShape*> edges{a.get(), b.get()};
    // The gap from x = 1 to x = 5 is far beyond any tolerance, and the failure is reported as a
    // null result, not as a partial wire.
    EXPECT_EQ(VBrepTools::MakeWire(edges), nullptr);
}

TEST(Assembly, ShellSolidAndCompoundMakers)
{
    Node box(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 2, 3)));
    Node solid(VBrepTools::MakeSolid({box.get()}));
    ASSERT_TRUE(solid);
    EXPECT_EQ(solid->GetShapeType(), TOPO_SOLID);
    // IsSame compares the underlying shape and its location, so this proves a new solid was built
    // and the box was not simply handed back.
    EXPECT_FALSE(solid->GetShape().IsSame(box->GetShape()));
    EXPECT_NEAR(Volume(*solid), 6, 1e-9);

    std::list<VTopoShape*> faces;
    // Keeps the converted faces alive while the list holds raw pointers to them, so it must last
    // until MakeShell returns.
    std::vector<Node> owned;
    for (TopExp_Explorer e(box->GetShape(), TopAbs_FACE); e.More(); e.Next()) {
        owned.emplace_back(VBrepTools::Convert(e.Current()));
        faces.push_back(owned.back().get());
    }
    faces.push_back(box.get());  // not a face: skipped
    Node shell(VBrepTools::MakeShell(faces));
    ASSERT_TRUE(shell);
    EXPECT_EQ(shell->GetShapeType(), TOPO_SHELL);
    EXPECT_EQ(Count(shell->GetShape(), TopAbs_FACE), 6);
    // An empty list is not a failure: it gives a shell without faces, where unconnected edges make
    // MakeWire return null.
    Node emptyShell(VBrepTools::MakeShell({}));
    ASSERT_TRUE(emptyShell);
    EXPECT_EQ(Count(emptyShell->GetShape(), TopAbs_FACE), 0);

    // The null entry is passed over, leaving the two solids counted below.
    Node compound(VBrepTools::MakeCompound({box.get(), nullptr, solid.get()}));
    ASSERT_TRUE(compound);
    EXPECT_EQ(compound->GetShapeType(), TOPO_COMPOUND);
    EXPECT_EQ(Count(compound->GetShape(), TopAbs_SOLID), 2);
    Node empty(VBrepTools::MakeCompound({}));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetShapeType(), TOPO_COMPOUND);
}

TEST(Conics, CircleAndEllipseAreClosedOneEdgeWiresInTheirPlane)
{
    // The normal has length 5 on purpose or not, the size is unaffected: the disc's area below is
    // still pi * 2 * 2.
    Node circle(VBrepTools::MakeCircle(Vector3(1, 2, 3), 2, Vector3(0, 0, 5)));
    Node ellipse(VBrepTools::MakeEllipse(Vector3(1, 2, 3), 3, 2, Vector3::UNIT_X));
    for (const Node* wire : {&circle, &ellipse}) {
        ASSERT_TRUE(*wire);
        EXPECT_EQ((*wire)->GetShapeType(), TOPO_WIRE);
        EXPECT_EQ(Count((*wire)->GetShape(), TopAbs_EDGE), 1);
        EXPECT_TRUE(BRep_Tool::IsClosed((*wire)->GetShape()));
    }
    Node disc(VBrepTools::MakeFace(circle.get()));
    Node oval(VBrepTools::MakeFace(ellipse.get()));
    ASSERT_TRUE(disc && oval);
    EXPECT_NEAR(Area(*disc), M_PI * 4, 1e-9);
    // Pi times both radii, 3 * 2; a mix-up of radius and diameter would show here.
    EXPECT_NEAR(Area(*oval), M_PI * 6, 1e-9);
    double x0, y0, z0, x1, y1, z1;
    Box(*oval).Get(x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR(x1 - x0, 0.0, 1e-6);  // in the plane x = 1
}
