// Every operation gives null (or false), never an exception, for input the kernel cannot use.
#include "OpsTestUtil.h"

#include "core/math/Matrix4.h"
#include "core/math/Quaternion.h"
#include "core/math/Radian.h"
#include "core/tests/support/VelSanitizer.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VCurveTools.h"
#include "geom/VPipeShellParam.h"
#include "geom/platform/VKernelCall.h"
#include "geom/platform/VShapeCheck.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

using namespace Ostrel;
using namespace OpsTest;

namespace {

// One row of a failure table. The call is wrapped in a function so that it runs inside the
// checker: an exception then counts against its own row and does not break the building of the
// table.
struct FailureCase {
    std::string name;
    // The returned pointer passes to whoever calls this. Rows that capture do so by reference, so
    // the nodes and lists they use must outlive the table.
    std::function<VTopoShape*()> run;
};

// Runs the rows in order with non-fatal expectations, so one bad row is reported by name and the
// rows after it still run.
void ExpectNullWithoutThrowing(const std::vector<FailureCase>& cases)
{
    for (const FailureCase& c : cases) {
        // If the call throws, the assignment never happens and this stays null. Such a row then
        // reports just the exception, and the delete below has nothing to free.
        VTopoShape* result = nullptr;
        EXPECT_NO_THROW(result = c.run()) << c.name;
        EXPECT_EQ(result, nullptr) << c.name;
        // Null on the expected path, where delete does nothing. A shape returned against
        // expectation is freed here, so a failing row does not leak it.
        delete result;
    }
}

// Gives a new solid on each call, spanning 0 to 10 on the three axes, so a test can work on its
// box without touching another's.
Node Box() { return Node(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(10, 10, 10))); }

}  // namespace

// Builds the sound operands first, under fatal assertions. Without these, a row could get its null
// from a failed setup and pass for the wrong reason.
TEST(FailureCases, GiveNullWithoutThrowing)
{
    Node box = Box();
    ASSERT_TRUE(box);
    Node plate(VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(100, 60, 40)));
    ASSERT_TRUE(plate);
    Node line(VBrepTools::MakeLine(Vector3::ZERO, Vector3::UNIT_X));
    ASSERT_TRUE(line);
    // Wrapping a null kernel shape gives no node at all, unlike an empty compound, which does give
    // one.
    Node empty(VBrepTools::Convert(TopoDS_Shape()));
    EXPECT_FALSE(empty);
    // The kernel fuses an inside-out box into an inside-out result that passes its analyzer: only
    // the volume (negative) shows the fault.
    Node insideOut(VBrepTools::Convert(box->GetShape().Reversed()));
    ASSERT_TRUE(insideOut);
    // Spans 5 to 15 on each axis, so it shares just the corner region from 5 to 10 with the first
    // box. The fuse must really intersect the two solids.
    Node crossing(VBrepTools3d::MakeBox(Vector3(5, 5, 5), Vector3::UNIT_Z, Vector3(10, 10, 10)));
    ASSERT_TRUE(crossing);
    // A sound box beside an inside-out one, cut by a box away from both: the volumes of the two
    // solids of the result add up to a positive total.
    Node aside(VBrepTools3d::MakeBox(Vector3(200, 0, 0), Vector3::UNIT_Z, Vector3(1, 1, 1)));
    ASSERT_TRUE(aside);
    // Reversing the 1 x 1 x 1 box makes its volume -1. Beside the plate's 100 * 60 * 40 = 240000
    // the total is 239999, so the sign of the sum alone cannot reveal the inside-out solid.
    Node asideInsideOut(VBrepTools::Convert(aside->GetShape().Reversed()));
    Node soundAndInsideOut(VBrepTools::MakeCompound({plate.get(), asideInsideOut.get()}));
    ASSERT_TRUE(soundAndInsideOut);
    // Starts at y = 500, clear of both solids, so the cut removes nothing and the inside-out solid
    // reaches the result unchanged.
    Node away(VBrepTools3d::MakeBox(Vector3(0, 500, 0), Vector3::UNIT_Z, Vector3(10, 10, 10)));
    ASSERT_TRUE(away);

    // Static storage lets the lambdas below name these arrays without capturing them. With
    // automatic arrays, the rows written with an empty capture list would not compile.
    static Vector3 onePoint[] = {Vector3(1, 2, 3)};
    static Vector3 samePoints[] = {Vector3(1, 1, 1), Vector3(1, 1, 1), Vector3(1, 1, 1)};
    std::list<VTopoShape*> none;
    std::list<VTopoShape*> oneSection{line.get()};
    // Not empty, yet without a usable entry: this gets past a test for an empty list and exercises
    // the handling of the entries themselves.
    std::list<VTopoShape*> nulls{nullptr, nullptr};
    // Borrowed pointers for short rows. The nodes above keep ownership and live until the test
    // ends, after the last row has run.
    VTopoShape* b = box.get();
    VTopoShape* l = line.get();

    // Several rows sit just past a geometric limit. Fillets of 20.1 on opposite edges need 40.2 of
    // the plate's 40 height, and chamfers of 6 from both sides need 12 of the box's 10. The
    // collinear arc has its start, end and centre on the x axis, so no plane is determined. Keep
    // the other arguments of a row valid, or it no longer shows which input was refused.
    const std::vector<FailureCase> cases = {
        {"line between coincident points", [] { return VBrepTools::MakeLine(Vector3(1, 2, 3), Vector3(1, 2, 3)); }},
        {"circle of negative radius", [] { return VBrepTools::MakeCircle(Vector3::ZERO, -1, Vector3::UNIT_Z); }},
        {"circle with zero normal", [] { return VBrepTools::MakeCircle(Vector3::ZERO, 1, Vector3::ZERO); }},
        {"ellipse with major below minor", [] { return VBrepTools::MakeEllipse(Vector3::ZERO, 1, 2, Vector3::UNIT_Z); }},
        {"ellipse with zero normal", [] { return VBrepTools::MakeEllipse(Vector3::ZERO, 2, 1, Vector3::ZERO); }},
        {"arc ending at its start", [] { return VBrepTools::MakeArc(Vector3::UNIT_X, Vector3::UNIT_X, Vector3::ZERO); }},
        {"arc through collinear points",
         [] { return VBrepTools::MakeArc(Vector3::UNIT_X, Vector3(-1, 0, 0), Vector3::ZERO); }},
        {"arc ending at the centre", [] { return VBrepTools::MakeArc(Vector3::UNIT_X, Vector3::ZERO, Vector3::ZERO); }},
        {"three-point arc on a line",
         [] { return VBrepTools::MakeArc3Pts(Vector3::ZERO, Vector3(2, 0, 0), Vector3::UNIT_X); }},
        {"three-point arc with coincident points",
         [] { return VBrepTools::MakeArc3Pts(Vector3::ZERO, Vector3::ZERO, Vector3::UNIT_X); }},
        {"wire of an empty list", [&] { return VBrepTools::MakeWire(none); }},
        {"wire of null entries", [&] { return VBrepTools::MakeWire(nulls); }},
        {"polyline of one point", [] { return VBrepTools::MakePolyline(onePoint, 1); }},
        {"polyline of coincident points", [] { return VBrepTools::MakePolyline(samePoints, 3); }},
        {"polygon of one point", [] { return VBrepTools::MakePolygon(onePoint, 1); }},
        {"spline of one point", [] { return VBrepTools::MakeSpline(onePoint, 1); }},
        {"spline of coincident points", [] { return VBrepTools::MakeSpline(samePoints, 3); }},
        {"face of a solid", [&] { return VBrepTools::MakeFace(b); }},
        {"face of null", [] { return VBrepTools::MakeFace(nullptr); }},
        {"sphere of zero radius", [] { return VBrepTools::MakeSphere(Vector3::ZERO, 0); }},
        {"extrusion along a zero direction", [&] { return VBrepTools::Extrude(l, 5, Vector3::ZERO); }},
        {"extrusion of null", [] { return VBrepTools::Extrude(nullptr, 5, Vector3::UNIT_Z); }},
        {"revolution about a zero direction",
         [&] { return VBrepTools::Revol(l, Vector3::ZERO, Vector3::ZERO, 1.0); }},
        {"loft of one section", [&] { return VBrepTools::MakeLoft(oneSection, false); }},
        {"loft of null sections", [&] { return VBrepTools::MakeLoft(nulls, true); }},
        {"boolean with an unknown operation",
         [&] { return VBrepTools::Boolean(b, b, static_cast<VBooleanOp>(3)); }},
        {"boolean with a null operand", [&] { return VBrepTools::Boolean(b, nullptr, BOOLEAN_FUSE); }},
        {"fuse giving an inside-out solid",
         [&] { return VBrepTools::Boolean(insideOut.get(), crossing.get(), BOOLEAN_FUSE); }},
        {"cut keeping an inside-out solid beside a sound one",
         [&] { return VBrepTools::Boolean(soundAndInsideOut.get(), away.get(), BOOLEAN_CUT); }},
        {"fillet too large for the box", [&] { return VBrepTools::Fillet(plate.get(), 20.1); }},
        {"fillet of zero radius", [&] { return VBrepTools::Fillet(b, 0.0); }},
        {"chamfer too large for the box", [&] { return VBrepTools::Chamfer(b, 6.0, 6.0); }},
        {"mirror about a point", [&] { return VBrepTools::MakeMirror(b, Vector3::UNIT_X, Vector3::UNIT_X); }},
        {"scale by zero", [&] { return VBrepTools::Scale(b, Vector3::ZERO, 0.0); }},
        {"section of a shape with null", [&] { return VBrepTools::SurfaceSection(b, nullptr); }},
        {"solid of an empty list", [&] { return VBrepTools::MakeSolid(none); }},
        {"box of zero size", [] { return VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 0, 1)); }},
        {"box with zero axis", [] { return VBrepTools3d::MakeBox(Vector3::ZERO, Vector3::ZERO, Vector3(1, 1, 1)); }},
        {"cylinder of zero radius",
         [] { return VBrepTools3d::MakeCylinder(Vector3::ZERO, Vector3::UNIT_Z, 0, 1, 360); }},
        {"cone of zero height", [] { return VBrepTools3d::MakeCone(Vector3::ZERO, Vector3::UNIT_Z, 1, 0, 0.5, 360); }},
    };
    ExpectNullWithoutThrowing(cases);
}

// The faulty results of the table, made by the kernel from operands that passed the check before (so
// the check trusts their untouched faces), are refused by the change-limited check as by the whole one.
TEST(FailureCases, RefusedAlsoWhenTheOperandsPassedBefore)
{
    // Works on bare kernel shapes, not on nodes, so that the soundness check can be called
    // directly with a chosen list of operands.
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(100, 60, 40).Shape();
    // Puts the box through the check with no operands listed. It has then passed before it serves
    // as the operand of the oversized fillet.
    ASSERT_TRUE(IsSoundResult(box, {}));
    // The tool spans x 90 to 110, y 50 to 70 and z -1 to 49. It takes a 10 x 10 column off one
    // corner through the full height, and by overshooting it avoids faces that coincide with the
    // box's.
    TopoDS_Shape plate = BRepAlgoAPI_Cut(box, BRepPrimAPI_MakeBox(gp_Pnt(90, 50, -1), 20, 20, 50).Shape()).Shape();
    for (int i = 0; i < 9; ++i) {
        // Centres run from x = 10 to x = 90 in steps of 10. With radius 3, neighbouring holes
        // leave 4 of material between them, and the last ends at x = 93, inside the plate.
        const TopoDS_Shape hole =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10 + 10 * i, 20, -1), gp::DZ()), 3, 50).Shape();
        const TopoDS_Shape holed = BRepAlgoAPI_Cut(plate, hole).Shape();
        // Each step is checked against the two shapes it was made from. The assertion is fatal
        // because the next step builds on this result.
        ASSERT_TRUE(IsSoundResult(holed, {plate, hole})) << i;
        // The result just checked becomes the next operand, so after the loop the plate itself has
        // passed and carries many faces that later operations leave untouched.
        plate = holed;
    }
    // Spans 15 to 45 in x and y and 10 to 60 in z. It sticks out of the plate's top at 40 and
    // crosses the holes at x = 20, 30 and 40, so some faces of the plate change while others stay.
    const TopoDS_Shape insideOut = BRepPrimAPI_MakeBox(gp_Pnt(15, 15, 10), 30, 30, 50).Shape().Reversed();
    // Its volume of -1 is tiny against the plate's, so the compound's total stays positive, as in
    // the table of the first test.
    const TopoDS_Shape aside = BRepPrimAPI_MakeBox(gp_Pnt(300, 0, 0), 1, 1, 1).Shape().Reversed();
    TopoDS_Compound soundAndInsideOut;
    BRep_Builder builder;
    // A default-constructed compound is null. It must be made before shapes can be added to it.
    builder.MakeCompound(soundAndInsideOut);
    builder.Add(soundAndInsideOut, plate);
    builder.Add(soundAndInsideOut, aside);
    const TopoDS_Shape away = BRepPrimAPI_MakeBox(gp_Pnt(0, 500, 0), 10, 10, 10).Shape();
    BRepFilletAPI_MakeFillet fillet(box);
    // The explorer reaches each edge of the box through both adjoining faces, so an edge is passed
    // twice, with the same radius both times.
    for (TopExp_Explorer edges(box, TopAbs_EDGE); edges.More(); edges.Next())
        fillet.Add(20.1, TopoDS::Edge(edges.Current()));
    fillet.Build();
    // The kernel must report success here. Otherwise the refusal expected below could come from a
    // failed build and would say nothing about the check.
    ASSERT_TRUE(fillet.IsDone());

    // The first three rows are faulty solids. The last two are results with nothing in them, which
    // must be refused as well although no bad face can be found there.
    const struct {
        const char* name;
        TopoDS_Shape result;
        // The shapes the result was made from, in the order given to the operation. They are
        // handed to the change-limited form of the check.
        std::vector<TopoDS_Shape> operands;
    } cases[] = {
        {"fillet too large for the box", fillet.Shape(), {box}},
        {"fuse giving an inside-out solid", BRepAlgoAPI_Fuse(plate, insideOut).Shape(), {plate, insideOut}},
        {"cut keeping an inside-out solid beside a sound one", BRepAlgoAPI_Cut(soundAndInsideOut, away).Shape(),
         {soundAndInsideOut, away}},
        {"disjoint common", BRepAlgoAPI_Common(plate, away).Shape(), {plate, away}},
        {"A - A", BRepAlgoAPI_Cut(plate, plate).Shape(), {plate, plate}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(IsSoundResult(c.result)) << c.name;
        // Same result as on the line above, now with its operands. Comparing the two forms row by
        // row shows that knowing the operands does not let a fault through.
        EXPECT_FALSE(IsSoundResult(c.result, c.operands)) << c.name;
    }
}

// A node of an empty compound (an empty .brep file reads as one) is not null, but whatever is made
// from it holds nothing: that is a failure, not an empty success.
TEST(FailureCases, OperationsThatMakeNothingGiveNull)
{
    // The compound is a real shape without children, so the node exists and gets past a null test.
    // The failure has to be noticed from the content of the result.
    Node empty(VBrepTools::MakeCompound({}));
    ASSERT_TRUE(empty);
    VTopoShape* e = empty.get();
    Node box = Box();
    VTopoShape* b = box.get();
    VMath::Quaternion quarter;
    quarter.FromAngleAxis(VMath::Radian(M_PI / 2), Vector3::UNIT_Z);
    // Read four values at a time, this is the identity with the offsets 5, 6 and 7 in the fourth
    // column: a valid transform, so only the empty operand can make the row fail.
    const VMath::Matrix4 translation(1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1);
    const std::vector<FailureCase> cases = {
        {"extrusion", [&] { return VBrepTools::Extrude(e, 5, Vector3::UNIT_Z); }},
        {"revolution", [&] { return VBrepTools::Revol(e, Vector3::ZERO, Vector3::UNIT_Z, 1.0); }},
        {"mirror", [&] { return VBrepTools::MakeMirror(e, Vector3::ZERO, Vector3::UNIT_Z); }},
        {"scale", [&] { return VBrepTools::Scale(e, Vector3::ZERO, 2.0); }},
        {"rotation", [&] { return VBrepTools::Rotation(e, quarter); }},
        {"translation", [&] { return VBrepTools::Translate(e, Vector3::UNIT_X); }},
        {"matrix", [&] { return VBrepTools::Transform(e, translation); }},
        {"fuse", [&] { return VBrepTools::Boolean(e, e, BOOLEAN_FUSE); }},
        {"common with a box", [&] { return VBrepTools::Boolean(e, b, BOOLEAN_COMMON); }},
        {"solid", [&] { return VBrepTools::MakeSolid({e}); }},
    };
    ExpectNullWithoutThrowing(cases);
}

// Completes one parameter object step by step. Each refused call lacks one more thing: first the
// spine, then a profile, then the auxiliary shape its mode needs. The last call succeeds with the
// same spine and profile, which shows that they were not the cause.
TEST(FailureCases, PipeShellNeedsSpineProfilesAndAuxiliaryShape)
{
    Node spine(VBrepTools::MakeLine(Vector3::ZERO, Vector3(0, 0, 10)));
    Node profile(VBrepTools::MakeCircle(Vector3::ZERO, 1, Vector3::UNIT_Z));
    VPipeShellParam param;
    EXPECT_EQ(VBrepTools::MakePipeShell(param), nullptr);
    // The parameter object gets a borrowed pointer. The node declared above must stay alive until
    // the last sweep.
    param.spine = spine.get();
    EXPECT_EQ(VBrepTools::MakePipeShell(param), nullptr);
    param.AddProfile({profile.get(), false, false, Vector3::ZERO, false});
    // This mode is guided by a second shape, and none has been set, so a spine and a profile are
    // not enough.
    param.mode = VPipeShellParam::MODE_AUXILIARY_SPINE;
    EXPECT_EQ(VBrepTools::MakePipeShell(param), nullptr);
    param.mode = VPipeShellParam::MODE_FRENET;
    Node pipe(VBrepTools::MakePipeShell(param));
    ASSERT_TRUE(pipe);
    EXPECT_EQ(pipe->GetShapeType(), TOPO_SOLID);
    // A circle of radius 1 swept along a straight spine of length 10 is a cylinder of volume pi *
    // 1 * 10.
    EXPECT_NEAR(Volume(*pipe), M_PI * 10, 1e-3);
}

// Each call breaks one condition: two points where three are needed, then one segment for three
// good points, then three points that coincide.
TEST(FailureCases, SplineSamplingRefusesTooFewPointsOrSegments)
{
    std::vector<Vector3> out;
    EXPECT_FALSE(VCurveTools::SplineToSegments({Vector3::ZERO, Vector3::UNIT_X}, 4, out));
    EXPECT_FALSE(VCurveTools::SplineToSegments({Vector3::ZERO, Vector3::UNIT_X, Vector3(2, 1, 0)}, 1, out));
    EXPECT_FALSE(VCurveTools::SplineToSegments({Vector3::ZERO, Vector3::ZERO, Vector3::ZERO}, 4, out));
}

TEST(FailureCases, InPlaceTransformOfNullOrEmptyNodeFails)
{
    EXPECT_FALSE(VBrepTools::TranslateInplace(nullptr, Vector3::UNIT_X));
    Node box = Box();
    // Copying a kernel shape copies a handle, not the geometry, so this still refers to the
    // original body after the call below.
    const TopoDS_Shape before = box->GetShape();
    EXPECT_FALSE(VBrepTools::ScaleInplace(box.get(), Vector3::ZERO, 0.0));
    // IsSame compares the underlying body and its location. A failed scale must therefore neither
    // swap the shape in the node nor move it.
    EXPECT_TRUE(box->GetShape().IsSame(before));
}

namespace {

// The pointer itself is volatile, so it must be read at run time. The compiler cannot assume it is
// null and drop or rewrite the store that has to fault.
int* volatile g_nowhere = nullptr;
// The type that may be written from a signal handler. The value tells which handler ran: 1 for the
// first, 2 for the later one, 0 for neither.
volatile sig_atomic_t g_heard = 0;
void firstHandler(int) { g_heard = 1; }
void laterHandler(int) { g_heard = 2; }

}  // namespace

// A fault inside a kernel call is that call's failure; a fault signal anywhere else still goes to the
// handler the process has (the crash handler in the program), also one installed after the first call.
TEST(FailureCases, FaultInsideKernelCallIsCaughtAndOthersReachTheProcessHandler)
{
    VEL_SKIP_UNDER_SANITIZER("UBSan stops at the deliberate null store");
    // Zero initialisation leaves the flags clear, so sa_handler is the member in use and a handler
    // stays installed after it has run once.
    struct sigaction first = {}, later = {}, original = {};
    first.sa_handler = firstHandler;
    later.sa_handler = laterHandler;
    // Saves the handler found at the start, which the last line puts back. The test's own handler
    // goes in before its first kernel call.
    sigaction(SIGSEGV, &first, &original);

    EXPECT_FALSE(CallKernel([] { *g_nowhere = 1; }));
    // An ordinary call right after a caught fault must still succeed, so the failure may not
    // linger.
    EXPECT_TRUE(CallKernel([] {}));
    // Cleared just before the signal, so that the value read afterwards can only come from this
    // raise.
    g_heard = 0;
    raise(SIGSEGV);
    EXPECT_EQ(g_heard, 1);

    // Installed after kernel calls have already been made. The next call must still catch its own
    // fault, and a signal outside it must reach this handler and not the one known earlier.
    sigaction(SIGSEGV, &later, nullptr);
    EXPECT_FALSE(CallKernel([] { *g_nowhere = 2; }));
    g_heard = 0;
    raise(SIGSEGV);
    EXPECT_EQ(g_heard, 2);

    // Nested calls: the inner failure is the inner call's alone.
    bool inner = true;
    // Starting from true, inner turns false only if control comes back into the outer function
    // after the fault and finishes the assignment. The outer call then completes normally and
    // reports success.
    EXPECT_TRUE(CallKernel([&] { inner = CallKernel([] { *g_nowhere = 3; }); }));
    EXPECT_FALSE(inner);

    // The checks above are non-fatal, so this line is reached even when one fails, and later tests
    // in the process do not inherit the test's handlers.
    sigaction(SIGSEGV, &original, nullptr);
}
