// The result check that follows what an operation changed must give the whole check's verdict on
// every result: random chains of cuts, fuses, commons, fillets and chamfers on boxes, cylinders and
// spheres, some of them faulty on purpose (fillets and chamfers too large for the shape, inside-out
// tools, a shape cut by itself), each result judged both ways.
//
// VEL_CHECK_CHAINS sets the number of chains (default 12, a fifth of it under AddressSanitizer) and
// VEL_CHECK_FIRST the first chain's number, for long runs in pieces; a long run reports its progress.
#include "geom/platform/VKernelCall.h"
#include "geom/platform/VShapeCheck.h"
#include "core/tests/support/VelSanitizer.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepFilletAPI_MakeChamfer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Bnd_Box.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace Ostrel;

#ifdef VEL_UNDER_SANITIZER
// The kernel's boolean loses the curves of a face-face intersection that fails partway, which these
// chains reach. The kernel has no frame pointers, so only full unwinding records the kernel frames
// that the suite's leak suppressions name; this binary holds just these tests, so it can pay for it.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:malloc_context_size=40";
}
#endif

namespace {

#ifdef VEL_UNDER_SANITIZER
constexpr int kScale = 5;
#else
constexpr int kScale = 1;
#endif

int FirstChain()
{
    const char* text = std::getenv("VEL_CHECK_FIRST");
    return text ? std::atoi(text) : 0;
}

int ChainCount()
{
    if (const char* text = std::getenv("VEL_CHECK_CHAINS"))
        return std::max(1, std::atoi(text));
    return std::max(1, 12 / kScale);
}

constexpr int kSteps = 14;

struct Step {
    std::string what;
    TopoDS_Shape result;
    std::vector<TopoDS_Shape> operands;
};

class Chain {
public:
    explicit Chain(unsigned seed) : m_random(seed)
    {
        m_size = gp_XYZ(Uniform(40, 120), Uniform(30, 80), Uniform(8, 30));
        m_shape = BRepPrimAPI_MakeBox(m_size.X(), m_size.Y(), m_size.Z()).Shape();
    }

    const TopoDS_Shape& Shape() const { return m_shape; }
    void Accept(const TopoDS_Shape& shape) { m_shape = shape; }

    // One random operation on the current shape; an empty result when the kernel gives up or faults
    // (its fillet dereferences null on some of these shapes, as the operations of the library expect).
    Step Next()
    {
        Step step;
        const double pick = Uniform(0, 1);
        double x0, y0, z0, x1, y1, z1;
        Bnd_Box box;
        BRepBndLib::Add(m_shape, box);
        box.Get(x0, y0, z0, x1, y1, z1);
        const gp_Pnt anywhere(Uniform(x0 - 5, x1 + 5), Uniform(y0 - 5, y1 + 5), 0);
        const bool ran = CallKernel([&] {
            if (pick < 0.36) {
                // A hole, through or blind, anywhere over the shape (across its edge too).
                const double radius = Uniform(1, 8);
                const bool through = Uniform(0, 1) < 0.7;
                const double bottom = through ? z0 - 1 : Uniform(z0, z1);
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(anywhere.X(), anywhere.Y(), bottom), gp::DZ()), radius,
                                             z1 + 1 - bottom)
                        .Shape();
                step = Boolean("cut cylinder", BRepAlgoAPI_Cut(), tool);
            } else if (pick < 0.46) {
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeSphere(gp_Pnt(anywhere.X(), anywhere.Y(), Uniform(z0, z1 + 3)), Uniform(2, 12))
                        .Shape();
                step = Boolean("cut sphere", BRepAlgoAPI_Cut(), tool);
            } else if (pick < 0.58) {
                // A block on or across the shape, often flush with its bottom or top.
                const double height = Uniform(0, 1) < 0.5 ? z1 - z0 : Uniform(2, 20);
                const double base = Uniform(0, 1) < 0.5 ? z0 : Uniform(z0 - 5, z1);
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeBox(gp_Pnt(anywhere.X(), anywhere.Y(), base), Uniform(3, 30), Uniform(3, 30), height)
                        .Shape();
                step = Boolean("fuse box", BRepAlgoAPI_Fuse(), tool);
            } else if (pick < 0.66) {
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(anywhere.X(), anywhere.Y(), Uniform(z0, z1)), gp::DZ()),
                                             Uniform(1, 10), Uniform(1, 15))
                        .Shape();
                step = Boolean("fuse cylinder", BRepAlgoAPI_Fuse(), tool);
            } else if (pick < 0.72) {
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeBox(gp_Pnt(x0 + Uniform(-2, 8), y0 + Uniform(-2, 8), z0 - 1),
                                        gp_Pnt(x1 - Uniform(-2, 8), y1 - Uniform(-2, 8), z1 + Uniform(-3, 1)))
                        .Shape();
                step = Boolean("common box", BRepAlgoAPI_Common(), tool);
            } else if (pick < 0.82) {
                // Mostly small radii, a quarter far too large.
                const double radius = Uniform(0, 1) < 0.75 ? Uniform(0.3, 2.5) : Uniform(8, 30);
                step = Fillet(radius);
            } else if (pick < 0.88) {
                const double d = Uniform(0, 1) < 0.75 ? Uniform(0.3, 2) : Uniform(8, 30);
                step = Chamfer(d, d * Uniform(0.5, 1.5));
            } else if (pick < 0.94) {
                // An inside-out tool: the fuse turns out inside-out, the cut takes its outside.
                const TopoDS_Shape tool =
                    BRepPrimAPI_MakeBox(gp_Pnt(anywhere.X(), anywhere.Y(), z0 - 1), Uniform(5, 40), Uniform(5, 40),
                                        z1 - z0 + 2)
                        .Shape()
                        .Reversed();
                if (Uniform(0, 1) < 0.5)
                    step = Boolean("fuse inside-out box", BRepAlgoAPI_Fuse(), tool);
                else
                    step = Boolean("cut inside-out box", BRepAlgoAPI_Cut(), tool);
            } else if (pick < 0.97) {
                step = Boolean("cut by itself", BRepAlgoAPI_Cut(), m_shape);
            } else {
                // A disjoint common: nothing left.
                const TopoDS_Shape tool = BRepPrimAPI_MakeBox(gp_Pnt(x1 + 10, y1 + 10, z1 + 10), 5, 5, 5).Shape();
                step = Boolean("disjoint common", BRepAlgoAPI_Common(), tool);
            }
        });
        if (!ran)
            step.result = TopoDS_Shape();
        return step;
    }

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

    Step Boolean(const char* what, BRepAlgoAPI_BooleanOperation&& maker, const TopoDS_Shape& tool)
    {
        TopTools_ListOfShape arguments, tools;
        arguments.Append(m_shape);
        tools.Append(tool);
        maker.SetArguments(arguments);
        maker.SetTools(tools);
        maker.Build();
        Step step{what, TopoDS_Shape(), {m_shape, tool}};
        if (maker.IsDone() && !maker.HasErrors())
            step.result = maker.Shape();
        return step;
    }

    int EdgeCount() const
    {
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(m_shape, TopAbs_EDGE, edges);
        return edges.Extent();
    }

    Step Fillet(double radius)
    {
        Step step{"fillet r=" + std::to_string(radius), TopoDS_Shape(), {m_shape}};
        if (EdgeCount() > 60)
            return Boolean("cut cylinder instead of fillet", BRepAlgoAPI_Cut(),
                           BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, -100), gp::DZ()), 2, 300).Shape());
        BRepFilletAPI_MakeFillet maker(m_shape);
        for (TopExp_Explorer edges(m_shape, TopAbs_EDGE); edges.More(); edges.Next())
            maker.Add(radius, TopoDS::Edge(edges.Current()));
        maker.Build();
        if (maker.IsDone())
            step.result = maker.Shape();
        return step;
    }

    Step Chamfer(double d1, double d2)
    {
        Step step{"chamfer " + std::to_string(d1), TopoDS_Shape(), {m_shape}};
        if (EdgeCount() > 60)
            return step;
        BRepFilletAPI_MakeChamfer maker(m_shape);
        TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
        TopExp::MapShapesAndAncestors(m_shape, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
        for (int i = 1; i <= edgeFaces.Extent(); ++i)
            if (!edgeFaces.FindFromIndex(i).IsEmpty())
                maker.Add(d1, d2, TopoDS::Edge(edgeFaces.FindKey(i)), TopoDS::Face(edgeFaces.FindFromIndex(i).First()));
        maker.Build();
        if (maker.IsDone())
            step.result = maker.Shape();
        return step;
    }

    std::mt19937 m_random;
    gp_XYZ m_size;
    TopoDS_Shape m_shape;
};

}  // namespace

// A plate gaining holes one by one, some overlapping earlier holes or the plate's edge: its two large
// faces are checked in parts, which must still refuse and accept exactly what the whole check does.
TEST(CheckAgreement, PlateGainingHolesOneByOne)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> position(-4, 104), radius(0.5, 6);
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(100, 100, 5).Shape();
    int agreed = 0;
    for (int i = 0; i < 40 / kScale; ++i) {
        const TopoDS_Shape tool =
            BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(position(random), position(random), -1), gp::DZ()), radius(random), 7)
                .Shape();
        const TopoDS_Shape result = BRepAlgoAPI_Cut(plate, tool).Shape();
        const bool whole = IsSoundResult(result);
        ASSERT_EQ(IsSoundResult(result, {plate, tool}), whole) << "hole " << i;
        agreed += whole;
        if (whole)
            plate = result;
    }
    EXPECT_GT(agreed, 30 / kScale);
}

TEST(CheckAgreement, RandomChainsGetTheWholeChecksVerdict)
{
    const int first = FirstChain();
    const int chains = ChainCount();
    const bool longRun = std::getenv("VEL_CHECK_CHAINS") != nullptr;
    int results = 0, refused = 0;
    std::vector<std::string> disagreements;
    for (int c = first; c < first + chains; ++c) {
        if (longRun)
            std::fprintf(stderr, "chain %d\n", c);
        Chain chain(1000 + c);
        for (int s = 0; s < kSteps; ++s) {
            const Step step = chain.Next();
            if (step.result.IsNull())
                continue;
            const bool whole = IsSoundResult(step.result);
            const bool changed = IsSoundResult(step.result, step.operands);
            ++results;
            refused += !whole;
            if (whole != changed)
                disagreements.push_back("chain " + std::to_string(c) + " step " + std::to_string(s) + " " + step.what +
                                        (whole ? ": refused, the whole check passes it" : ": passed, the whole check refuses it"));
            if (whole)
                chain.Accept(step.result);
        }
    }
    for (const std::string& d : disagreements)
        ADD_FAILURE() << d;
    RecordProperty("results", results);
    RecordProperty("refused", refused);
    std::printf("%d chains, %d results, %d refused by the whole check, %zu disagreements\n", chains, results, refused,
                disagreements.size());
    EXPECT_GT(refused, 0);
    EXPECT_GT(results - refused, refused);
}
