// Building the full shape tree (Build(1)) of a plate with 10,000 drilled holes (10,006 faces), against
// the same level-by-level walk with a bare TopExp_Explorer that makes no nodes, in the same run. Memory:
// the heap the finished tree holds, beside the heap of the kernel shape itself.
#include "geom/VTopoShape.h"
#include "geom/VTopoShapeFactory.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>

using namespace Ostrel;

namespace {

constexpr int kHolesPerSide = 100;

std::filesystem::path PlateFile()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bench_topotree_plate.brep";
}

// The boolean takes about a minute, so the plate is kept beside the executable after the first run.
TopoDS_Shape DrilledPlate()
{
    const std::filesystem::path cache = PlateFile();
    TopoDS_Shape plate;
    BRep_Builder builder;
    if (std::filesystem::exists(cache) && BRepTools::Read(plate, cache.c_str(), builder))
        return plate;
    const double side = 10.0 * kHolesPerSide;
    TopTools_ListOfShape arguments, tools;
    arguments.Append(BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), side, side, 5).Shape());
    for (int i = 0; i < kHolesPerSide; ++i) {
        for (int j = 0; j < kHolesPerSide; ++j) {
            const gp_Ax2 axis(gp_Pnt(5 + 10 * i, 5 + 10 * j, -1), gp::DZ());
            tools.Append(BRepPrimAPI_MakeCylinder(axis, 3, 7).Shape());
        }
    }
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.SetRunParallel(true);
    cut.Build();
    plate = cut.Shape();
    BRepTools::Write(plate, cache.c_str(), Standard_False, Standard_False, TopTools_FormatVersion_CURRENT);
    return plate;
}

const TopoDS_Shape& Plate()
{
    static const TopoDS_Shape plate = DrilledPlate();
    return plate;
}

std::size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// The tree's exploration without nodes: for each child list of a kind, the sub-shapes of the list's kind
// outside the kind one step higher, each walked the same way.
long Walk(const TopoDS_Shape& shape)
{
    long visited = 0;
    const int kind = shape.ShapeType();
    for (int child = kind + 1; child <= TopAbs_VERTEX; ++child) {
        const TopAbs_ShapeEnum avoid = child == kind + 1 ? TopAbs_SHAPE : TopAbs_ShapeEnum(child - 1);
        for (TopExp_Explorer explorer(shape, TopAbs_ShapeEnum(child), avoid); explorer.More(); explorer.Next())
            visited += 1 + Walk(explorer.Current());
    }
    return visited;
}

long CountNodes(const TopoDS_Shape& shape)
{
    return 1 + Walk(shape);
}

void BM_TopExpExplorerWalk(benchmark::State& state)
{
    const TopoDS_Shape& plate = Plate();
    long visited = 0;
    for (auto _ : state) {
        visited = Walk(plate);
        benchmark::DoNotOptimize(visited);
    }
    state.counters["nodes"] = double(visited + 1);
    long faces = 0;
    for (TopExp_Explorer explorer(plate, TopAbs_FACE); explorer.More(); explorer.Next())
        ++faces;
    state.counters["faces"] = double(faces);
}

void BM_TopoTreeBuild(benchmark::State& state)
{
    const TopoDS_Shape& plate = Plate();
    for (auto _ : state) {
        std::unique_ptr<VTopoShape> tree = MakeTopoShapeNode(plate);
        benchmark::DoNotOptimize(tree->Build(SHAPE_BUILD_FULL));
        state.PauseTiming();
        tree.reset();
        state.ResumeTiming();
    }

    // Memory of one finished tree, and of the kernel shape read afresh from its file for comparison.
    const std::size_t before = HeapInUse();
    std::unique_ptr<VTopoShape> tree = MakeTopoShapeNode(plate);
    tree->Build(SHAPE_BUILD_FULL);
    const double treeBytes = double(HeapInUse() - before);
    tree.reset();

    const std::size_t beforeKernel = HeapInUse();
    TopoDS_Shape copy;
    BRep_Builder builder;
    BRepTools::Read(copy, PlateFile().c_str(), builder);
    const double kernelBytes = double(HeapInUse() - beforeKernel);

    const long nodes = CountNodes(plate);
    state.counters["nodes"] = double(nodes);
    state.counters["tree_MB"] = treeBytes / 1e6;
    state.counters["bytes_per_node"] = treeBytes / nodes;
    state.counters["kernel_shape_MB"] = kernelBytes / 1e6;
    state.counters["tree_to_shape"] = treeBytes / kernelBytes;
}

}  // namespace

BENCHMARK(BM_TopExpExplorerWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TopoTreeBuild)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
