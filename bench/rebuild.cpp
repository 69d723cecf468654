// One parameter change on an entity-like build chain (a rectangle's four lines, wire, face,
// extrusion, fillet) and the rebuild that follows, against the same kernel calls made directly:
// a new extrusion height, and a moved corner grip that two lines are bound to. Reports how many
// steps rebuilt and the time ratio framework / direct of each change.
#include "bench/support/ReporterMain.h"
#include "core/dll/VmDllObject.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoShape.h"
#include "geomex/VBuildManager.h"
#include "geomex/VBuildResult.h"
#include "geomex/VParameterNames.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <list>
#include <map>
#include <string>
#include <memory>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

const Vector3 kCorners[] = {Vector3(0, 0, 0), Vector3(30, 0, 0), Vector3(30, 20, 0), Vector3(0, 20, 0)};
const Vector3 kUp(0, 0, 1);
const double kFilletRadius = 1.0;

// The graph a rectangle entity gets, with an extrusion and a fillet appended by the feature commands.
struct Chain {
    VBuildManager graph;
    VBuildSource* extrude = nullptr;
    // The second corner, bound like a grip to the end of the first line and the start of the second.
    VrParameterItem corner{L"Corner", new VrVector3Value(kCorners[1]), VrParamDef()};

    Chain()
    {
        std::vector<VBuildSource*> lines;
        for (int i = 0; i < 4; ++i) {
            lines.push_back(graph.CreateBuilder(L"VLineSource"));
            SetParameterValue(*lines.back(), Line::StartPoint, kCorners[i]);
            SetParameterValue(*lines.back(), Line::EndPoint, kCorners[(i + 1) % 4]);
        }
        lines[0]->BindParameter(Line::EndPoint, &corner);
        lines[1]->BindParameter(Line::StartPoint, &corner);
        VBuildSource* wire = graph.CreateBuilder(L"VWireMethod");
        for (VBuildSource* line : lines)
            wire->AddInput(line);
        VBuildSource* face = graph.CreateBuilder(L"VFaceMethod");
        face->AddInput(wire);
        extrude = graph.CreateBuilder(L"VExtrudeMethod");
        extrude->AddInput(face);
        VBuildSource* fillet = graph.CreateBuilder(L"VFilletMethod");
        fillet->AddInput(extrude);
        SetParameterValue(*fillet, Fillet::Radius, kFilletRadius);
        graph.Build();
    }

    // Steps whose output was replaced since `before` was taken.
    int Rebuilt(const std::vector<const VBuildResult*>& before) const
    {
        int count = 0;
        for (int id = 0; id < graph.GetSourceCount(); ++id)
            count += graph.FindBuilder(id)->GetOutput() != before[id];
        return count;
    }

    std::vector<const VBuildResult*> Outputs() const
    {
        std::vector<const VBuildResult*> outputs;
        for (int id = 0; id < graph.GetSourceCount(); ++id)
            outputs.push_back(graph.FindBuilder(id)->GetOutput());
        return outputs;
    }
};

bool LoadPlugin()
{
    static VmDllObject plugin(L"libVelGeomBuilder.so");
    return plugin.isLoaded() || plugin.loadLibrary();
}

// Times `change` followed by the chain's rebuild, and counts the steps that rebuilt.
template <class Change>
void MeasureFramework(benchmark::State& state, Change change)
{
    if (!LoadPlugin()) {
        state.SkipWithError("libVelGeomBuilder.so did not load");
        return;
    }
    Chain chain;
    bool flip = false;
    int rebuilt = 0;
    for (auto _ : state) {
        flip = !flip;
        const std::vector<const VBuildResult*> before = chain.Outputs();
        change(chain, flip);
        if (!chain.graph.Build()) {
            state.SkipWithError("rebuild failed");
            return;
        }
        rebuilt = chain.Rebuilt(before);
    }
    state.counters["steps"] = chain.graph.GetSourceCount();
    state.counters["rebuilt_steps"] = rebuilt;
}

void BM_FrameworkHeightChange(benchmark::State& state)
{
    MeasureFramework(state, [](Chain& chain, bool flip) {
        SetParameterValue(*chain.extrude, Extrude::Height, flip ? 12.0 : 10.0);
    });
}

void BM_FrameworkCornerMove(benchmark::State& state)
{
    MeasureFramework(state, [](Chain& chain, bool flip) {
        SetItemValue(&chain.corner, flip ? Vector3(32, 0, 0) : kCorners[1]);
    });
}

// The kernel calls of the rebuilt steps, made directly on the same face.
void BM_DirectHeightChange(benchmark::State& state)
{
    std::vector<std::unique_ptr<VTopoShape>> edges;
    std::list<VTopoShape*> list;
    for (int i = 0; i < 4; ++i) {
        edges.emplace_back(VBrepTools::MakeLine(kCorners[i], kCorners[(i + 1) % 4]));
        list.push_back(edges.back().get());
    }
    std::unique_ptr<VTopoShape> wire(VBrepTools::MakeWire(list));
    std::unique_ptr<VTopoShape> face(VBrepTools::MakeFace(wire.get()));
    double height = 10.0;
    for (auto _ : state) {
        height = height == 10.0 ? 12.0 : 10.0;
        std::unique_ptr<VTopoShape> solid(VBrepTools::Extrude(face.get(), height, kUp));
        std::unique_ptr<VTopoShape> rounded(VBrepTools::Fillet(solid.get(), kFilletRadius));
        if (!rounded) {
            state.SkipWithError("fillet failed");
            return;
        }
        benchmark::DoNotOptimize(rounded.get());
    }
}

// The kernel calls of the steps a corner move rebuilds: the two lines at the corner, the wire, the
// face, the extrusion and the fillet.
void BM_DirectCornerMove(benchmark::State& state)
{
    std::unique_ptr<VTopoShape> fixed[] = {
        std::unique_ptr<VTopoShape>(VBrepTools::MakeLine(kCorners[2], kCorners[3])),
        std::unique_ptr<VTopoShape>(VBrepTools::MakeLine(kCorners[3], kCorners[0]))};
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const Vector3 corner = flip ? Vector3(32, 0, 0) : kCorners[1];
        std::unique_ptr<VTopoShape> first(VBrepTools::MakeLine(kCorners[0], corner));
        std::unique_ptr<VTopoShape> second(VBrepTools::MakeLine(corner, kCorners[2]));
        std::list<VTopoShape*> list{first.get(), second.get(), fixed[0].get(), fixed[1].get()};
        std::unique_ptr<VTopoShape> wire(VBrepTools::MakeWire(list));
        std::unique_ptr<VTopoShape> face(wire ? VBrepTools::MakeFace(wire.get()) : nullptr);
        std::unique_ptr<VTopoShape> solid(face ? VBrepTools::Extrude(face.get(), 10.0, kUp) : nullptr);
        std::unique_ptr<VTopoShape> rounded(solid ? VBrepTools::Fillet(solid.get(), kFilletRadius) : nullptr);
        if (!rounded) {
            state.SkipWithError("direct chain failed");
            return;
        }
        benchmark::DoNotOptimize(rounded.get());
    }
}

BENCHMARK(BM_FrameworkHeightChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectHeightChange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameworkCornerMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectCornerMove)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the framework's time over the direct calls' time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const char* change : {"HeightChange", "CornerMove"}) {
            const auto framework = m_times.find(std::string("BM_Framework") + change);
            const auto direct = m_times.find(std::string("BM_Direct") + change);
            if (framework != m_times.end() && direct != m_times.end() && direct->second > 0.0)
                std::printf("%s: time ratio framework / direct %.3f\n", change, framework->second / direct->second);
        }
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWith<RatioReporter>(argc, argv);
}
