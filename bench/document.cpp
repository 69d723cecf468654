// The design document and the 3D view, each against a named reference in the same run:
// - AddEntity, RemoveEntity, MakeGroup and MakeUngroup over 10,000 regenerated boxes (the real builder
//   plug-ins) against the bare bookkeeping: a VrProject and a std::map<int, VmEntityNode*>;
// - the bytes of one node (its object and what it allocates);
// - one mouse event through a 3D view's editor manager and camera controller (Ctrl-left and Ctrl-right
//   drag steps, a wheel notch, a plain move with its widget pick) against the bare VCameraOperator call;
// - a pick editor's hover over 10,000 boxes against brute-force loops of ray and box tests, over a
//   packed array of world boxes and through the document's node map.
// The 10,000-box benchmarks time only the operation (manual time: the Time column; CPU includes setup).
// Redraws are counted per event ("draws/event"): the view's Draw only counts, so drawing is not timed.
#include "data/VrEntity.h"
#include "data/VrEntityFactory.h"
#include "data/VrProject.h"
#include "designdata/VmCameraControler3d.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmGroupNode.h"
#include "designdata/VmPickEditor.h"
#include "designdata/VmView3d.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/VmViewState3d.h"
#include "designdata/tests/support/RealPlugins.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmDisplayManager.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmInputCodes.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSceneManager.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VCamera.h"
#include "vizdb/VCameraOperator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <chrono>
#include <map>
#include <memory>
#include <malloc.h>
#include <set>
#include <type_traits>
#include <vector>

using namespace Ostrel;
using VMath::Vector3;

namespace {

constexpr int kBoxes = 10000;
constexpr int kSide = 100;  // boxes per row

// A regenerated box of the grid, 1 x 1 x 2, spaced 2 apart; the middle one holds the origin off its
// centre, so the ray through the view's centre enters it through a face, not along an edge.
VrEntity* MakeGridBox(int i)
{
    const Vector3 corner(2.0 * (i % kSide - kSide / 2) - 0.3, 2.0 * (i / kSide - kSide / 2) - 0.5, 0.0);
    VrEntity* box = VrEntityFactory::MakeBox(corner, Vector3::UNIT_Z, Vector3(1, 1, 2));
    if (box)
        box->Regenerate();
    return box;
}

// What the view is fitted to: the grid, centred on the origin's box (its z from 0 to 1 only).
const VMath::AxisAlignedBox kGridBox(-100.5, -100.5, 0.0, 100.5, 100.5, 1.0);

bool Plugins(benchmark::State& state)
{
    if (DesignTest::LoadRealPlugins() && VrEntityFactory::MakeBox(Vector3::ZERO, Vector3::UNIT_Z, Vector3(1, 1, 1)))
        return true;
    state.SkipWithError("the builder plug-ins did not load");
    return false;
}

// Boxes the benchmark keeps (nodes do not own their entities), made once.
const std::vector<std::unique_ptr<VrEntity>>& KeptBoxes()
{
    static const std::vector<std::unique_ptr<VrEntity>> boxes = [] {
        std::vector<std::unique_ptr<VrEntity>> made;
        for (int i = 0; i < kBoxes; ++i)
            made.emplace_back(MakeGridBox(i));
        return made;
    }();
    return boxes;
}

std::vector<VrEntity*> FreshBoxes()
{
    std::vector<VrEntity*> boxes;
    for (int i = 0; i < kBoxes; ++i)
        boxes.push_back(MakeGridBox(i));
    return boxes;
}

// Times the rest of its scope as the iteration's time (the benchmarks use manual time): setup before
// it and the teardown of what was declared before it stay out.
class Clock {
public:
    explicit Clock(benchmark::State& state) : m_state(state), m_start(std::chrono::steady_clock::now()) {}
    ~Clock()
    {
        m_state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count());
    }

private:
    benchmark::State& m_state;
    std::chrono::steady_clock::time_point m_start;
};

// The bare bookkeeping the document's operations are measured against.
struct BareTable {
    ~BareTable()
    {
        for (auto& entry : nodes)
            delete entry.second;
    }
    VrProject project;
    std::map<int, VmEntityNode*> nodes;
    int next = -100;
};

void FillDocument(VmDocument3d& doc)
{
    for (const auto& box : KeptBoxes())
        doc.AddEntityNode(new VmEntityNode(box.get()));
}

// A document or bare table holding a node of each kept box, and its node ids.
template <class Table>
struct Filled {
    Filled()
    {
        if constexpr (std::is_same_v<Table, VmDocument3d>) {
            FillDocument(*table);
            for (auto it = table->begin(); it != table->end(); ++it)
                ids.insert(it->first);
        } else {
            for (const auto& box : KeptBoxes()) {
                auto* node = new VmEntityNode(box.get());
                node->SetId(--table->next);
                table->nodes[static_cast<int>(node->GetId())] = node;
                ids.insert(node->GetId());
            }
        }
    }
    std::unique_ptr<Table> table = std::make_unique<Table>();
    std::set<long> ids;
};

// Adds 10,000 fresh regenerated boxes per iteration; only the adding is timed.
template <class Add>
void AddBoxes(benchmark::State& state, Add add)
{
    if (!Plugins(state))
        return;
    for (auto _ : state) {
        auto doc = std::make_unique<VmDocument3d>();
        auto bare = std::make_unique<BareTable>();
        const std::vector<VrEntity*> boxes = FreshBoxes();
        const Clock clock(state);
        for (VrEntity* box : boxes)
            add(*doc, *bare, box);
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

// Runs the operation on a filled table per iteration; only the operation is timed.
template <class Table, class Operation>
void OnFilled(benchmark::State& state, Operation operation)
{
    if (!Plugins(state))
        return;
    for (auto _ : state) {
        Filled<Table> filled;
        const Clock clock(state);
        operation(*filled.table, filled.ids);
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void BM_AddEntityDocument(benchmark::State& state)
{
    AddBoxes(state, [](VmDocument3d& doc, BareTable&, VrEntity* box) { benchmark::DoNotOptimize(doc.AddEntity(box)); });
}

// The project takes the entity, which is regenerated (nothing to build) and gets its node in the map.
void BM_AddEntityBare(benchmark::State& state)
{
    AddBoxes(state, [](VmDocument3d&, BareTable& bare, VrEntity* box) {
        bare.project.AddEntity(box);
        box->Regenerate();
        auto* node = new VmEntityNode(box);
        node->SetId(--bare.next);
        bare.nodes[static_cast<int>(node->GetId())] = node;
    });
}

void BM_RemoveEntityDocument(benchmark::State& state)
{
    OnFilled<VmDocument3d>(state, [](VmDocument3d& doc, const std::set<long>& ids) {
        for (long id : ids)
            doc.RemoveEntity(static_cast<int>(id));
    });
}

void BM_RemoveEntityBare(benchmark::State& state)
{
    OnFilled<BareTable>(state, [](BareTable& bare, const std::set<long>& ids) {
        for (long id : ids) {
            const auto it = bare.nodes.find(static_cast<int>(id));
            delete it->second;
            bare.nodes.erase(it);
        }
    });
}

void BM_MakeGroupDocument(benchmark::State& state)
{
    OnFilled<VmDocument3d>(state,
                           [](VmDocument3d& doc, const std::set<long>& ids) { benchmark::DoNotOptimize(doc.MakeGroup(ids)); });
}

VmGroupNode* GroupBare(BareTable& bare, const std::set<long>& ids)
{
    auto* group = new VmGroupNode;
    group->SetId(--bare.next);
    for (long id : ids) {
        const auto it = bare.nodes.find(static_cast<int>(id));
        group->AddNode(it->second);
        bare.nodes.erase(it);
    }
    bare.nodes[static_cast<int>(group->GetId())] = group;
    return group;
}

void BM_MakeGroupBare(benchmark::State& state)
{
    OnFilled<BareTable>(state, [](BareTable& bare, const std::set<long>& ids) { GroupBare(bare, ids); });
}

// Argument 0: the group as made; 1: moved and turned, so each child's placement is composed.
void BM_MakeUngroupDocument(benchmark::State& state)
{
    if (!Plugins(state))
        return;
    for (auto _ : state) {
        Filled<VmDocument3d> filled;
        VmGroupNode* group = filled.table->MakeGroup(filled.ids);
        if (state.range(0)) {
            group->Translate(Vector3(5, 0, 0));
            group->Rotation(Vector3(0, 0, 90));
        }
        const Clock clock(state);
        benchmark::DoNotOptimize(filled.table->MakeUngroup(group->GetId()));
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

// Children back into the map under their ids, the group deleted; no placement to compose.
void BM_MakeUngroupBare(benchmark::State& state)
{
    if (!Plugins(state))
        return;
    for (auto _ : state) {
        Filled<BareTable> filled;
        BareTable& bare = *filled.table;
        VmGroupNode* group = GroupBare(bare, filled.ids);
        const Clock clock(state);
        bare.nodes.erase(static_cast<int>(group->GetId()));
        const std::list<VmEntityNode*> children = group->GetChildren();
        for (VmEntityNode* child : children) {
            group->RemoveNode(child);
            bare.nodes[static_cast<int>(child->GetId())] = child;
        }
        delete group;
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

// The bytes of one node of a regenerated box: its object and every allocation its constructor
// makes, with the allocator's own overhead, averaged over 10,000 nodes.
void BM_NodeBytes(benchmark::State& state)
{
    if (!Plugins(state))
        return;
    VrEntity* box = KeptBoxes().front().get();
    std::vector<VmEntityNode*> nodes;
    nodes.reserve(kBoxes);
    double bytes = 0.0;
    for (auto _ : state) {
        const size_t before = mallinfo2().uordblks;
        {
            const Clock clock(state);
            for (int i = 0; i < kBoxes; ++i)
                nodes.push_back(new VmEntityNode(box));
        }
        bytes = double(mallinfo2().uordblks - before) / kBoxes;
        for (VmEntityNode* node : nodes)
            delete node;
        nodes.clear();
    }
    state.counters["sizeof"] = double(sizeof(VmEntityNode));
    state.counters["bytes/node"] = bytes;
    state.counters["sizeof group"] = double(sizeof(VmGroupNode));
}

// The 3D view on the off-screen window; Draw counts the redraws and draws only when asked to.
class BenchView : public VmView3d {
public:
    explicit BenchView(VmDocument* document) : VmView3d(document, std::make_unique<VRenderWindowOffscene>()) {}
    void Draw(unsigned policy) override
    {
        ++draws;
        if (render)
            VmView3d::Draw(policy);
    }
    long draws = 0;
    bool render = false;
};

class BenchDisplay : public VmDisplayManager {
public:
    BenchDisplay() : VmDisplayManager(L"VmDisplayManager3d") {}
    VmCameraControler* CreateCameraControler(VmView* view) override
    {
        return new VmCameraControler3d(static_cast<VmView3d*>(view));
    }
    VmViewContext* CreateViewContext(VmView* view) override { return new VmViewContext3d(view); }
    VmViewState* CreateViewState(VmView* view) override { return new VmViewState3d(view); }
};

class ToolbarDocument : public VmDocument3d {
public:
    using VmDocument3d::LoadToolbars;
};

// A document of the 10,000 boxes with its toolbars, in an 800 x 600 view fitted to them, drawn once.
struct Scene {
    Scene()
    {
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        if (!VmDisplayManager::Find(L"VmDisplayManager3d"))
            VmDisplayManager::Register(new BenchDisplay);
        FillDocument(doc);
        doc.SetBBox(kGridBox);
        doc.LoadToolbars();
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(800, 600));
        ready = view.Initialize(VmHandle());
        if (!ready)
            return;
        Editors().getCameraControler()->fitAll();
        Editors().getCameraControler()->updateRotationCenter();
        view.render = true;
        view.Draw(1);
        view.render = false;
        view.draws = 0;
    }
    ~Scene() { view.Destroy(); }
    VmEditorMgr& Editors() { return *view.GetEditorMgr(); }
    VCameraOperator Operator() const
    {
        return VCameraOperator(view.GetRenderWindow()->GetCamera(), view.GetRenderWindow()->GetViewport());
    }

    ToolbarDocument doc;
    BenchView view{&doc};
    bool ready = false;
};

// The scene, or null with the benchmark marked skipped.
std::unique_ptr<Scene> MakeScene(benchmark::State& state)
{
    if (!Plugins(state))
        return nullptr;
    auto scene = std::make_unique<Scene>();
    if (scene->ready)
        return scene;
    state.SkipWithError("no off-screen OpenGL");
    return nullptr;
}

constexpr unsigned kLeft = VmMouseFlags::LeftButton;
constexpr unsigned kRight = VmMouseFlags::RightButton;
constexpr unsigned kCtrl = VmMouseFlags::Control;

// Moves between two pixels after pressing with the flags (none: no press), so the camera stays put.
void Moves(benchmark::State& state, unsigned flags, double x0, double y0, double x1, double y1)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VmEditorMgr& editors = scene->Editors();
    VmContextEvent down(x0, y0, flags);
    if (flags & kLeft)
        editors.onLButtonDown(down);
    if (flags & kRight)
        editors.onRButtonDown(down);
    scene->view.draws = 0;
    bool first = true;
    for (auto _ : state) {
        VmContextEvent move(first ? x1 : x0, first ? y1 : y0, flags);
        benchmark::DoNotOptimize(editors.onMouseMove(move));
        first = !first;
    }
    state.counters["draws/event"] = benchmark::Counter(double(scene->view.draws) / state.iterations());
}

void BM_RotateStepEditorMgr(benchmark::State& state) { Moves(state, kLeft | kCtrl, 400, 300, 401, 300); }

void BM_RotateStepBareOperator(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VCameraOperator op = scene->Operator();
    const Vector3 centre = kGridBox.getCenter();
    int dx = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(op.FreeRotation(dx, 0, centre));
        dx = -dx;
    }
}

void BM_PanStepEditorMgr(benchmark::State& state) { Moves(state, kRight | kCtrl, 400, 300, 401, 300); }

void BM_PanStepBareOperator(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VCameraOperator op = scene->Operator();
    int dx = 1;
    for (auto _ : state) {
        op.Pan(dx, 0);
        benchmark::DoNotOptimize(scene->view.GetRenderWindow()->GetCamera()->GetPosition());
        dx = -dx;
    }
}

void BM_WheelNotchEditorMgr(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VmEditorMgr& editors = scene->Editors();
    int16_t delta = 120;
    for (auto _ : state) {
        VmContextEvent wheel(300, 200, 0);
        wheel.SetWheelDelta(delta);
        benchmark::DoNotOptimize(editors.onMouseWheel(wheel));
        delta = static_cast<int16_t>(-delta);
    }
    state.counters["draws/event"] = benchmark::Counter(double(scene->view.draws) / state.iterations());
}

void BM_WheelNotchBareOperator(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VCameraOperator op = scene->Operator();
    int delta = 120;
    for (auto _ : state) {
        op.Zoom(delta, VMath::Vector2(300, 200), Vector3::ZERO);
        benchmark::DoNotOptimize(scene->view.GetRenderWindow()->GetCamera()->GetPosition());
        delta = -delta;
    }
}

// A plain move of the camera controller: the widget pick, no redraw while it finds the same.
void BM_HoverCameraControler(benchmark::State& state) { Moves(state, 0, 400, 300, 401, 300); }

// The pick editor's hover over the 10,000 boxes: the same box under the cursor (no redraw), or
// between a box and empty space (a redraw each).
void PickHover(benchmark::State& state, double x1, double y1)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    VmEditorMgr& editors = scene->Editors();
    editors.startEditor(new VmPickEditor);
    VmContextEvent first(400, 300, 0);
    editors.onMouseMove(first);
    scene->view.draws = 0;
    bool there = true;
    for (auto _ : state) {
        VmContextEvent move(there ? x1 : 400, there ? y1 : 300, 0);
        benchmark::DoNotOptimize(editors.onMouseMove(move));
        there = !there;
    }
    state.counters["draws/event"] = benchmark::Counter(double(scene->view.draws) / state.iterations());
    state.counters["hovered"] = double(scene->view.GetSceneManager()->GetDynamicSelectionSet()->Count());
}

void BM_PickHoverSameBox(benchmark::State& state) { PickHover(state, 400, 300); }
void BM_PickHoverBoxAndEmpty(benchmark::State& state) { PickHover(state, 10, 10); }

// The reference: the cursor's ray tested against every box's world box, keeping the nearest.
void BM_PickHoverBruteForce(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    std::vector<VMath::AxisAlignedBox> boxes;
    for (auto it = scene->doc.begin(); it != scene->doc.end(); ++it) {
        VMath::AxisAlignedBox box = VmDocument3d::toEntity(it)->GetBBox();
        box.transformAffine(VmDocument3d::toEntity(it)->GetTransform());
        boxes.push_back(box);
    }
    for (auto _ : state) {
        const VMath::Ray ray = scene->view.GetRenderWindow()->ScreenToWorld(400, 300);
        double nearest = 1e300;
        int hit = -1;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const std::pair<bool, double> at = ray.intersects(boxes[i]);
            if (at.first && at.second < nearest) {
                nearest = at.second;
                hit = static_cast<int>(i);
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}

// The same brute force, but through the document's node map and each node's own box and placement,
// as any pick over the nodes must reach them.
void BM_PickHoverBruteForceNodes(benchmark::State& state)
{
    const std::unique_ptr<Scene> scene = MakeScene(state);
    if (!scene)
        return;
    for (auto _ : state) {
        const VMath::Ray ray = scene->view.GetRenderWindow()->ScreenToWorld(400, 300);
        double nearest = 1e300;
        const VmEntityNode* hit = nullptr;
        for (auto it = scene->doc.begin(); it != scene->doc.end(); ++it) {
            const VmEntityNode* node = VmDocument3d::toEntity(it);
            if (!node->IsVisible())
                continue;
            VMath::AxisAlignedBox box = node->GetBBox();
            box.transformAffine(node->GetTransform());
            const std::pair<bool, double> at = ray.intersects(box);
            if (at.first && at.second < nearest) {
                nearest = at.second;
                hit = node;
            }
        }
        benchmark::DoNotOptimize(hit);
    }
}

}  // namespace

BENCHMARK(BM_AddEntityDocument)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_AddEntityBare)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_RemoveEntityDocument)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_RemoveEntityBare)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_MakeGroupDocument)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_MakeGroupBare)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_MakeUngroupDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_MakeUngroupBare)->Unit(benchmark::kMillisecond)->Iterations(20)->UseManualTime();
BENCHMARK(BM_NodeBytes)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_RotateStepEditorMgr);
BENCHMARK(BM_RotateStepBareOperator);
BENCHMARK(BM_PanStepEditorMgr);
BENCHMARK(BM_PanStepBareOperator);
BENCHMARK(BM_WheelNotchEditorMgr);
BENCHMARK(BM_WheelNotchBareOperator);
BENCHMARK(BM_HoverCameraControler);
BENCHMARK(BM_PickHoverSameBox)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickHoverBoxAndEmpty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickHoverBruteForce)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickHoverBruteForceNodes)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
