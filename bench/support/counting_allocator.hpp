#pragma once

#include <cstddef>
#include <cstdint>

// The benchmark binary replaces the global operator new and delete with
// counting versions, so that a benchmark can tell how many bytes a loaded
// data set holds and whether a lookup allocates.
namespace gamedata::bench {

struct AllocationCounts {
    std::uint64_t allocations = 0;  // calls of operator new, ever
    std::int64_t live_bytes = 0;    // usable bytes of the blocks not yet deleted
    std::uint64_t bytes = 0;        // usable bytes of every block, ever
};

AllocationCounts allocation_counts() noexcept;

}  // namespace gamedata::bench
