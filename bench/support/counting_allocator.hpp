#pragma once

#include <cstddef>
#include <cstdint>

// The benchmark binary replaces the global operator new and delete with
// counting versions, so that a benchmark can tell how many bytes a loaded
// data set holds and whether a lookup allocates.
namespace gamedata::bench {

// Allocations are counted only while a scope is alive, so that a timed loop
// outside one pays nothing for the count. A block deleted within a scope is
// taken off the live bytes, so a scope should not delete what was allocated
// before it began.
class CountingScope {
public:
    CountingScope() noexcept;
    ~CountingScope();
    CountingScope(const CountingScope&) = delete;
    CountingScope& operator=(const CountingScope&) = delete;
};

struct AllocationCounts {
    std::uint64_t allocations = 0;  // calls of operator new within scopes
    std::int64_t live_bytes = 0;    // counted usable bytes, less those deleted within scopes
    std::uint64_t bytes = 0;        // usable bytes of every block counted
};

AllocationCounts allocation_counts() noexcept;

}  // namespace gamedata::bench
