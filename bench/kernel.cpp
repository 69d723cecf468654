// Cost of the kernel layer against raw Open CASCADE calls in the same run: tessellation through the
// face and edge explorers against one BRepMesh_IncrementalMesh pass with the triangles copied out,
// and the fuse, cut and fillet operations against the bare kernel algorithms, with the parts of their
// result check alone.
// Built as VelGeom is, so that its private kernel guard can be measured here.
#define OCC_CONVERT_SIGNALS

#include "core/math/Vector3.h"
#include "geom/VBrepTools.h"
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoEdgeExplor.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVisitor.h"
#include "geom/VTopoWire.h"
#include "geom/platform/VKernelCall.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GProp_GProps.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Ostrel;

namespace {

constexpr double kDeflection = 0.1;
constexpr double kAngle = 0.5;

TopoDS_Shape filletAll(const TopoDS_Shape& shape, double radius)
{
    BRepFilletAPI_MakeFillet fillet(shape);
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        fillet.Add(radius, TopoDS::Edge(e.Current()));
    fillet.Build();
    return fillet.Shape();
}

TopoDS_Shape filletedBox() { return filletAll(BRepPrimAPI_MakeBox(100, 60, 40).Shape(), 5); }

// 10 x 10 holes of radius 4 through a 200 x 200 x 10 plate.
TopoDS_Shape holeTools()
{
    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            builder.Add(holes, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10 + 20 * i, 10 + 20 * j, -1), gp::DZ()), 4, 12)
                                   .Shape());
    return holes;
}

TopoDS_Shape plate() { return BRepPrimAPI_MakeBox(200, 200, 10).Shape(); }

TopoDS_Shape perforatedPlate() { return BRepAlgoAPI_Cut(plate(), holeTools()).Shape(); }

TopoDS_Shape bigSphere() { return BRepPrimAPI_MakeSphere(1000).Shape(); }

TopoDS_Shape testShape(int which)
{
    switch (which) {
    case 0: return filletedBox();
    case 1: return perforatedPlate();
    default: return bigSphere();
    }
}

const char* shapeName(int which) { return which == 0 ? "filleted box" : which == 1 ? "plate, 100 holes" : "sphere r1000"; }

// Every face node and every edge node of a built tree, as the presentation bridge walks it.
struct Collector : VTopoVisitor {
    std::vector<VTopoFace*> faces;
    std::vector<VTopoEdge*> edges;
    bool OnVisit(VTopoCompound* n) override { return descend(n); }
    bool OnVisit(VTopoCompSolid* n) override { return descend(n); }
    bool OnVisit(VTopoSolid* n) override { return descend(n); }
    bool OnVisit(VTopoShell* n) override { return descend(n); }
    bool OnVisit(VTopoWire* n) override { return descend(n); }
    bool OnVisit(VTopoFace* n) override
    {
        faces.push_back(n);
        return descend(n);
    }
    bool OnVisit(VTopoEdge* n) override
    {
        edges.push_back(n);
        return true;
    }
    bool descend(VTopoShape* n)
    {
        n->Visit(this);
        return true;
    }
};

struct Buffers {
    std::vector<float> points, normals;
    std::vector<unsigned int> indices;
};

// Raw reference: one mesh pass over the whole shape, then each face's nodes (in world space) and
// triangles copied into flat arrays.
size_t rawMeshAndCopy(const TopoDS_Shape& shape, bool parallel, Buffers& out)
{
    BRepMesh_IncrementalMesh(shape, kDeflection, Standard_False, kAngle, parallel);
    size_t triangles = 0;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation)& mesh = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), location);
        if (mesh.IsNull())
            continue;
        const gp_Trsf toWorld = location.Transformation();
        out.points.resize(3 * mesh->NbNodes());
        for (int i = 1; i <= mesh->NbNodes(); ++i) {
            const gp_Pnt p = mesh->Node(i).Transformed(toWorld);
            out.points[3 * (i - 1)] = static_cast<float>(p.X());
            out.points[3 * (i - 1) + 1] = static_cast<float>(p.Y());
            out.points[3 * (i - 1) + 2] = static_cast<float>(p.Z());
        }
        out.indices.resize(3 * mesh->NbTriangles());
        for (int t = 1; t <= mesh->NbTriangles(); ++t) {
            int a, b, c;
            mesh->Triangle(t).Get(a, b, c);
            out.indices[3 * (t - 1)] = a - 1;
            out.indices[3 * (t - 1) + 1] = b - 1;
            out.indices[3 * (t - 1) + 2] = c - 1;
        }
        triangles += mesh->NbTriangles();
        benchmark::DoNotOptimize(out.points.data());
    }
    return triangles;
}

// Runs tessellate(shape) once per iteration on a shape cleared of its meshes, untimed, beforehand.
template <class Tessellate>
void tessellationLoop(benchmark::State& state, const TopoDS_Shape& shape, Tessellate&& tessellate)
{
    size_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BRepTools::Clean(shape);
        state.ResumeTiming();
        triangles = tessellate();
    }
    state.SetLabel(shapeName(static_cast<int>(state.range(0))));
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_TessellateRaw(benchmark::State& state, bool parallel)
{
    const TopoDS_Shape shape = testShape(static_cast<int>(state.range(0)));
    Buffers buffers;
    tessellationLoop(state, shape, [&] { return rawMeshAndCopy(shape, parallel, buffers); });
}

void BM_TessellateRawSerial(benchmark::State& state) { BM_TessellateRaw(state, false); }
void BM_TessellateRawParallel(benchmark::State& state) { BM_TessellateRaw(state, true); }

// Meshing each face on its own before copying it out, the other way to drive the mesher.
void BM_TessellateRawPerFace(benchmark::State& state)
{
    const TopoDS_Shape shape = testShape(static_cast<int>(state.range(0)));
    Buffers buffers;
    tessellationLoop(state, shape, [&] {
        size_t triangles = 0;
        for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
            triangles += rawMeshAndCopy(e.Current(), false, buffers);
        return triangles;
    });
}

// The face explorer over every face of the converted tree, points, indices and normals.
void BM_TessellateFaceExplor(benchmark::State& state)
{
    const TopoDS_Shape shape = testShape(static_cast<int>(state.range(0)));
    std::unique_ptr<VTopoShape> root(VBrepTools::Convert(shape));
    root->Build(SHAPE_BUILD_FULL);
    Collector nodes;
    root->Visit(&nodes);
    Buffers buffers;
    tessellationLoop(state, shape, [&] {
        size_t triangles = 0;
        for (VTopoFace* face : nodes.faces) {
            VTopoFaceExplor(*face).Explor(&buffers.points, &buffers.indices, &buffers.normals);
            triangles += buffers.indices.size() / 3;
        }
        return triangles;
    });
    state.counters["faces"] = static_cast<double>(nodes.faces.size());
}

// Edge polylines: the edge explorer against sampling each edge's own curve with the same sampler.
void BM_EdgesExplor(benchmark::State& state)
{
    const TopoDS_Shape shape = testShape(static_cast<int>(state.range(0)));
    std::unique_ptr<VTopoShape> root(VBrepTools::Convert(shape));
    root->Build(SHAPE_BUILD_FULL);
    Collector nodes;
    root->Visit(&nodes);
    std::vector<float> points;
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (VTopoEdge* edge : nodes.edges) {
            if (VTopoEdgeExplor(*edge).Explor(&points))
                samples += points.size() / 3;
        }
    }
    state.SetLabel(shapeName(static_cast<int>(state.range(0))));
    state.counters["edges"] = static_cast<double>(nodes.edges.size());
    state.counters["samples"] = static_cast<double>(samples);
}

void BM_EdgesRaw(benchmark::State& state)
{
    const TopoDS_Shape shape = testShape(static_cast<int>(state.range(0)));
    std::vector<TopoDS_Edge> edges;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next())
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next())
            edges.push_back(TopoDS::Edge(e.Current()));
    std::vector<float> points;
    size_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const TopoDS_Edge& edge : edges) {
            TopLoc_Location location;
            double first, last;
            Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, location, first, last);
            if (curve.IsNull())
                continue;
            GeomAdaptor_Curve adaptor(curve, first, last);
            GCPnts_QuasiUniformDeflection sampler(adaptor, 0.001, GeomAbs_C1);
            points.resize(3 * sampler.NbPoints());
            for (int k = 1; k <= sampler.NbPoints(); ++k) {
                const gp_Pnt p = sampler.Value(k).Transformed(location.Transformation());
                points[3 * (k - 1)] = static_cast<float>(p.X());
                points[3 * (k - 1) + 1] = static_cast<float>(p.Y());
                points[3 * (k - 1) + 2] = static_cast<float>(p.Z());
            }
            samples += sampler.NbPoints();
        }
    }
    state.SetLabel(shapeName(static_cast<int>(state.range(0))));
    state.counters["edges"] = static_cast<double>(edges.size());
    state.counters["samples"] = static_cast<double>(samples);
}

// Operation inputs: a fuse of a box and a crossing cylinder, the plate minus its 100 holes, and the
// fillet of every edge of a box.
enum Operation { FUSE, CUT, FILLET };

const char* operationName(int op) { return op == FUSE ? "fuse" : op == CUT ? "cut" : "fillet"; }

struct OperationInputs {
    TopoDS_Shape a, b;
    explicit OperationInputs(int op)
    {
        if (op == FUSE) {
            a = BRepPrimAPI_MakeBox(100, 60, 40).Shape();
            b = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 30, -10), gp::DZ()), 20, 60).Shape();
        } else if (op == CUT) {
            a = plate();
            b = holeTools();
        } else {
            a = BRepPrimAPI_MakeBox(100, 60, 40).Shape();
        }
    }
};

TopoDS_Shape rawOperation(int op, const OperationInputs& in)
{
    if (op == FUSE)
        return BRepAlgoAPI_Fuse(in.a, in.b).Shape();
    if (op == CUT)
        return BRepAlgoAPI_Cut(in.a, in.b).Shape();
    return filletAll(in.a, 5);
}

void BM_OperationRaw(benchmark::State& state)
{
    const int op = static_cast<int>(state.range(0));
    const OperationInputs in(op);
    for (auto _ : state)
        benchmark::DoNotOptimize(rawOperation(op, in));
    state.SetLabel(operationName(op));
}

// The bare call followed by the two parts of the result check one after the other, written out by
// hand: what VBrepTools cost before it ran them side by side.
void BM_OperationRawChecked(benchmark::State& state)
{
    const int op = static_cast<int>(state.range(0));
    const OperationInputs in(op);
    for (auto _ : state) {
        const TopoDS_Shape result = rawOperation(op, in);
        bool sound = BRepCheck_Analyzer(result).IsValid();
        if (sound) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(result, props, Standard_True);
            sound = props.Mass() > 0.0;
        }
        benchmark::DoNotOptimize(sound);
    }
    state.SetLabel(operationName(op));
}

// Each part of the result check alone on the operation's result: the analyzer, the analyzer in the
// kernel's parallel mode (no faster on these shapes, so VBrepTools does not use it) and the volume.
// VBrepTools runs the analyzer and the volume side by side, so its check costs about the larger.
void BM_CheckPart(benchmark::State& state)
{
    const int op = static_cast<int>(state.range(0));
    const int part = static_cast<int>(state.range(1));
    const TopoDS_Shape result = rawOperation(op, OperationInputs(op));
    for (auto _ : state) {
        bool sound = false;
        if (part == 2) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(result, props, Standard_True);
            sound = props.Mass() > 0.0;
        } else {
            sound = BRepCheck_Analyzer(result, Standard_True, part == 1).IsValid();
        }
        benchmark::DoNotOptimize(sound);
    }
    const char* partName = part == 0 ? ", analyzer" : part == 1 ? ", parallel analyzer" : ", volume";
    state.SetLabel(std::string(operationName(op)) + partName);
}

void BM_OperationVBrepTools(benchmark::State& state)
{
    const int op = static_cast<int>(state.range(0));
    const OperationInputs in(op);
    std::unique_ptr<VTopoShape> a(VBrepTools::Convert(in.a));
    std::unique_ptr<VTopoShape> b(in.b.IsNull() ? nullptr : VBrepTools::Convert(in.b));
    for (auto _ : state) {
        std::unique_ptr<VTopoShape> result(op == FUSE  ? VBrepTools::Boolean(a.get(), b.get(), BOOLEAN_FUSE)
                                           : op == CUT ? VBrepTools::Boolean(a.get(), b.get(), BOOLEAN_CUT)
                                                       : VBrepTools::Fillet(a.get(), 5));
        if (!result)
            state.SkipWithError("operation failed");
        benchmark::DoNotOptimize(result.get());
    }
    state.SetLabel(operationName(op));
}

// What guarding one kernel call costs: the fault-converting guard of every operation and explorer
// against a bare try block.
void BM_GuardSignals(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(CallKernel([&] { ++n; }));
}

void BM_GuardBareTry(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) {
        bool ok = true;
        try {
            ++n;
        } catch (...) {
            ok = false;
        }
        benchmark::DoNotOptimize(ok);
    }
}

// A small operation through VBrepTools and through the bare kernel call.
void BM_LineVBrepTools(benchmark::State& state)
{
    for (auto _ : state) {
        std::unique_ptr<VTopoShape> line(VBrepTools::MakeLine(VMath::Vector3(0, 0, 0), VMath::Vector3(1, 2, 3)));
        benchmark::DoNotOptimize(line.get());
    }
}

void BM_LineRaw(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3)).Shape());
}

}  // namespace

BENCHMARK(BM_GuardSignals);
BENCHMARK(BM_GuardBareTry);
BENCHMARK(BM_LineRaw);
BENCHMARK(BM_LineVBrepTools);
BENCHMARK(BM_TessellateRawSerial)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateRawPerFace)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateRawParallel)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TessellateFaceExplor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesRaw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EdgesExplor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
// Wall time: the result check uses a second thread.
BENCHMARK(BM_OperationRaw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OperationRawChecked)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OperationVBrepTools)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckPart)->ArgsProduct({{FUSE, CUT, FILLET}, {0, 1, 2}})->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
