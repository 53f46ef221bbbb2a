#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <filesystem>

#include "support/counting_allocator.hpp"
#include "support/floor.hpp"

namespace gamedata::bench {

// Times `load(file)`, which returns a pointer to what it loaded, and sets
// the counters of a file load: x_floor, the time against reading the file
// and counting its line feeds; held_per_file_byte, the memory that one
// loaded result holds against the bytes of its file; reported_per_held, its
// own memory count against that.
template <class Load>
void measure_file_load(benchmark::State& state, const std::filesystem::path& file, Load load) {
    const std::array paths{file};
    const double file_bytes = static_cast<double>(std::filesystem::file_size(file));

    double held_bytes = 0;
    double reported_bytes = 0;
    {
        const CountingScope counting;
        const std::int64_t live_before = allocation_counts().live_bytes;
        auto held = load(file);
        held_bytes = static_cast<double>(allocation_counts().live_bytes - live_before);
        reported_bytes = static_cast<double>(held->memory_bytes());
    }
    const double floor = floor_nanoseconds(paths, 11);

    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto loaded = load(file);
        benchmark::DoNotOptimize(loaded->size());
    }
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file_bytes));
    state.counters["x_floor"] = elapsed.count() / static_cast<double>(state.iterations()) / floor;
    state.counters["held_per_file_byte"] = held_bytes / file_bytes;
    state.counters["reported_per_held"] = reported_bytes / held_bytes;
}

}  // namespace gamedata::bench
