// Loads and lookups of keys chosen to collide under a fixed hash, against
// ordinary keys of the same number: 300,000 row ids and 200,000 text keys.
// The crafted ones should take about as long as the ordinary ones.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/crafted_keys.hpp"
#include "support/lookup.hpp"
#include "support/synthetic.hpp"

namespace gamedata::bench {
namespace {

constexpr std::size_t kIds = 300'000;
constexpr std::size_t kTextKeys = 200'000;

// Arg 1: crafted keys; arg 0: ordinary keys.
void BM_CraftedIdsLoad(benchmark::State& state) {
    const auto& path = crafted_id_table(kIds, state.range(0) != 0);
    for (auto _ : state) {
        auto table = load_crafted_table(path);
        benchmark::DoNotOptimize(table->size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kIds));
}
BENCHMARK(BM_CraftedIdsLoad)
    ->ArgName("crafted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_CraftedTextKeysLoad(benchmark::State& state) {
    const auto& path = crafted_text_table(kTextKeys, state.range(0) != 0);
    for (auto _ : state) {
        auto texts = load_text_table(path, "cfg_crafted_kv");
        benchmark::DoNotOptimize(texts->size());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTextKeys));
}
BENCHMARK(BM_CraftedTextKeysLoad)
    ->ArgName("crafted")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A row by id, and a text by key, in the loaded tables.
void BM_CraftedIdFind(benchmark::State& state) {
    const bool crafted = state.range(0) != 0;
    const auto table = load_crafted_table(crafted_id_table(kIds, crafted));
    const KeyCycle keys(chosen_ids(kIds, crafted));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table->find(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_CraftedIdFind)->ArgName("crafted")->Arg(0)->Arg(1);

void BM_CraftedTextFind(benchmark::State& state) {
    const bool crafted = state.range(0) != 0;
    const auto texts = load_text_table(crafted_text_table(kTextKeys, crafted), "cfg_crafted_kv");
    const KeyCycle keys(chosen_text_keys(kTextKeys, crafted));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(texts->find(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_CraftedTextFind)->ArgName("crafted")->Arg(0)->Arg(1);

}  // namespace
}  // namespace gamedata::bench
