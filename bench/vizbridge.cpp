// Converting topology into presentation shapes through a stable shape, against the face and edge
// explorers run over the same built tree into plain vectors, in the same run: (a) a compound of 1,667
// boxes (10,002 faces; the tree and the map dominate) and (b) a 200 x 200 x 10 plate with 100 holes
// (the mesh dominates). Every run starts from a fresh copy of the kernel shape, so no mesh is cached.
// Memory: the heap the presentation tree and the map hold, per presentation node and per triangle.
#include "geom/VBrepTools.h"
#include "geom/VTopoCompSolid.h"
#include "geom/VTopoCompound.h"
#include "geom/VTopoEdge.h"
#include "geom/VTopoEdgeExplor.h"
#include "geom/VTopoFace.h"
#include "geom/VTopoFaceExplor.h"
#include "geom/VTopoShell.h"
#include "geom/VTopoSolid.h"
#include "geom/VTopoVertex.h"
#include "geom/VTopoWire.h"
#include "vizbridge/VStableShape.h"
#include "vizdb/VPrsCompSolid.h"
#include "vizdb/VPrsCompound.h"
#include "vizdb/VPrsEdge.h"
#include "vizdb/VPrsFace.h"
#include "vizdb/VPrsShell.h"
#include "vizdb/VPrsSolid.h"
#include "vizdb/VPrsVertex.h"
#include "vizdb/VPrsWire.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

using namespace Ostrel;

namespace {

TopoDS_Shape Boxes()
{
    BRep_Builder builder;
    TopoDS_Compound boxes;
    builder.MakeCompound(boxes);
    for (int i = 0; i < 1667; ++i)
        builder.Add(boxes, BRepPrimAPI_MakeBox(gp_Pnt(15.0 * (i % 41), 15.0 * (i / 41), 0), 10, 10, 10).Shape());
    return boxes;
}

// The kernel benchmark's plate: 10 x 10 holes of radius 4 through a 200 x 200 x 10 plate.
TopoDS_Shape Plate()
{
    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            builder.Add(holes,
                        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(10 + 20 * i, 10 + 20 * j, -1), gp::DZ()), 4, 12).Shape());
    return BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(200, 200, 10).Shape(), holes).Shape();
}

const TopoDS_Shape& TestShape(int which)
{
    static const TopoDS_Shape boxes = Boxes();
    static const TopoDS_Shape plate = Plate();
    return which == 0 ? boxes : plate;
}

const char* ShapeName(int which) { return which == 0 ? "1,667 boxes" : "plate, 100 holes"; }

// A fresh, fully built tree over a copy of the kernel shape that holds no mesh.
std::unique_ptr<VTopoShape> FreshTree(int which)
{
    std::unique_ptr<VTopoShape> tree(VBrepTools::Convert(BRepBuilderAPI_Copy(TestShape(which), true, false).Shape()));
    tree->Build(SHAPE_BUILD_FULL);
    return tree;
}

// Every face and edge node of a built tree, in the order the bridge meets them.
struct Collector : VTopoVisitor {
    std::vector<VTopoFace*> faces;
    std::vector<VTopoEdge*> edges;
    bool Descend(VTopoShape* node)
    {
        node->Visit(this);
        return true;
    }
    bool OnVisit(VTopoCompound* n) override { return Descend(n); }
    bool OnVisit(VTopoCompSolid* n) override { return Descend(n); }
    bool OnVisit(VTopoSolid* n) override { return Descend(n); }
    bool OnVisit(VTopoShell* n) override { return Descend(n); }
    bool OnVisit(VTopoWire* n) override { return Descend(n); }
    bool OnVisit(VTopoVertex*) override { return true; }
    bool OnVisit(VTopoFace* n) override
    {
        faces.push_back(n);
        return Descend(n);
    }
    bool OnVisit(VTopoEdge* n) override
    {
        edges.push_back(n);
        return Descend(n);
    }
};

// Presentation nodes, triangles and the bytes of their buffers.
struct Census : VPrsVisitor {
    std::size_t nodes = 0;
    std::size_t triangles = 0;
    std::size_t bufferBytes = 0;
    bool Descend(VPrsShape* shape)
    {
        ++nodes;
        shape->Visit(this);
        return true;
    }
    bool OnVisit(VPrsCompound* s) override { return Descend(s); }
    bool OnVisit(VPrsCompSolid* s) override { return Descend(s); }
    bool OnVisit(VPrsSolid* s) override { return Descend(s); }
    bool OnVisit(VPrsShell* s) override { return Descend(s); }
    bool OnVisit(VPrsWire* s) override { return Descend(s); }
    bool OnVisit(VPrsVertex* s) override { return Descend(s); }
    bool OnVisit(VPrsFace* s) override
    {
        triangles += s->IndexBuffer().size() / 3;
        bufferBytes += s->VertexBuffer().capacity() * sizeof(float) + s->NormalBuffer().capacity() * sizeof(float) +
                       s->IndexBuffer().capacity() * sizeof(unsigned int);
        return Descend(s);
    }
    bool OnVisit(VPrsEdge* s) override
    {
        bufferBytes += s->PointBuffer().capacity() * sizeof(float);
        return Descend(s);
    }
};

std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_ExplorersReference(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    std::size_t triangles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VTopoShape> tree = FreshTree(which);
        state.ResumeTiming();
        Collector collector;
        tree->SelfVisit(&collector);
        triangles = 0;
        std::vector<std::vector<float>> points(collector.faces.size()), normals(collector.faces.size());
        std::vector<std::vector<unsigned int>> indices(collector.faces.size());
        std::vector<std::vector<float>> polylines(collector.edges.size());
        for (std::size_t i = 0; i < collector.faces.size(); ++i) {
            VTopoFaceExplor(*collector.faces[i]).Explor(&points[i], &indices[i], &normals[i]);
            triangles += indices[i].size() / 3;
        }
        for (std::size_t i = 0; i < collector.edges.size(); ++i)
            VTopoEdgeExplor(*collector.edges[i]).Explor(&polylines[i]);
        benchmark::DoNotOptimize(points.data());
        state.PauseTiming();
        points.clear();
        normals.clear();
        indices.clear();
        polylines.clear();
        tree.reset();
        state.ResumeTiming();
    }
    state.SetLabel(ShapeName(which));
    state.counters["triangles"] = static_cast<double>(triangles);
}

void BM_StableShapeConvert(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    Census census;
    double heldBytes = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<VTopoShape> tree = FreshTree(which);
        auto handle = std::make_unique<VStableShape>();
        state.ResumeTiming();
        handle->SetTopoShape({tree.get()});
        benchmark::DoNotOptimize(handle->GetPrsShape().size());
        state.PauseTiming();
        census = Census();
        for (VPrsShape* shape : handle->GetPrsShape())
            shape->SelfVisit(&census);
        // What deleting the handle gives back is the presentation tree, its buffers and the map; the
        // kernel's mesh stays with the tree.
        const std::size_t before = HeapInUse();
        handle.reset();
        heldBytes = static_cast<double>(before - HeapInUse());
        tree.reset();
        state.ResumeTiming();
    }
    const double treeAndMap = heldBytes - static_cast<double>(census.bufferBytes);
    state.SetLabel(ShapeName(which));
    state.counters["nodes"] = static_cast<double>(census.nodes);
    state.counters["triangles"] = static_cast<double>(census.triangles);
    state.counters["tree+map B/node"] = treeAndMap / static_cast<double>(census.nodes);
    state.counters["tree+map B/triangle"] = treeAndMap / static_cast<double>(census.triangles);
    state.counters["all B/triangle"] = heldBytes / static_cast<double>(census.triangles);
}

}  // namespace

BENCHMARK(BM_ExplorersReference)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableShapeConvert)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
