// The table loader on a synthetic table of growing size, and the generic
// lookups on a table of the size of the largest shipped ones.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "support/counting_allocator.hpp"
#include "support/file_load.hpp"
#include "support/floor.hpp"
#include "support/lookup.hpp"
#include "support/synthetic.hpp"

namespace gamedata::bench {
namespace {

// Read and parse a table of state.range(0) rows. Throughput should not
// depend on the size; x_floor is the time against reading the file and
// counting its line feeds; held_per_file_byte the memory that the loaded
// table holds against the bytes of its file.
void BM_TableLoad(benchmark::State& state) {
    const auto rows = static_cast<std::size_t>(state.range(0));
    measure_file_load(state, synthetic_files(rows).table, [](const auto& file) { return load_table(file); });
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TableLoad)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor of the same file alone, for comparison.
void BM_TableLoadFloor(benchmark::State& state) {
    const std::array paths{synthetic_files(static_cast<std::size_t>(state.range(0))).table};
    for (auto _ : state) benchmark::DoNotOptimize(read_and_count(paths));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(total_bytes(paths)));
}
BENCHMARK(BM_TableLoadFloor)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Lookups: on a table of 2,000 rows, a little more than the largest shipped one.
constexpr std::size_t kLookupRows = 2'000;

const BenchTable& lookup_table() {
    static const auto table = load_table(synthetic_files(kLookupRows).table);
    return *table;
}

void BM_RowByNumber(benchmark::State& state) {
    const BenchTable& table = lookup_table();
    std::vector<std::size_t> numbers;
    for (std::size_t n = 1; n <= table.size(); ++n) numbers.push_back(n);
    const KeyCycle keys(std::move(numbers));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.row(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_RowByNumber);

// Arg 1: keys of existing rows; arg 0: keys that no row holds.
void BM_FindById(benchmark::State& state) {
    const BenchTable& table = lookup_table();
    const bool hit = state.range(0) != 0;
    std::vector<std::int32_t> ids;
    for (std::size_t i = 0; i < table.size(); ++i) ids.push_back(bench_id(i) + (hit ? 0 : 1));
    const KeyCycle keys(std::move(ids));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.find(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_FindById)->ArgName("hit")->Arg(1)->Arg(0);

void BM_FindByPair(benchmark::State& state) {
    const BenchTable& table = lookup_table();
    const bool hit = state.range(0) != 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    for (const BenchRow& row : table.rows())
        pairs.emplace_back(row.owner, row.level + (hit ? 0 : kLevelsPerOwner));
    const KeyCycle keys(std::move(pairs));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& [owner, level] = keys[i++];
        benchmark::DoNotOptimize(table.find<&BenchRow::owner, &BenchRow::level>(owner, level));
    }
    allocations.report(state);
}
BENCHMARK(BM_FindByPair)->ArgName("hit")->Arg(1)->Arg(0);

// All rows of one owner (20 rows), visited in row order.
void BM_GroupRows(benchmark::State& state) {
    const BenchTable& table = lookup_table();
    const bool hit = state.range(0) != 0;
    std::vector<std::int32_t> owners;
    const auto groups = static_cast<std::int32_t>(table.size()) / kLevelsPerOwner;
    for (std::int32_t g = 1; g <= groups; ++g) owners.push_back(hit ? g : -g);
    const KeyCycle keys(std::move(owners));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const BenchRow& row : table.group<&BenchRow::owner>(keys[i++])) sum += row.wood;
        benchmark::DoNotOptimize(sum);
    }
    allocations.report(state);
}
BENCHMARK(BM_GroupRows)->ArgName("hit")->Arg(1)->Arg(0);

}  // namespace
}  // namespace gamedata::bench
