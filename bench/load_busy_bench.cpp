// The default thread count against one thread, on an idle machine and while
// other threads keep every core busy. Each iteration loads the shipped data
// once with one thread and once with the default, side by side, so that both
// figures see the same machine; x_one_thread is the default's median time
// against the one thread's median.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/gamedata.hpp"

namespace gamedata::bench {
namespace {

const std::filesystem::path kRoot = [] {
    const char* root = std::getenv("GAMEDATA_BENCH_ROOT");
    return std::filesystem::path(root != nullptr ? root : GAMEDATA_RES_DIR);
}();

// Spins on every core until destroyed: the other work of a busy machine.
class BusyCores {
public:
    explicit BusyCores(unsigned count) {
        for (unsigned i = 0; i < count; ++i) {
            spinners_.emplace_back([this] {
                std::uint64_t n = 0;
                while (!stop_.load(std::memory_order_relaxed)) benchmark::DoNotOptimize(++n);
            });
        }
    }
    ~BusyCores() {
        stop_ = true;
        for (auto& t : spinners_) t.join();
    }
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> spinners_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double timed_load(unsigned threads, bool& loaded) {
    const auto start = std::chrono::steady_clock::now();
    auto result = GameData::load({.root = kRoot, .language = Language::en, .threads = threads});
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    loaded = loaded && result;
    benchmark::DoNotOptimize(result.data.get());
    return elapsed.count();
}

// Arg busy: 0 on an otherwise idle machine, 1 with a spinning thread on every core.
void BM_DefaultThreadsAgainstOne(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::optional<BusyCores> others;
    if (busy) others.emplace(cores);
    std::vector<double> one;
    std::vector<double> fallback;
    bool loaded = true;
    for (auto _ : state) {
        one.push_back(timed_load(1, loaded));
        fallback.push_back(timed_load(0, loaded));
    }
    others.reset();
    if (!loaded) {
        state.SkipWithError("the shipped data does not load");
        return;
    }
    state.counters["one_thread_us"] = median(one);
    state.counters["default_us"] = median(fallback);
    state.counters["x_one_thread"] = median(fallback) / median(one);
}
BENCHMARK(BM_DefaultThreadsAgainstOne)
    ->ArgName("busy")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

}  // namespace
}  // namespace gamedata::bench
