// Cost of change propagation through two-way bound parameter items against a bare signals2 chain
// of the same length, and the memory one parameter item holding a double takes.
#include "core/param/TwoWayBind.h"
#include "core/param/VrParameterHelpers.h"

#include "bench/support/CountingNew.h"

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>
#include <vector>


using namespace Ostrel;

namespace {

// head plus `links` items, each two-way bound to the next.
void BM_BoundItemChain(benchmark::State& state)
{
    const int links = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<VrParameterItem>> items;
    for (int i = 0; i <= links; ++i) {
        items.push_back(std::make_unique<VrParameterItem>(L"Item", new VrDoubleValue(0.0), VrParamDef()));
    }
    for (int i = 0; i < links; ++i) {
        TwoWayBind().Connect(*items[i], *items[i + 1]);
    }
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        SetItemValue(items.front().get(), value);
    }
    if (GetItemValue<double>(items.back().get()) != value) {
        state.SkipWithError("the change did not reach the end of the chain");
    }
}

// The reference: one signal per link whose slot stores the value and emits the next signal.
void BM_BareSignalChain(benchmark::State& state)
{
    using Signal = boost::signals2::signal<void(double)>;
    const int links = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<Signal>> signals;
    std::vector<double> values(links + 1, 0.0);
    for (int i = 0; i <= links; ++i) {
        signals.push_back(std::make_unique<Signal>());
    }
    for (int i = 0; i < links; ++i) {
        Signal* next = signals[i + 1].get();
        double* stored = &values[i + 1];
        signals[i]->connect([next, stored](double v) {
            if (*stored != v) {
                *stored = v;
                (*next)(v);
            }
        });
    }
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        values[0] = value;
        (*signals.front())(value);
    }
    if (values.back() != value) {
        state.SkipWithError("the change did not reach the end of the chain");
    }
}

// Bytes of one item holding a double (the object and every heap request it makes), and of the
// bare reference: a signal and a double.
void BM_ItemMemory(benchmark::State& state)
{
    std::size_t itemBytes = 0;
    std::size_t bareBytes = 0;
    for (auto _ : state) {
        std::size_t before = g_requestedBytes.load();
        auto item = std::make_unique<VrParameterItem>(L"Cylinder_Radius", new VrDoubleValue(1.0), VrParamDef());
        itemBytes = g_requestedBytes.load() - before;
        before = g_requestedBytes.load();
        auto bare = std::make_unique<std::pair<boost::signals2::signal<void(double)>, double>>();
        bareBytes = g_requestedBytes.load() - before;
        benchmark::DoNotOptimize(item.get());
        benchmark::DoNotOptimize(bare.get());
    }
    state.counters["item_bytes"] = static_cast<double>(itemBytes);
    state.counters["item_sizeof"] = static_cast<double>(sizeof(VrParameterItem));
    state.counters["bare_bytes"] = static_cast<double>(bareBytes);
}

}  // namespace

BENCHMARK(BM_BoundItemChain)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_BareSignalChain)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_ItemMemory)->Iterations(1);

BENCHMARK_MAIN();
