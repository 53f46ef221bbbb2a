// The full load of the shipped data set for one language, against the floor
// of reading the same files, and the memory the loaded data set holds.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "gamedata/core/goods.hpp"
#include "gamedata/gamedata.hpp"
#include "support/counting_allocator.hpp"
#include "support/floor.hpp"
#include "support/lookup.hpp"

namespace gamedata::bench {
namespace {

// The shipped data, or the data root named by GAMEDATA_BENCH_ROOT.
const std::filesystem::path kRoot = [] {
    const char* root = std::getenv("GAMEDATA_BENCH_ROOT");
    return std::filesystem::path(root != nullptr ? root : GAMEDATA_RES_DIR);
}();
constexpr Language kLanguage = Language::en;

const std::vector<std::filesystem::path>& shipped_files() {
    static const auto files = data_set_files(kRoot, kLanguage);
    return files;
}

// Null, after marking the benchmark skipped, when the shipped data does not load.
std::unique_ptr<const GameData> load_or_skip(benchmark::State& state, unsigned threads) {
    auto result = GameData::load({.root = kRoot, .language = kLanguage, .threads = threads});
    if (!result) {
        const std::string why =
            result.diagnostics.empty() ? "load failed" : to_string(result.diagnostics.front());
        state.SkipWithError(("the shipped data does not load: " + why).c_str());
    }
    return std::move(result.data);
}

void BM_FullLoadFloor(benchmark::State& state) {
    const auto& files = shipped_files();
    for (auto _ : state) benchmark::DoNotOptimize(read_and_count(files));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(total_bytes(files)));
    state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_FullLoadFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Arg: the number of threads the loader may use (0: one per core).
// x_floor: the load's time against the floor's; allocs and
// allocated_per_file_byte: the allocations of a load and their bytes
// against the file bytes, temporary ones included.
void BM_FullLoad(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    if (!load_or_skip(state, threads)) return;
    const double floor = floor_nanoseconds(shipped_files());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto result = GameData::load({.root = kRoot, .language = kLanguage, .threads = threads});
        benchmark::DoNotOptimize(result.data.get());
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const auto loads = static_cast<double>(state.iterations());
    // The allocations are counted in one more load, outside the timed loop.
    const CountingScope counting;
    const AllocationCounts before = allocation_counts();
    benchmark::DoNotOptimize(
        GameData::load({.root = kRoot, .language = kLanguage, .threads = threads}).data.get());
    const AllocationCounts after = allocation_counts();
    const auto file_bytes = static_cast<double>(total_bytes(shipped_files()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file_bytes));
    state.counters["x_floor"] = elapsed.count() / loads / floor;
    state.counters["allocs"] = static_cast<double>(after.allocations - before.allocations);
    state.counters["allocated_per_file_byte"] = static_cast<double>(after.bytes - before.bytes) / file_bytes;
}
BENCHMARK(BM_FullLoad)->ArgName("threads")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// held_per_file_byte: the bytes that the loaded data set holds (counted by
// the allocator) against the bytes of its files; reported_per_held:
// GameData::memory_bytes() against the counted bytes; the *_per_file_byte
// counters split what it reports: file bytes kept whole, arena blocks,
// rows and text entries, indexes, and the rest.
void BM_FullLoadMemory(benchmark::State& state) {
    std::int64_t before = 0;
    std::unique_ptr<const GameData> data;
    std::int64_t after = 0;
    {
        const CountingScope counting;
        before = allocation_counts().live_bytes;
        data = load_or_skip(state, 1);
        after = allocation_counts().live_bytes;
    }
    if (!data) return;
    const auto held = static_cast<double>(after - before);
    const auto file_bytes = static_cast<double>(total_bytes(shipped_files()));
    for (auto _ : state) benchmark::DoNotOptimize(data->memory_bytes());
    state.counters["file_bytes"] = file_bytes;
    state.counters["held_bytes"] = held;
    state.counters["held_per_file_byte"] = held / file_bytes;
    state.counters["reported_per_held"] = static_cast<double>(data->memory_bytes()) / held;
    // The split of what the data set reports, against the file bytes.
    const MemoryUse use = data->memory_use();
    state.counters["files_kept_per_file_byte"] = static_cast<double>(use.files) / file_bytes;
    state.counters["arena_per_file_byte"] = static_cast<double>(use.arena) / file_bytes;
    state.counters["rows_per_file_byte"] = static_cast<double>(use.rows) / file_bytes;
    state.counters["indexes_per_file_byte"] = static_cast<double>(use.indexes) / file_bytes;
    state.counters["other_per_file_byte"] = static_cast<double>(use.other) / file_bytes;
}
BENCHMARK(BM_FullLoadMemory)->Iterations(1);

const GameData* shipped_data(benchmark::State& state) {
    static const std::unique_ptr<const GameData> data = [&] {
        auto result = GameData::load({.root = kRoot, .language = kLanguage});
        return std::move(result.data);
    }();
    if (!data) state.SkipWithError("the shipped data does not load");
    return data.get();
}

// The goods catalogue by gid.
void BM_ShippedGoodsById(benchmark::State& state) {
    const GameData* data = shipped_data(state);
    if (data == nullptr) return;
    const auto& goods = data->table<Goods>();
    const bool hit = state.range(0) != 0;
    std::vector<std::int32_t> ids;
    for (const Goods& g : goods.rows()) ids.push_back(hit ? g.gid : -g.gid - 1);
    if (ids.size() < 2) {
        state.SkipWithError("cfg_goods has too few rows");
        return;
    }
    const KeyCycle keys(std::move(ids));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(goods.find(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_ShippedGoodsById)->ArgName("hit")->Arg(1)->Arg(0);

// The keys of a shipped text table, or keys that it lacks.
std::vector<std::string> shipped_keys(const GameData& data, std::string_view table, bool hit) {
    std::vector<std::string> keys;
    for (const TextEntry& e : data.texts().table(table)->entries())
        keys.push_back(std::string(e.key) + (hit ? "" : "9"));
    return keys;
}

// Error messages by code name.
void BM_ShippedErrorMessage(benchmark::State& state) {
    const GameData* data = shipped_data(state);
    if (data == nullptr) return;
    const KeyCycle keys(shipped_keys(*data, kErrorTextTable, state.range(0) != 0));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(data->texts().error_message(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_ShippedErrorMessage)->ArgName("hit")->Arg(1)->Arg(0);

// UI words by string id, in the largest text table.
void BM_ShippedUiText(benchmark::State& state) {
    const GameData* data = shipped_data(state);
    if (data == nullptr) return;
    const KeyCycle keys(shipped_keys(*data, kUiTextTable, state.range(0) != 0));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(data->texts().ui(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_ShippedUiText)->ArgName("hit")->Arg(1)->Arg(0);

// The contact message of the update screen: three placeholders filled.
void BM_ShippedContactMessage(benchmark::State& state) {
    const GameData* data = shipped_data(state);
    if (data == nullptr) return;
    const AllocationCheck allocations;
    for (auto _ : state) {
        auto message = data->texts().contact_message("SM-G991B", "Germany", "1.4.2");
        benchmark::DoNotOptimize(message->data());
    }
    allocations.report(state);
}
BENCHMARK(BM_ShippedContactMessage);

}  // namespace
}  // namespace gamedata::bench
