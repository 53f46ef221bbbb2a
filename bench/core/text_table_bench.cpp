// The text-table loader, text lookups and placeholder filling.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/core/texts.hpp"
#include "support/counting_allocator.hpp"
#include "support/file_load.hpp"
#include "support/floor.hpp"
#include "support/lookup.hpp"
#include "support/synthetic.hpp"

namespace gamedata::bench {
namespace {

// The text table of a synthetic table of state.range(0) rows (1.5 texts per row).
void BM_TextTableLoad(benchmark::State& state) {
    measure_file_load(state, synthetic_files(static_cast<std::size_t>(state.range(0))).texts,
                      [](const auto& file) { return load_texts(file); });
}
BENCHMARK(BM_TextTableLoad)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

constexpr std::size_t kLookupRows = 2'000;

struct LookupData {
    std::unique_ptr<BenchTable> table = load_table(synthetic_files(kLookupRows).table);
    Texts texts{Language::en};
    LookupData() {
        std::vector<std::unique_ptr<TextTable>> tables;
        tables.push_back(load_texts(synthetic_files(kLookupRows).texts));
        texts.adopt(std::move(tables));
        detail::link_texts(*table, texts.table("cfg_bench_kv"));
    }
};
const LookupData& lookup_data() {
    static const LookupData data;
    return data;
}

// Keys as a caller builds them: in a string of its own, not a view into the table.
std::vector<std::string> text_keys(bool hit) {
    std::vector<std::string> keys;
    for (const TextEntry& e : lookup_data().texts.table("cfg_bench_kv")->entries()) {
        keys.emplace_back(e.key);
        if (!hit) keys.back().back() = 'x';
    }
    return keys;
}

void BM_TextByKey(benchmark::State& state) {
    const TextTable& texts = *lookup_data().texts.table("cfg_bench_kv");
    const KeyCycle keys(text_keys(state.range(0) != 0));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(texts.find(keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_TextByKey)->ArgName("hit")->Arg(1)->Arg(0);

// Through the language's tables: the text table by name, then the key.
void BM_TextByTableAndKey(benchmark::State& state) {
    const Texts& texts = lookup_data().texts;
    const KeyCycle keys(text_keys(state.range(0) != 0));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(texts.find("cfg_bench_kv", keys[i++]));
    allocations.report(state);
}
BENCHMARK(BM_TextByTableAndKey)->ArgName("hit")->Arg(1)->Arg(0);

// The text of a row's text column, the row found by number.
void BM_RowText(benchmark::State& state) {
    const BenchTable& table = *lookup_data().table;
    std::vector<const BenchRow*> rows;
    for (const BenchRow& row : table.rows()) rows.push_back(&row);
    const KeyCycle keys(std::move(rows));
    const AllocationCheck allocations;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(table.text(keys[i++]->name));
    allocations.report(state);
}
BENCHMARK(BM_RowText);

// A text with three placeholders, filled; the one allocation is the result.
void BM_FillThreePlaceholders(benchmark::State& state) {
    constexpr std::string_view text = "Phone model {1}|nCountry: {2}|nGame Version: {3}|nProblem: ";
    const std::array<std::string_view, 3> values{"SM-G991B", "Germany", "1.4.2"};
    const AllocationCheck allocations;
    for (auto _ : state) {
        std::string filled = fill_placeholders(text, values);
        benchmark::DoNotOptimize(filled.data());
    }
    allocations.report(state);
}
BENCHMARK(BM_FillThreePlaceholders);

}  // namespace
}  // namespace gamedata::bench
