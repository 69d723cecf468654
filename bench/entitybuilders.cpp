// Entities made through the entity factory and regenerated, against the same kernel calls made
// directly in the same run: 1,000 boxes, 1,000 extruded and filleted rectangles, and one "Width" edit
// of such a rectangle against rebuilding it directly. Prints each time ratio factory / direct.
#include "bench/support/ReporterMain.h"
#include "core/dll/VmDllObject.h"
#include "core/param/VrMathValues.h"
#include "core/param/VrParameterHelpers.h"
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "geom/VBrepTools.h"
#include "geom/VBrepTools3d.h"
#include "geom/VTopoShape.h"
#include "geomex/VBuildManager.h"
#include "geomex/VParameterNames.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

// Each workload is a pair of benchmarks, BM_Factory... and BM_Direct..., that use the same sizes
// and positions, so that their times can be divided. The factory side loads the plug-ins before
// its timed loop, makes an entity and calls Regenerate on it; the direct side gets the same shape
// from the kernel wrappers and needs no plug-in. Google Benchmark passes the finished runs to
// RatioReporter, which files their times by benchmark name and pairs them by the shared name
// ending once the runs are over. A new workload therefore needs both names and an entry in the
// reporter's list.
const int kCount = 1000;
const Vector3 kUp(0, 0, 1);
const double kHeight = 10.0;
const double kFilletRadius = 1.0;

bool LoadPlugins()
{
    // The libraries are function statics, so they stay loaded between benchmarks. The leading "./"
    // ties the path to the working directory, not to the library search path.
    static VmDllObject geometry(L"./libVelGeomBuilder.so");
    static VmDllObject entities(L"./libVelEntityBuilder.so");
    // Evaluated on the first call only: later benchmarks get the same answer, and a failed load is
    // not tried again. The entity library is not attempted if the geometry library fails.
    static const bool loaded = geometry.loadLibrary() && entities.loadLibrary();
    return loaded;
}

// The i-th rectangle's corners: 30 x 20, placed apart.
Vector3 Start(int i) { return Vector3(40.0 * i, 0, 0); }
// With a pitch of 40 and a width of 30, neighbours stay 10 apart: rectangle 1 runs from x = 40 to
// x = 70.
Vector3 End(int i) { return Vector3(40.0 * i + 30.0, 20, 0); }

// A filled rectangle entity with the extrusion and fillet a feature command appends.
std::unique_ptr<VrEntity> FilletedRectangle(int i)
{
    // Only the graph is set up here; the caller has to call Regenerate to get a shape.
    std::unique_ptr<VrEntity> entity(VrEntityFactory::MakeRectangle(Start(i), End(i), true));
    if (!entity)
        return nullptr;
    VBuildManager& graph = *entity->GetBuildManager();
    // The rectangle's last builder supplies the face. It is looked up before the two feature
    // builders are created, since after that the last index would no longer be the face.
    VBuildSource* face = graph.FindBuilder(graph.GetSourceCount() - 1);
    VBuildSource* extrude = graph.CreateBuilder(L"VExtrudeMethod");
    VBuildSource* fillet = graph.CreateBuilder(L"VFilletMethod");
    if (!extrude || !fillet)
        return nullptr;
    // The inputs chain the builders as face, extrusion, fillet, so a change to the rectangle
    // reaches the fillet through the extrusion.
    extrude->AddInput(face);
    SetParameterValue(*extrude, Extrude::Height, kHeight);
    SetParameterValue(*extrude, Extrude::Direction, kUp);
    fillet->AddInput(extrude);
    SetParameterValue(*fillet, Fillet::Radius, kFilletRadius);
    return entity;
}

// The kernel calls of one filleted rectangle: four lines, wire, face, extrusion, fillet.
std::unique_ptr<VTopoShape> DirectRectangle(const Vector3& s, const Vector3& e)
{
    // The start corner is repeated at the end so that the fourth line closes the loop. For
    // rectangle 0 the path is (0,0), (0,20), (30,20), (30,0), (0,0).
    const Vector3 corners[5] = {s, Vector3(s.x, e.y, e.z), e, Vector3(e.x, s.y, s.z), s};
    // This vector owns the lines while the list only borrows them, so it has to outlive the
    // MakeWire call. Growth of the vector moves the owners, not the shapes, and the borrowed
    // pointers stay valid.
    std::vector<std::unique_ptr<VTopoShape>> lines;
    std::list<VTopoShape*> list;
    for (int j = 0; j < 4; ++j) {
        lines.emplace_back(VBrepTools::MakeLine(corners[j], corners[j + 1]));
        list.push_back(lines.back().get());
    }
    std::unique_ptr<VTopoShape> wire(VBrepTools::MakeWire(list));
    // Each step runs only if the one before gave a shape, so a failure at the wire, face or
    // extrusion comes out as a null result.
    std::unique_ptr<VTopoShape> face(wire ? VBrepTools::MakeFace(wire.get()) : nullptr);
    std::unique_ptr<VTopoShape> solid(face ? VBrepTools::Extrude(face.get(), kHeight, kUp) : nullptr);
    return std::unique_ptr<VTopoShape>(solid ? VBrepTools::Fillet(solid.get(), kFilletRadius) : nullptr);
}

void BM_FactoryBoxes(benchmark::State& state)
{
    if (!LoadPlugins()) {
        state.SkipWithError("the plug-ins did not load");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            // The entity dies at the end of each pass, so its destruction is timed along with its
            // creation and regeneration, as the shape's is in the direct loop.
            std::unique_ptr<VrEntity> box(VrEntityFactory::MakeBox(Start(i), kUp, Vector3(3, 2, 1)));
            if (!box || !box->Regenerate()) {
                state.SkipWithError("a box failed");
                return;
            }
        }
    }
}

void BM_DirectBoxes(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            std::unique_ptr<VTopoShape> box(VBrepTools3d::MakeBox(Start(i), kUp, Vector3(3, 2, 1)));
            if (!box) {
                state.SkipWithError("a box failed");
                return;
            }
            // Keeps the compiler from discarding a result that nothing else reads.
            benchmark::DoNotOptimize(box.get());
        }
    }
}

void BM_FactoryFilletedRectangles(benchmark::State& state)
{
    if (!LoadPlugins()) {
        state.SkipWithError("the plug-ins did not load");
        return;
    }
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            std::unique_ptr<VrEntity> rectangle = FilletedRectangle(i);
            if (!rectangle || !rectangle->Regenerate()) {
                state.SkipWithError("a rectangle failed");
                return;
            }
        }
    }
}

void BM_DirectFilletedRectangles(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kCount; ++i) {
            std::unique_ptr<VTopoShape> solid = DirectRectangle(Start(i), End(i));
            if (!solid) {
                state.SkipWithError("a rectangle failed");
                return;
            }
            benchmark::DoNotOptimize(solid.get());
        }
    }
}

// "Width" set to 25 and 30 in turn, then the entity regenerates.
void BM_FactoryWidthEdit(benchmark::State& state)
{
    if (!LoadPlugins()) {
        state.SkipWithError("the plug-ins did not load");
        return;
    }
    std::unique_ptr<VrEntity> rectangle = FilletedRectangle(0);
    // The first full build happens before the loop, so that only edits are timed.
    if (!rectangle || !rectangle->Regenerate()) {
        state.SkipWithError("the rectangle failed");
        return;
    }
    VrParameterItem* width = rectangle->GetBuildParameter()->FindParameter(L"Width");
    bool flip = false;
    for (auto _ : state) {
        // The rectangle starts 30 wide and the first pass sets 25, so every pass really changes
        // the value.
        flip = !flip;
        SetItemValue(width, flip ? 25.0 : 30.0);
        if (!rectangle->Regenerate()) {
            state.SkipWithError("the rebuild failed");
            return;
        }
    }
}

// The same rectangle rebuilt directly at the new width.
void BM_DirectWidthEdit(benchmark::State& state)
{
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        // Start(0) is the origin, so the end corner's x is the width itself. The order 25, 30
        // matches the factory loop.
        const Vector3 end(flip ? 25.0 : 30.0, 20, 0);
        std::unique_ptr<VTopoShape> solid = DirectRectangle(Start(0), end);
        if (!solid) {
            state.SkipWithError("the rebuild failed");
            return;
        }
        benchmark::DoNotOptimize(solid.get());
    }
}

BENCHMARK(BM_FactoryBoxes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectBoxes)->Unit(benchmark::kMillisecond);
// One iteration already builds 1,000 solids, so the count is fixed instead of being grown to fill
// a minimum time. This adds "/iterations:1" to the reported name.
BENCHMARK(BM_FactoryFilletedRectangles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DirectFilletedRectangles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FactoryWidthEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectWidthEdit)->Unit(benchmark::kMillisecond);

// Prints the usual table, then each factory time over its direct time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Aggregate rows and failed runs are left out. The name is cut at the first slash, so
        // "BM_DirectFilletedRectangles/iterations:1" is filed under "BM_DirectFilletedRectangles";
        // a name without a slash is kept whole.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name().substr(0, run.benchmark_name().find('/'))].push_back(
                    run.GetAdjustedRealTime());
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // A pair with one side missing, because it was filtered out or failed, prints no ratio.
        // Factory times 12 and 10 against direct times 5 and 5 would print 2.200, and 2.000 for
        // the best runs.
        for (const char* kind : {"Boxes", "FilletedRectangles", "WidthEdit"}) {
            const auto factory = m_times.find(std::string("BM_Factory") + kind);
            const auto direct = m_times.find(std::string("BM_Direct") + kind);
            if (factory == m_times.end() || direct == m_times.end())
                continue;
            std::printf("%s: time ratio factory / direct %.3f (best runs %.3f)\n", kind,
                        Mean(factory->second) / Mean(direct->second), Best(factory->second) / Best(direct->second));
        }
    }

private:
    static double Mean(const std::vector<double>& times)
    {
        double sum = 0;
        for (double t : times)
            sum += t;
        return sum / times.size();
    }
    static double Best(const std::vector<double>& times)
    {
        // The list is never empty, since an entry in the map is created only by adding a time to
        // it; Mean's division relies on this too.
        double best = times.front();
        for (double t : times)
            best = t < best ? t : best;
        return best;
    }

    // Real times per benchmark name, one for each repetition. Both sides of a pair must be
    // registered with the same time unit, because the values are stored in that unit.
    std::map<std::string, std::vector<double>> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWith<RatioReporter>(argc, argv);
}
