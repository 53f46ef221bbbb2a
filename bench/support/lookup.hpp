#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "support/counting_allocator.hpp"

namespace gamedata::bench {

// Lookup keys in a shuffled order, so that neither the branch predictor nor
// the cache sees one key over and over.
template <class T>
class KeyCycle {
public:
    explicit KeyCycle(std::vector<T> keys) : keys_(std::move(keys)) {
        std::mt19937 rng(7);
        std::shuffle(keys_.begin(), keys_.end(), rng);
        std::size_t size = 1;
        while (size * 2 <= keys_.size()) size *= 2;
        keys_.resize(size);  // a power of two, for a cheap wrap
        mask_ = size - 1;
    }
    const T& operator[](std::size_t i) const { return keys_[i & mask_]; }

private:
    std::vector<T> keys_;
    std::size_t mask_ = 0;
};

// Counts the allocations of the benchmark's loop; reported per lookup.
class AllocationCheck {
public:
    AllocationCheck() : before_(allocation_counts().allocations) {}
    void report(benchmark::State& state) const {
        state.counters["allocs"] =
            benchmark::Counter(static_cast<double>(allocation_counts().allocations - before_),
                               benchmark::Counter::kAvgIterations);
    }

private:
    CountingScope counting_;
    std::uint64_t before_;
};

}  // namespace gamedata::bench
