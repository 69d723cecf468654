// The project's entity table with 100,000 entities (adding with ids handed out, finding by id,
// iterating) against a bare std::map<int32_t, VrEntity*> doing the same, and the memory one empty
// entity takes with its two graphs, two stable shapes and constraint manager.
#include "data/VrEntity.h"
#include "data/VrProject.h"
#include "geomex/VBuildManager.h"
#include "geomex/VConstraintManager.h"
#include "vizbridge/VStableShape.h"

#include "bench/support/CountingNew.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <vector>


using namespace Ostrel;

namespace {

// Each pair of benchmarks runs the same loop over VrProject and over BareTable, so the gap between
// the two is what the project adds to a plain map. The add pair makes new entities and a new table
// for each iteration with the clock stopped, while the find and iterate pairs fill one table up
// front and then only read it. The memory benchmark is about its counters and not its time: it
// compares g_requestedBytes before and after making one object.
constexpr int kEntities = 100000;

// The vector holds raw pointers and frees nothing, so the caller must hand the entities to a
// table.
std::vector<VrEntity*> NewEntities()
{
    std::vector<VrEntity*> entities;
    entities.reserve(kEntities);
    for (int i = 0; i < kEntities; ++i)
        entities.push_back(new VrEntity);
    return entities;
}

// The ids 10001 ... 10000 + kEntities in a fixed random order.
std::vector<int32_t> ShuffledIds()
{
    std::vector<int32_t> ids(kEntities);
    for (int i = 0; i < kEntities; ++i)
        ids[i] = 10001 + i;
    // The constant seed gives both find benchmarks the same order of lookups.
    std::shuffle(ids.begin(), ids.end(), std::mt19937(42));
    return ids;
}

// The reference does the same id work on each entity: read the id, hand out the next one, store
// the entity under it.
struct BareTable {
    // Incremented before use, so the first id handed out is 10001 and the last of 100,000 is
    // 110000, the range ShuffledIds covers.
    int32_t counter = 10000;
    std::map<int32_t, VrEntity*> entities;

    void Add(VrEntity* entity)
    {
        // An id of -1 marks an entity that has none yet; one that already has an id keeps it and
        // leaves the counter alone.
        if (entity->GetObjectId() == -1)
            entity->SetObjectId(++counter);
        entities[entity->GetObjectId()] = entity;
    }
    // The table owns its entities, so nothing else may delete them.
    ~BareTable()
    {
        for (auto& entry : entities)
            delete entry.second;
    }
};

void BM_ProjectAdd(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // New entities are needed each time, because adding gives them ids and a second round
        // would skip that step.
        std::vector<VrEntity*> entities = NewEntities();
        auto project = std::make_unique<VrProject>();
        state.ResumeTiming();
        for (VrEntity* entity : entities)
            project->AddEntity(entity);
        benchmark::DoNotOptimize(project->GetEntityCount());
        state.PauseTiming();
        // Destroyed by hand while the clock is stopped; left to the end of the scope, the teardown
        // would be timed.
        project.reset();
        state.ResumeTiming();
    }
}

void BM_BareMapAdd(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<VrEntity*> entities = NewEntities();
        auto table = std::make_unique<BareTable>();
        state.ResumeTiming();
        for (VrEntity* entity : entities)
            table->Add(entity);
        benchmark::DoNotOptimize(table->entities.size());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}

void BM_ProjectFind(benchmark::State& state)
{
    VrProject project;
    for (VrEntity* entity : NewEntities())
        project.AddEntity(entity);
    const std::vector<int32_t> ids = ShuffledIds();
    for (auto _ : state) {
        // One iteration is 100,000 lookups, so a reported 10 ms means 100 ns for each.
        for (int32_t id : ids)
            benchmark::DoNotOptimize(project.GetEntity(id));
    }
}

void BM_BareMapFind(benchmark::State& state)
{
    BareTable table;
    for (VrEntity* entity : NewEntities())
        table.Add(entity);
    const std::vector<int32_t> ids = ShuffledIds();
    for (auto _ : state) {
        for (int32_t id : ids) {
            const auto it = table.entities.find(id);
            benchmark::DoNotOptimize(it == table.entities.end() ? nullptr : it->second);
        }
    }
}

void BM_ProjectIterate(benchmark::State& state)
{
    VrProject project;
    for (VrEntity* entity : NewEntities())
        project.AddEntity(entity);
    for (auto _ : state) {
        for (auto it = project.beginEntity(); it != project.endEntity(); ++it)
            benchmark::DoNotOptimize(VrProject::toEntity(it));
    }
}

void BM_BareMapIterate(benchmark::State& state)
{
    BareTable table;
    for (VrEntity* entity : NewEntities())
        table.Add(entity);
    for (auto _ : state) {
        for (auto it = table.entities.begin(); it != table.entities.end(); ++it)
            benchmark::DoNotOptimize(it->second);
    }
}

// Counts the object itself plus whatever its constructor allocates. The result is worked out
// before the unique_ptr frees the object, so the release cannot affect it.
template <class T>
double BytesOfNew()
{
    const std::size_t before = g_requestedBytes;
    std::unique_ptr<T> object = std::make_unique<T>();
    return static_cast<double>(g_requestedBytes - before);
}

// Heap bytes requested by one new empty entity, and by its parts made on their own.
void BM_EmptyEntityMemory(benchmark::State& state)
{
    // This creates an entity before the counters below are read, so allocations made only on first
    // use do not end up in entity_bytes.
    for (auto _ : state)
        benchmark::DoNotOptimize(BytesOfNew<VrEntity>());
    state.counters["entity_bytes"] = BytesOfNew<VrEntity>();
    state.counters["object_bytes"] = BytesOfNew<VrObject>();
    state.counters["graph_bytes"] = BytesOfNew<VBuildManager>();
    state.counters["constraints_bytes"] = BytesOfNew<VConstraintManager>();
    state.counters["bare_handle_bytes"] = BytesOfNew<VStableShape>();
}

// The count is fixed because the library picks iterations by timed work alone, and the untimed
// setup and teardown of 100,000 entities could make such a run very long.
BENCHMARK(BM_ProjectAdd)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_BareMapAdd)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ProjectFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMapFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectIterate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareMapIterate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyEntityMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
