// A Move drag of 100 selected box nodes, one mouse move an iteration, through the loaded plug-in's
// editor and the view's editor manager, against the same 100 translations made directly and one
// redraw, in the same run. A third case redraws after every node, as a drag drawing once a node
// would. Each reports its redraws per move; every redraw draws the 100 boxes off screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/base/TSingleton.h"
#include "data/VrEntityFactory.h"
#include "designdata/VmDocument3d.h"
#include "designdata/VmEntityNode.h"
#include "designdata/VmViewContext3d.h"
#include "designdata/tests/support/DesignTestViews.h"
#include "designdata/tests/support/RealPlugins.h"
#include "mvc/VmCommandIds.h"
#include "mvc/VmCommandRoute.h"
#include "mvc/VmContextEvent.h"
#include "mvc/VmEditorMgr.h"
#include "mvc/VmInputCodes.h"
#include "viz3d/VRenderWindow.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/VSelectionSet.h"
#include "vizdb/VCameraOperator.h"
#include "vizdb/VViewport.h"

using namespace Ostrel;
using VMath::Vector3;

namespace {

constexpr int kNodes = 100;
constexpr double kView = 256.0;

// 100 selected boxes on a 10 by 10 lattice, seen from above at one unit a pixel.
struct Scene {
    Scene()
    {
        view.OnSize(VMath::Vector2(0, 0), VMath::Vector2(kView, kView));
        ready = DesignTest::LoadRealPlugins({L"libVelDesignCmd.so"}) && view.Initialize(VmHandle());
        if (!ready)
            return;
        VRenderWindow& window = *view.GetRenderWindow();
        window.GetViewport()->SetScale(1.0);
        VCameraOperator(window.GetCamera(), window.GetViewport())
            .InitializeCamera(Vector3(0, 0, 1000), Vector3::ZERO, Vector3::UNIT_Y);
        VmViewContext3d& context = *view.Context();
        for (int i = 0; i < kNodes; ++i) {
            const Vector3 corner(-100.0 + 20.0 * (i % 10), -100.0 + 20.0 * (i / 10), 0.0);
            VmEntityNode* node = context.AddEntity(VrEntityFactory::MakeBox(corner, Vector3::UNIT_Z, {8, 8, 8}));
            context.getSelectionSet()->AddItem(new VSelectedInstance(node, 0.0));
            nodes.push_back(node);
        }
        view.Draw(1);  // converts the shapes once, outside the timing
        view.policies.clear();
    }
    ~Scene() { view.Destroy(); }

    VmDocument3d document;
    DesignTest::RecordingView view{&document};
    std::vector<VmEntityNode*> nodes;
    bool ready = false;
};

bool Ready(benchmark::State& state, const Scene& scene)
{
    if (!scene.ready)
        state.SkipWithError("no plug-ins or no off-screen OpenGL");
    return scene.ready;
}

// Translates every node by the step, redrawing after each node or once after all.
void MoveDirectly(Scene& scene, double step, bool redrawEachNode)
{
    for (VmEntityNode* node : scene.nodes) {
        node->Translate(node->GetPosition() + Vector3(step, 0, 0));
        if (redrawEachNode)
            scene.view.Context()->Update(20);
    }
    if (!redrawEachNode)
        scene.view.Context()->Update(20);
}

void Report(benchmark::State& state, Scene& scene)
{
    state.counters["redraws/move"] = benchmark::Counter(double(scene.view.policies.size()) / state.iterations());
}

// Through the editor: a Ctrl press on empty space keeps the selection, then moves with the button held.
void BM_MoveDragEditor(benchmark::State& state)
{
    Scene scene;
    if (!Ready(state, scene))
        return;
    if (!TSingleton<VmCommandRoute>::Instance().executeCommand(VmCommandIds::Move, scene.view.Context())) {
        state.SkipWithError("Move did not start");
        return;
    }
    VmEditorMgr& editors = *scene.view.GetEditorMgr();
    VmContextEvent down(250, 5, VmMouseFlags::LeftButton | VmMouseFlags::Control);
    editors.onLButtonDown(down);
    scene.view.policies.clear();
    double x = 250;
    for (auto _ : state) {
        x = x == 250 ? 249 : 250;
        VmContextEvent move(x, 5, VmMouseFlags::LeftButton);
        editors.onMouseMove(move);
    }
    Report(state, scene);
    if (scene.nodes.front()->GetPosition().y != 0.0)
        state.SkipWithError("the drag did not move the nodes along x only");
}

// The reference: the same translations set directly, and one redraw.
void BM_MoveDirectOneRedraw(benchmark::State& state)
{
    Scene scene;
    if (!Ready(state, scene))
        return;
    double step = 1.0;
    for (auto _ : state)
        MoveDirectly(scene, step = -step, false);
    Report(state, scene);
}

// A redraw after every node.
void BM_MoveDirectRedrawPerNode(benchmark::State& state)
{
    Scene scene;
    if (!Ready(state, scene))
        return;
    double step = 1.0;
    for (auto _ : state)
        MoveDirectly(scene, step = -step, true);
    Report(state, scene);
}

}  // namespace

BENCHMARK(BM_MoveDragEditor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDirectOneRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoveDirectRedrawPerNode)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
