// Hover picks among 1,000 and 10,000 nodes spread over a grid: the pick index against picking every
// node (the loop the scene used before the index) over the same scene and rays, also while one node is
// dragged between picks, and the index's build time. No drawing: the picks work on boxes alone.
#include <cmath>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "viz3d/VPickIndex.h"
#include "viz3d/VRenderNodeManager.h"
#include "viz3d/VRenderNode.h"
#include "viz3d/VSelectContext.h"
#include "viz3d/VSelectedItem.h"
#include "viz3d/tests/support/PickBoxNode.h"

using namespace Ostrel;
using VMath::AxisAlignedBox;
using VMath::Vector3;

namespace {

using BoxNode = VelTest::PickBoxNode;

// The scene's own loop over every visible node.
class LoopNodes : public VRenderNodeManagerDefault {
public:
    int Loop(VSelectContext& context, std::list<VRenderNode*>& nodes) { return doSelect(context, &nodes); }
};

struct Scene {
    std::vector<std::unique_ptr<BoxNode>> owned;
    std::list<VRenderNode*> nodes;
    std::vector<VMath::Ray> rays;
};

// Nodes of 10 units on a square grid 15 units apart in x and y, at random heights, seen from above
// with a slight tilt, as a plate of parts in a top view.
Scene& TheScene(int count)
{
    static std::map<int, std::unique_ptr<Scene>> scenes;
    std::unique_ptr<Scene>& scene = scenes[count];
    if (!scene) {
        scene = std::make_unique<Scene>();
        std::mt19937 random(5);
        std::uniform_real_distribution<double> height(0.0, 50.0), unit(0.0, 1.0);
        const int side = static_cast<int>(std::ceil(std::sqrt(count)));
        for (int i = 0; i < count; ++i) {
            auto* node = new BoxNode;
            node->SetBBox(AxisAlignedBox(0, 0, 0, 10, 10, 10));
            node->Translate(Vector3((i % side) * 15.0, (i / side) * 15.0, height(random)));
            scene->owned.emplace_back(node);
            scene->nodes.push_back(node);
        }
        for (int i = 0; i < 256; ++i) {
            Vector3 direction(0.05, -0.03, -1.0);
            direction.normalise();
            scene->rays.emplace_back(Vector3(unit(random) * side * 15.0, unit(random) * side * 15.0, 1000.0),
                                     direction);
        }
    }
    return *scene;
}

// Arg 0: node count; arg 1: 1 to move one node before every pick.
template <bool Indexed>
void HoverPick(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    const bool drag = state.range(1) != 0;
    VPickIndex index;
    LoopNodes loop;
    BoxNode* dragged = scene.owned.front().get();
    const Vector3 home = dragged->GetPosition();
    size_t ray = 0;
    long hits = 0;
    for (auto _ : state) {
        if (drag)
            dragged->Translate(home + Vector3(static_cast<double>(ray % 64), 0, 0));
        VSelectContext context(nullptr, nullptr, nullptr);
        context.SetRay(scene.rays[ray++ % scene.rays.size()]);
        hits += Indexed ? index.Select(context, scene.nodes) : loop.Loop(context, scene.nodes);
    }
    dragged->Translate(home);
    state.counters["hits/pick"] = benchmark::Counter(static_cast<double>(hits) / state.iterations());
    if (Indexed)
        state.counters["builds"] = index.GetBuildCount();
}

void IndexBuild(benchmark::State& state)
{
    Scene& scene = TheScene(static_cast<int>(state.range(0)));
    VSelectContext context(nullptr, nullptr, nullptr);
    context.SetRay(scene.rays.front());
    for (auto _ : state) {
        VPickIndex index;
        benchmark::DoNotOptimize(index.Select(context, scene.nodes));
    }
}

}  // namespace

BENCHMARK_TEMPLATE(HoverPick, true)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(HoverPick, false)->ArgsProduct({{1000, 10000}, {0, 1}})->Unit(benchmark::kMicrosecond);
BENCHMARK(IndexBuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
