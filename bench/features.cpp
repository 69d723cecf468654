// Rebuild after one parameter change of feature graphs as users model them, against the same kernel
// calls made directly and against those calls each followed by the whole result check:
//   B1      box 100 x 60 x 40, its 12 edges filleted r = 5; the box length changes;
//   B2      plate 200 x 200 x 10 minus 100 cylinders r = 3 in one boolean whose tool input holds the 100
//           cylinders; the plate thickness changes;
//   B2chain the same plate minus the same cylinders by 100 chained cuts; the thickness changes;
//   B3      box 500 x 20 x 20 minus 50 cylinders r = 4 by 50 chained cuts; the box width changes.
// Each iteration is one change (two values taken in turn); the volume of the last result is reported
// so that the three forms can be seen to make the same shape. Prints the time ratios at the end.
#define OCC_CONVERT_SIGNALS

#include "bench/support/ReporterMain.h"
#include "core/dll/VmDllObject.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VTopoShape.h"
#include "geom/platform/VShapeCheck.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

struct Hole {
    double x, y, z, radius, height;
};

// One case: the first shape's size in its two states, and the holes cut from it (none: fillet).
struct Case {
    Vector3 size[2];
    std::vector<Hole> holes;
    bool chained = false;
};

Case MakeCase(int which)
{
    Case c;
    if (which == 0) {
        c.size[0] = Vector3(100, 60, 40);
        c.size[1] = Vector3(110, 60, 40);
    } else if (which == 1 || which == 2) {
        c.size[0] = Vector3(200, 200, 10);
        c.size[1] = Vector3(200, 200, 12);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                c.holes.push_back({10.0 + 20 * i, 10.0 + 20 * j, -1, 3, 14});
        c.chained = which == 2;
    } else {
        c.size[0] = Vector3(500, 20, 20);
        c.size[1] = Vector3(500, 24, 20);
        for (int i = 0; i < 50; ++i)
            c.holes.push_back({5.0 + 10 * i, 10, -1, 4, 22});
        c.chained = true;
    }
    return c;
}

const char* kCaseNames[] = {"B1", "B2", "B2chain", "B3"};
constexpr double kFilletRadius = 5.0;

double Volume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

bool LoadPlugin()
{
    static VmDllObject plugin(L"libVelGeomBuilder.so");
    return plugin.isLoaded() || plugin.loadLibrary();
}

// The case as a build graph: a box source, then a fillet, one boolean with a multi source of the
// cylinders as its tool input, or one boolean per cylinder.
struct Graph {
    VBuildManager graph;
    VBuildSource* first = nullptr;

    explicit Graph(const Case& c)
    {
        first = graph.CreateBuilder(L"VBoxSource");
        SetParameterValue(*first, Box::Size, c.size[0]);
        if (c.holes.empty()) {
            VBuildSource* fillet = graph.CreateBuilder(L"VFilletMethod");
            fillet->AddInput(first);
            SetParameterValue(*fillet, Fillet::Radius, kFilletRadius);
            return;
        }
        std::vector<VBuildSource*> cylinders;
        for (const Hole& h : c.holes) {
            cylinders.push_back(graph.CreateBuilder(L"VCylinderSource"));
            SetParameterValue(*cylinders.back(), Cylinder::Center, Vector3(h.x, h.y, h.z));
            SetParameterValue(*cylinders.back(), Cylinder::Radius, h.radius);
            SetParameterValue(*cylinders.back(), Cylinder::Height, h.height);
        }
        if (!c.chained) {
            VBuildSource* tools = graph.CreateBuilder(L"VMultiSource");
            for (VBuildSource* cylinder : cylinders)
                tools->AddInput(cylinder);
            Cut(first, tools);
            return;
        }
        VBuildSource* last = first;
        for (VBuildSource* cylinder : cylinders)
            last = Cut(last, cylinder);
    }

    VBuildSource* Cut(VBuildSource* argument, VBuildSource* tool)
    {
        VBuildSource* cut = graph.CreateBuilder(L"VBooleanMethod");
        cut->AddInput(argument);
        cut->AddInput(tool);
        SetParameterValue(*cut, Boolean::Method, 2);
        return cut;
    }

    const TopoDS_Shape* Last() const
    {
        const VBuildResult* output = graph.FindBuilder(graph.GetSourceCount() - 1)->GetOutput();
        const std::list<VTopoShape*> shapes = output ? output->GetTopoShapes() : std::list<VTopoShape*>();
        return shapes.size() == 1 ? &shapes.front()->GetShape() : nullptr;
    }
};

void BM_Framework(benchmark::State& state)
{
    if (!LoadPlugin()) {
        state.SkipWithError("libVelGeomBuilder.so did not load");
        return;
    }
    const Case c = MakeCase(static_cast<int>(state.range(0)));
    Graph g(c);
    if (!g.graph.Build()) {
        state.SkipWithError("first build failed");
        return;
    }
    const auto change = [&](int turn) {
        SetParameterValue(*g.first, Box::Size, c.size[turn]);
        return g.graph.Build() && g.Last();
    };
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        if (!change(turn)) {
            state.SkipWithError("rebuild failed");
            return;
        }
    }
    // The volume of the first state, untimed, whichever state the loop ended in.
    if (turn == 1 && !change(0)) {
        state.SkipWithError("rebuild failed");
        return;
    }
    state.SetLabel(kCaseNames[state.range(0)]);
    state.counters["volume"] = Volume(*g.Last());
}

// The kernel calls of the rebuild made directly: the box, then the fillet or the cuts; `check` runs
// after each operation.
void Direct(benchmark::State& state, const std::function<bool(const TopoDS_Shape&, const TopoDS_Shape&,
                                                              const TopTools_ListOfShape&)>& check)
{
    const Case c = MakeCase(static_cast<int>(state.range(0)));
    TopTools_ListOfShape holes;
    for (const Hole& h : c.holes)
        holes.Append(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(h.x, h.y, h.z), gp::DZ()), h.radius, h.height).Shape());
    TopoDS_Shape result;
    const auto change = [&](int turn) {
        const Vector3& size = c.size[turn];
        const TopoDS_Shape box = BRepPrimAPI_MakeBox(size.x, size.y, size.z).Shape();
        if (c.holes.empty()) {
            BRepFilletAPI_MakeFillet fillet(box);
            for (TopExp_Explorer e(box, TopAbs_EDGE); e.More(); e.Next())
                fillet.Add(kFilletRadius, TopoDS::Edge(e.Current()));
            fillet.Build();
            result = fillet.Shape();
            return check(result, box, TopTools_ListOfShape());
        }
        if (!c.chained) {
            BRepAlgoAPI_Cut cut;
            TopTools_ListOfShape arguments;
            arguments.Append(box);
            cut.SetArguments(arguments);
            cut.SetTools(holes);
            cut.Build();
            result = cut.Shape();
            return check(result, box, holes);
        }
        result = box;
        for (TopTools_ListOfShape::Iterator hole(holes); hole.More(); hole.Next()) {
            const TopoDS_Shape before = result;
            result = BRepAlgoAPI_Cut(before, hole.Value()).Shape();
            TopTools_ListOfShape tool;
            tool.Append(hole.Value());
            if (!check(result, before, tool))
                return false;
        }
        return true;
    };
    int turn = 0;
    for (auto _ : state) {
        turn = 1 - turn;
        if (!change(turn)) {
            state.SkipWithError("check refused a result");
            return;
        }
    }
    if (turn == 1)
        change(0);
    state.SetLabel(kCaseNames[state.range(0)]);
    state.counters["volume"] = Volume(result);
}

void BM_Direct(benchmark::State& state)
{
    Direct(state, [](const TopoDS_Shape&, const TopoDS_Shape&, const TopTools_ListOfShape&) { return true; });
}

// The whole check of every result, as every operation ran it before.
void BM_DirectFullCheck(benchmark::State& state)
{
    Direct(state, [](const TopoDS_Shape& result, const TopoDS_Shape&, const TopTools_ListOfShape&) {
        return IsSoundResult(result);
    });
}

// The check the operations run now, given their operands.
void BM_DirectChangeCheck(benchmark::State& state)
{
    Direct(state, [](const TopoDS_Shape& result, const TopoDS_Shape& argument, const TopTools_ListOfShape& tools) {
        std::vector<TopoDS_Shape> operands{argument};
        for (TopTools_ListOfShape::Iterator tool(tools); tool.More(); tool.Next())
            operands.push_back(tool.Value());
        return IsSoundResult(result, operands);
    });
}

// Prints the usual table, then each case's framework time over the direct forms' times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name + "/" + run.run_name.args;
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                m_times[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_times[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (int c = 0; c < 4; ++c) {
            const std::string arg = "/" + std::to_string(c);
            const double framework = Time("BM_Framework" + arg);
            const double direct = Time("BM_Direct" + arg);
            const double full = Time("BM_DirectFullCheck" + arg);
            const double change = Time("BM_DirectChangeCheck" + arg);
            if (framework > 0 && direct > 0 && full > 0)
                std::printf("%-8s framework / direct %.3f, framework / (direct + whole check) %.3f, "
                            "(direct + change check) / direct %.3f\n",
                            kCaseNames[c], framework / direct, framework / full, change > 0 ? change / direct : 0.0);
        }
    }

private:
    double Time(const std::string& name) const
    {
        const auto it = m_times.find(name);
        return it == m_times.end() ? 0.0 : it->second;
    }

    std::map<std::string, double> m_times;
};

}  // namespace

// Wall time: the result check runs on the kernel's thread pool.
BENCHMARK(BM_Framework)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_Direct)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DirectFullCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DirectChangeCheck)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

int main(int argc, char** argv)
{
    return RunBenchmarksWith<RatioReporter>(argc, argv);
}
