// Feature methods over real inputs, checked by the geometry they output.
#include "../support/PluginTestSupport.h"

#include "geomex/VParameterNames.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Ostrel;
using namespace PluginTest;

namespace {

// Builds small graphs of real sources and feature methods and compares volumes, areas, bounds and
// shape counts with values worked out by hand. The helpers create a source in the caller's graph,
// set its parameters and return it, so that it can be passed on as an input. Most tests then build
// the whole graph and inspect the method's own output. Cases that expect a failure often call
// Build on the method directly. Input order matters throughout, because several methods give their
// inputs different roles by position.
VBuildSource* Circle(VBuildManager& graph, double radius, bool filled, double z = 0.0)
{
    VBuildSource* circle = graph.CreateBuilder(L"VCircleSource");
    Set(circle, Circle::Radius, radius);
    Set(circle, Circle::Center, Vector3(0, 0, z));
    Set(circle, Circle::Filled, filled);
    return circle;
}

// The box runs from the corner by the size along each axis: corner (1, 0, 0) with size (2, 2, 2)
// covers [1,3]x[0,2]x[0,2].
VBuildSource* BoxAt(VBuildManager& graph, const Vector3& corner, const Vector3& size)
{
    VBuildSource* box = graph.CreateBuilder(L"VBoxSource");
    Set(box, Box::Start, corner);
    Set(box, Box::Size, size);
    return box;
}

// Adds the inputs in the order listed. That order decides their roles: a boolean takes its tool
// from the second input and a sweep takes its spine from the last.
VBuildSource* Method(VBuildManager& graph, const wchar_t* key, std::initializer_list<VBuildSource*> inputs)
{
    VBuildSource* method = graph.CreateBuilder(key);
    for (VBuildSource* input : inputs)
        method->AddInput(input);
    return method;
}

TEST(Extrude, TwoInputsGiveTwoShapesInOrder)
{
    VBuildManager graph;
    VBuildSource* disc = Circle(graph, 10.0, true);
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    VBuildSource* extrude = Method(graph, L"VExtrudeMethod", {disc, line});
    Set(extrude, Extrude::Height, 5.0);
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(extrude);
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].ShapeType(), TopAbs_SOLID);
    // The disc of radius 10 has an area of 100 pi, and a height of 5 makes that about 1570.8.
    EXPECT_NEAR(Volume(shapes[0]), M_PI * 100.0 * 5.0, 1e-6);
    // Sweeping raises the dimension by one: a face becomes a solid and an edge becomes a face.
    EXPECT_EQ(shapes[1].ShapeType(), TopAbs_FACE);
    // The default line is 100 long, so a height of 5 gives 500.
    EXPECT_NEAR(Area(shapes[1]), 500.0, 1e-9);
}

TEST(Extrude, DirectionIsUsedAsGiven)
{
    VBuildManager graph;
    VBuildSource* line = graph.CreateBuilder(L"VLineSource");
    VBuildSource* extrude = Method(graph, L"VExtrudeMethod", {line});
    // The vector has length 2 on purpose, to show that it is not normalised.
    Set(extrude, Extrude::Direction, Vector3(0, 2, 0));
    Set(extrude, Extrude::Height, 10.0);
    ASSERT_TRUE(graph.Build());
    const BoundingBox box = Bounds(Shapes(extrude).at(0));
    // The sweep reaches 10 * 2 = 20 along y. A normalised direction would stop at 10. The 100 in x
    // is the length of the default line.
    ExpectNear(box.max, Vector3(100, 20, 0), 1e-7);
}

// Without inputs only a live shape handed in by pointer is swept; a stored address never comes back
// from text, so a restored method without inputs fails instead of reading a stale pointer.
TEST(Extrude, WithoutInputsNeedsALiveShape)
{
    VBuildManager graph;
    VBuildSource* extrude = graph.CreateBuilder(L"VExtrudeMethod");
    EXPECT_FALSE(extrude->Build());

    // The disc lives in a graph of its own, so the extrusion can reach it only through the
    // pointer. That graph must outlive the builds that use the face.
    VBuildManager shapes;
    VBuildSource* disc = Circle(shapes, 1.0, true);
    ASSERT_TRUE(disc->Build());
    VTopoShape* face = disc->GetOutput()->GetTopoShapes().front();

    VrParameterItem* pointer = extrude->GetParameter(Extrude::TopoShape);
    // Writes the address of a live face as decimal text, the form a stored pointer would have.
    // Even though the address is valid here, reading it back must not revive it.
    std::wistringstream stored(std::to_wstring(reinterpret_cast<std::intptr_t>(face)));
    pointer->GetValue()->Read(stored);
    extrude->SetModified(true);
    EXPECT_FALSE(extrude->Build());

    // Handing the pointer over directly is the accepted way, and the same method now builds.
    Set(extrude, Extrude::TopoShape, static_cast<void*>(face));
    ASSERT_TRUE(extrude->Build());
    // The disc has radius 1 and the height is left at its default, which the expected volume shows
    // to be 100.
    EXPECT_NEAR(Volume(Shapes(extrude).at(0)), M_PI * 100.0, 1e-6);

    // A copy shares the live shape.
    std::unique_ptr<VBuildSource> copy(extrude->Clone());
    // The clone is owned by the test and not by the graph. It builds without being given the face
    // again.
    ASSERT_TRUE(copy->Build());
    EXPECT_NEAR(Volume(Shapes(copy.get()).at(0)), M_PI * 100.0, 1e-6);
}

// Builds the graph and measures the revolved shape. A failed build returns -1, which no expected
// volume equals, so the comparison fails without reading an output that may not exist.
double RevolvedVolume(VBuildManager& graph, VBuildSource* revol)
{
    if (!graph.Build())
        return -1.0;
    return Volume(Shapes(revol).at(0));
}

// A unit square 10 from the axis sweeps 2 pi r A = 2 pi * 10.5 per full turn.
TEST(Revol, QuarterFullAndFreshTurns)
{
    // The centre of the square is at radius 10.5 and its area is 1, which gives about 65.97.
    const double fullTurn = 2.0 * M_PI * 10.5;
    // The -1 is a marker for leaving the angle untouched and is never set on the method.
    for (double angle : {-1.0, 90.0, 360.0}) {
        SCOPED_TRACE(angle);
        VBuildManager graph;
        VBuildSource* square = graph.CreateBuilder(L"VPolygonSource");
        Set(square, Polygon::Vertics,
            std::vector<Vector3>{Vector3(10, 0, 0), Vector3(11, 0, 0), Vector3(11, 0, 1), Vector3(10, 0, 1)});
        Set(square, Polygon::Filled, true);
        VBuildSource* revol = Method(graph, L"VRevolMethod", {square});
        if (angle > 0)
            Set(revol, Revol::Angle, angle);  // -1: the fresh method's angle 0
        // Only 90 degrees gives a partial body, about 16.49. The untouched angle of 0 and the
        // explicit 360 must both give the full turn.
        const double expected = angle == 90.0 ? fullTurn / 4.0 : fullTurn;
        EXPECT_NEAR(RevolvedVolume(graph, revol), expected, 1e-6);
    }
}

TEST(Revol, WithoutInputsBuildsNothing)
{
    VBuildManager graph;
    EXPECT_FALSE(graph.CreateBuilder(L"VRevolMethod")->Build());
}

// An operation code with the volume it should leave: 0 joins the bodies, 1 keeps what they have in
// common and 2 cuts the second from the first.
struct BooleanCase {
    int operation;
    double volume;
};

TEST(Boolean, TwoBoxesByEveryOperation)
{
    // Two unit-by-two boxes overlapping by half along x.
    for (const BooleanCase& c : {BooleanCase{0, 12.0}, BooleanCase{1, 4.0}, BooleanCase{2, 4.0}}) {
        VBuildManager graph;
        // Each box has a volume of 8 and they share [1,2]x[0,2]x[0,2], which is 4. Joined they
        // give 8 + 8 - 4 = 12, the common part is 4, and the cut leaves 8 - 4 = 4.
        VBuildSource* a = BoxAt(graph, Vector3(0, 0, 0), Vector3(2, 2, 2));
        VBuildSource* b = BoxAt(graph, Vector3(1, 0, 0), Vector3(2, 2, 2));
        VBuildSource* boolean = Method(graph, L"VBooleanMethod", {a, b});
        Set(boolean, Boolean::Method, c.operation);
        ASSERT_TRUE(graph.Build()) << c.operation;
        EXPECT_NEAR(Volume(Shapes(boolean).at(0)), c.volume, 1e-9) << c.operation;
    }
}

TEST(Boolean, NeedsExactlyTwoInputsAndAKnownOperation)
{
    VBuildManager graph;
    VBuildSource* a = BoxAt(graph, Vector3(0, 0, 0), Vector3(1, 1, 1));
    VBuildSource* b = BoxAt(graph, Vector3(5, 0, 0), Vector3(1, 1, 1));
    VBuildSource* c = BoxAt(graph, Vector3(9, 0, 0), Vector3(1, 1, 1));
    // One input and three inputs both fail, so surplus inputs are not silently ignored.
    EXPECT_FALSE(Method(graph, L"VBooleanMethod", {a})->Build());
    EXPECT_FALSE(Method(graph, L"VBooleanMethod", {a, b, c})->Build());
    VBuildSource* unknown = Method(graph, L"VBooleanMethod", {a, b});
    // The value 7 is accepted as a parameter, and the failure comes only when the method builds.
    Set(unknown, Boolean::Method, 7);
    EXPECT_FALSE(unknown->Build());
}

// A first input with two shapes keeps the second input as the tool: both boxes are cut by it.
TEST(Boolean, SecondInputStaysTheToolWhenTheFirstHasSeveralShapes)
{
    VBuildManager graph;
    VBuildSource* left = BoxAt(graph, Vector3(0, 0, 0), Vector3(2, 2, 2));
    VBuildSource* right = BoxAt(graph, Vector3(4, 0, 0), Vector3(2, 2, 2));
    VBuildSource* both = Method(graph, L"VMultiSource", {left, right});
    VBuildSource* slab = BoxAt(graph, Vector3(-1, -1, 1), Vector3(8, 4, 4));  // takes the top half of each
    VBuildSource* cut = Method(graph, L"VBooleanMethod", {both, slab});
    Set(cut, Boolean::Method, 2);
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(cut);
    // Both remainders come back inside a single output shape, which is why the solids are counted
    // separately below.
    ASSERT_EQ(shapes.size(), 1u);
    // The slab removes everything above z = 1, so each box keeps 2 * 2 * 1 = 4 and the two
    // together 8.
    EXPECT_NEAR(Volume(shapes[0]), 8.0, 1e-9);
    EXPECT_EQ(Count(shapes[0], TopAbs_SOLID), 2);
}

// Shapes of one input that overlap each other count as one body: two boxes covering [0,3]x[0,2]x[0,2]
// against a slab [0,3]x[0,2]x[1,3].
TEST(Boolean, OverlappingShapesOfOneInputAreOneBody)
{
    for (const BooleanCase& c : {BooleanCase{0, 18.0}, BooleanCase{1, 6.0}, BooleanCase{2, 6.0}}) {
        VBuildManager graph;
        // The two boxes overlap in [1,2] along x. Counted separately they would have a volume of
        // 16, but as one body they have 3 * 2 * 2 = 12.
        VBuildSource* both = Method(graph, L"VMultiSource", {BoxAt(graph, Vector3(0, 0, 0), Vector3(2, 2, 2)),
                                                             BoxAt(graph, Vector3(1, 0, 0), Vector3(2, 2, 2))});
        // The slab also has a volume of 12 and shares 3 * 2 * 1 = 6 with the body. Joining gives
        // 12 + 12 - 6 = 18, and the common part and the cut are 6 each.
        VBuildSource* slab = BoxAt(graph, Vector3(0, 0, 1), Vector3(3, 2, 2));
        VBuildSource* boolean = Method(graph, L"VBooleanMethod", {both, slab});
        Set(boolean, Boolean::Method, c.operation);
        ASSERT_TRUE(graph.Build()) << c.operation;
        EXPECT_NEAR(Volume(Shapes(boolean).at(0)), c.volume, 1e-9) << c.operation;
    }
}

// The fused body of several shapes of one input is kept between builds: a change of the tool alone
// reuses it, a change of one of the shapes fuses anew. Overlapping tools of a cut or a common count as
// one body too.
TEST(Boolean, KeptBodyOfSeveralShapesFollowsTheirChanges)
{
    // Operations 1 and 2 split the same body between them, so their volumes must add up to the
    // whole at each step.
    for (int operation : {1, 2}) {
        VBuildManager graph;
        VBuildSource* left = BoxAt(graph, Vector3(0, 0, 0), Vector3(2, 2, 2));
        VBuildSource* right = BoxAt(graph, Vector3(1, 0, 0), Vector3(2, 2, 2));
        VBuildSource* both = Method(graph, L"VMultiSource", {left, right});
        VBuildSource* lower = BoxAt(graph, Vector3(0, 0, 1), Vector3(5, 2, 1));
        VBuildSource* upper = BoxAt(graph, Vector3(0, 0, 1.5), Vector3(5, 2, 1.5));
        VBuildSource* slabs = Method(graph, L"VMultiSource", {lower, upper});  // [0,5]x[0,2]x[1,3]
        VBuildSource* boolean = Method(graph, L"VBooleanMethod", {both, slabs});
        Set(boolean, Boolean::Method, operation);
        // Rebuilds the graph and measures the result, so each call shows the effect of the
        // parameter changes made since the last one. The single solid shows that overlapping
        // shapes were merged and not merely collected.
        const auto volume = [&] {
            EXPECT_TRUE(graph.Build()) << operation;
            const std::vector<TopoDS_Shape> shapes = Shapes(boolean);
            EXPECT_EQ(shapes.size(), 1u);
            EXPECT_EQ(Count(shapes.at(0), TopAbs_SOLID), 1) << operation;
            return Volume(shapes.at(0));
        };
        // The arguments have a volume of 12 and the tools start at z = 1, halfway up, so both
        // operations give 6.
        EXPECT_NEAR(volume(), 6.0, 1e-9) << operation;
        // The lower slab now covers z from 0.5 to 1.5 and just meets the upper one, so the tools
        // stay in one piece. The common part is 3 * 2 * 1.5 = 9 and the cut leaves 3.
        Set(lower, Box::Start, Vector3(0, 0, 0.5));  // the tools now start at z = 0.5
        EXPECT_NEAR(volume(), operation == 1 ? 9.0 : 3.0, 1e-9) << operation;
        // The arguments grow to 4 * 2 * 2 = 16, still within the tools' reach of x = 5. The common
        // part is 4 * 2 * 1.5 = 12 and the cut leaves 4. A body kept from the previous build would
        // still give 9 and 3.
        Set(right, Box::Size, Vector3(3, 2, 2));  // the arguments now reach x = 4
        EXPECT_NEAR(volume(), operation == 1 ? 12.0 : 4.0, 1e-9) << operation;
    }
}

// The tool of a boolean placed by a transform method is combined where it is shown.
TEST(Boolean, PlacedToolIsCombinedWhereShown)
{
    VBuildManager graph;
    VBuildSource* target = BoxAt(graph, Vector3(0, 0, 0), Vector3(4, 4, 4));
    VBuildSource* tool = BoxAt(graph, Vector3(0, 0, 0), Vector3(1, 1, 1));
    VBuildSource* placement = Method(graph, L"VTransformMethod", {tool});
    // Scaling comes first and gives [0,2] on each axis. The turn about z takes x to [-2,0], and
    // the move by 5 brings it to [3,5].
    Set(placement, Transform::Scale, Vector3(2, 2, 2));
    Set(placement, Transform::Rotation, Vector3(0, 0, 90));
    Set(placement, Transform::Translate, Vector3(5, 0, 0));  // now the box [3,5] x [0,2] x [0,2]
    VBuildSource* cut = Method(graph, L"VBooleanMethod", {target, placement});
    Set(cut, Boolean::Method, 2);
    ASSERT_TRUE(graph.Build());
    // The target ends at x = 4, so only [3,4]x[0,2]x[0,2] of the tool cuts into it, which is 4 of
    // the 64.
    EXPECT_NEAR(Volume(Shapes(cut).at(0)), 64.0 - 4.0, 1e-9);
}

TEST(Transform, PlacesCopiesAndLeavesTheInputs)
{
    VBuildManager graph;
    VBuildSource* box = BoxAt(graph, Vector3(0, 0, 0), Vector3(1, 2, 3));
    VBuildSource* transform = Method(graph, L"VTransformMethod", {box});
    // With default parameters the placement is the identity, so the copy lies exactly where the
    // box does.
    ASSERT_TRUE(graph.Build());
    ExpectNear(Bounds(Shapes(transform).at(0)).min, Vector3(0, 0, 0), 1e-9);
    // Even then the method returns a new shape object and does not pass the input's pointer on.
    EXPECT_NE(transform->GetOutput()->GetTopoShapes().front(), box->GetOutput()->GetTopoShapes().front());

    Set(transform, Transform::Translate, Vector3(10, 0, 0));
    ASSERT_TRUE(graph.Build());
    ExpectNear(Bounds(Shapes(transform).at(0)).min, Vector3(10, 0, 0), 1e-9);
    // The input keeps its own place, so moving the copy does not disturb other users of the box.
    ExpectNear(Bounds(Shapes(box).at(0)).min, Vector3(0, 0, 0), 1e-9);

    // The earlier translation stays in force and is applied after the turn. The box's z range
    // [0,3] becomes y in [-3,0], its y range [0,2] becomes z, and x is only shifted to [10,11].
    Set(transform, Transform::Rotation, Vector3(90, 0, 0));  // y turns into z
    ASSERT_TRUE(graph.Build());
    const BoundingBox turned = Bounds(Shapes(transform).at(0));
    ExpectNear(turned.min, Vector3(10, -3, 0), 1e-7);
    ExpectNear(turned.max, Vector3(11, 0, 2), 1e-7);

    Set(transform, Transform::Scale, Vector3(1, 2, 1));  // no kernel transform keeps this shape
    // A single method that builds nothing is enough to make the whole graph report failure.
    EXPECT_FALSE(graph.Build());
}

TEST(Fillet, ThreeSolidsGiveThreeInOrder)
{
    VBuildManager graph;
    // The solids arrive through one multi source, so the method has one input with three shapes.
    VBuildSource* multi = graph.CreateBuilder(L"VMultiSource");
    for (double x : {0.0, 20.0, 40.0})
        multi->AddInput(BoxAt(graph, Vector3(x, 0, 0), Vector3(10, 10, 10)));
    VBuildSource* fillet = Method(graph, L"VFilletMethod", {multi});
    Set(fillet, Fillet::Radius, 1.0);
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(fillet);
    ASSERT_EQ(shapes.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The rounding leaves the flat sides in place, so the lowest x still identifies each box:
        // 0, 20 and 40.
        EXPECT_NEAR(Bounds(shapes[i]).min.x, 20.0 * i, 1e-6);
        // Rounding convex edges can only take material away from the original 10 * 10 * 10.
        EXPECT_LT(Volume(shapes[i]), 1000.0);
        // A plain box has 6 faces, so more than that shows that rounded faces were added.
        EXPECT_GT(Count(shapes[i], TopAbs_FACE), 6);
    }
    EXPECT_FALSE(graph.CreateBuilder(L"VFilletMethod")->Build());
}

TEST(Chamfer, BevelsEveryEdge)
{
    VBuildManager graph;
    VBuildSource* chamfer = Method(graph, L"VChamferMethod", {BoxAt(graph, Vector3(0, 0, 0), Vector3(10, 10, 10))});
    // Both distances are set, as a bevel is measured on the two faces that meet at an edge.
    Set(chamfer, Chamfer::Dis1, 1.0);
    Set(chamfer, Chamfer::Dis2, 1.0);
    ASSERT_TRUE(graph.Build());
    // The 6 sides remain, each of the 12 edges becomes a face, and each of the 8 corners adds one
    // more: 26 in total.
    EXPECT_EQ(Count(Shapes(chamfer).at(0), TopAbs_FACE), 6 + 12 + 8);
}

TEST(Loft, TwoCirclesGiveOneShapeOneGivesNothing)
{
    VBuildManager graph;
    // Both circles are unfilled, so the loft gets wires as its sections. The second lies 10 higher
    // with half the radius.
    VBuildSource* bottom = Circle(graph, 10.0, false);
    VBuildSource* top = Circle(graph, 5.0, false, 10.0);
    VBuildSource* loft = Method(graph, L"VLoftMethod", {bottom, top});
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(loft);
    // The slant is about 11.18, which makes the side about 526.9. The area below allows for the
    // side alone, so the loft has no end caps.
    ASSERT_EQ(shapes.size(), 1u);
    // The side of a truncated cone: pi (r1 + r2) slant.
    EXPECT_NEAR(Area(shapes[0]), M_PI * 15.0 * std::sqrt(25.0 + 100.0), 1e-3);
    // A single section leaves nothing to loft towards.
    EXPECT_FALSE(Method(graph, L"VLoftMethod", {bottom})->Build());
}

// The last input is the spine and the earlier ones the profiles: a circle swept along a line.
TEST(Sweep, LastInputIsTheSpine)
{
    VBuildManager graph;
    VBuildSource* profile = Circle(graph, 2.0, false);
    VBuildSource* spine = graph.CreateBuilder(L"VLineSource");
    // The line runs straight up from the origin, at a right angle to the plane of the circle.
    Set(spine, Line::EndPoint, Vector3(0, 0, 50));
    VBuildSource* sweep = Method(graph, L"VSweepMethod", {profile, spine});
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(sweep);
    ASSERT_EQ(shapes.size(), 1u);
    // The profile is only a wire, yet the result has the volume of a full cylinder, about 628.3,
    // so the pipe is closed into a solid.
    EXPECT_NEAR(Volume(shapes[0]), M_PI * 4.0 * 50.0, 1e-3);
    // The cylinder has a radius of 2 around the z axis and ends where the spine does.
    ExpectNear(Bounds(shapes[0]).max, Vector3(2, 2, 50), 1e-6);
    // One input cannot be both spine and profile.
    EXPECT_FALSE(Method(graph, L"VSweepMethod", {spine})->Build());
}

// A rectangle as the rectangle entity builds it: four lines, one closed wire, one face.
TEST(WireAndFace, FourLinesMakeAClosedWireAndAFace)
{
    VBuildManager graph;
    const Vector3 corners[] = {Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(30, 20, 0), Vector3(0, 20, 0)};
    std::vector<VBuildSource*> lines;
    for (int i = 0; i < 4; ++i) {
        lines.push_back(graph.CreateBuilder(L"VLineSource"));
        Set(lines.back(), Line::StartPoint, corners[i]);
        // The modulo leads the fourth line back to corner 0, which closes the outline.
        Set(lines.back(), Line::EndPoint, corners[(i + 1) % 4]);
    }
    // The lines are passed in the order they meet, each one starting where the one before it ends.
    VBuildSource* wire = Method(graph, L"VWireMethod", {lines[0], lines[1], lines[2], lines[3]});
    VBuildSource* face = Method(graph, L"VFaceMethod", {wire});
    ASSERT_TRUE(graph.Build());
    ASSERT_EQ(Shapes(wire).size(), 1u);
    EXPECT_TRUE(IsClosedWire(Shapes(wire)[0]));
    // Four edges show that none of the lines was dropped or merged when they were joined.
    EXPECT_EQ(Count(Shapes(wire)[0], TopAbs_EDGE), 4);
    ASSERT_EQ(Shapes(face).size(), 1u);
    // The rectangle measures 30 by 20.
    EXPECT_NEAR(Area(Shapes(face)[0]), 600.0, 1e-9);

    EXPECT_FALSE(graph.CreateBuilder(L"VWireMethod")->Build());
}

TEST(WireAndFace, FaceOfTwoWiresGivesTwoFaces)
{
    VBuildManager graph;
    // The two circles lie in different planes, so neither can be a hole in the other. A braced
    // list is evaluated from left to right, so the circle of radius 1 is created and added first.
    VBuildSource* face = Method(graph, L"VFaceMethod", {Circle(graph, 1.0, false), Circle(graph, 2.0, false, 5.0)});
    ASSERT_TRUE(graph.Build());
    const std::vector<TopoDS_Shape> shapes = Shapes(face);
    ASSERT_EQ(shapes.size(), 2u);
    // The areas, pi and then 4 pi, also prove that the faces follow the input order.
    EXPECT_NEAR(Area(shapes[0]), M_PI, 1e-9);
    EXPECT_NEAR(Area(shapes[1]), 4.0 * M_PI, 1e-9);
}

}  // namespace
