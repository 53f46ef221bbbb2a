#include "gamedata/core/hash_index.hpp"

#include <chrono>
#include <numeric>
#include <random>

#include "gamedata/core/pages.hpp"

namespace gamedata::detail {
namespace {

std::uint64_t split_mix(std::uint64_t& state) noexcept {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

HashSeed draw_hash_seed() noexcept {
    // The system's entropy; should it fail, the clock and where this process
    // placed its stack and code still differ from run to run.
    std::uint64_t state = 0;
    try {
        std::random_device device;
        for (int i = 0; i < 4; ++i) state = (state << 32) ^ (state >> 32) ^ device();
    } catch (...) {
        state = 0;
    }
    int local = 0;
    state ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    state ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&local)) << 16;
    state ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&draw_hash_seed));
    HashSeed seed;
    seed.a = split_mix(state);
    seed.b = split_mix(state);
    seed.c = split_mix(state);
    return seed;
}

void IntIndex::reserve(std::size_t count) {
    capacity_ = table_capacity(count);
    slots_ = std::make_unique_for_overwrite<Slot[]>(capacity_);
    prefer_huge_pages(slots_.get(), capacity_ * sizeof(Slot));
    // A free slot is one whose row is kNoRow; nothing else of it is read.
    // Eight at a step: a capacity is a power of two of at least 8.
    for (std::size_t i = 0; i < capacity_; i += 8) {
        for (std::size_t j = 0; j < 8; ++j) slots_[i + j].row = kNoRow;
    }
    mask_ = capacity_ - 1;
    size_ = 0;
    seed_ = hash_seed().a;
}

void GroupIndex::build(std::span<const std::int64_t> keys) {
    // Rows of one group mostly stand together: each run of equal keys is
    // looked up once, and while no group comes back after another, each run
    // is a group and the rows keep their order. Until the rows are placed,
    // `rows_` holds the first row of each run.
    const auto n = static_cast<std::uint32_t>(keys.size());
    rows_ = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    prefer_huge_pages(rows_.get(), n * sizeof(std::uint32_t));
    row_count_ = n;
    std::uint32_t* const run_starts = rows_.get();
    std::uint32_t runs = 0;
    if (n > 0) run_starts[runs++] = 0;
    for (std::uint32_t row = 1; row < n; ++row) {
        if (keys[row] != keys[row - 1]) run_starts[runs++] = row;
    }
    groups_.reserve(runs);
    // The first row of each group; then, once all are known, where each begins.
    starts_ = std::make_unique_for_overwrite<std::uint32_t[]>(runs + std::size_t{1});
    std::uint32_t groups = 0;
    {
        IntIndex::Inserter inserter(groups_);
        for (; groups < runs; ++groups) {
            if (inserter.insert(keys[run_starts[groups]], groups) != kNoRow) break;
            starts_[groups] = run_starts[groups];
        }
    }
    if (groups < runs) {
        build_scattered(keys, runs, groups);
        return;
    }
    starts_[groups] = n;
    start_count_ = groups + std::size_t{1};
    std::iota(rows_.get(), rows_.get() + n, 0U);
}

// Goes on from run `groups`, the first whose group came before: the runs
// before it are the groups 0 to `groups` - 1.
void GroupIndex::build_scattered(std::span<const std::int64_t> keys, std::uint32_t runs,
                                 std::uint32_t groups) {
    const auto n = static_cast<std::uint32_t>(keys.size());
    std::vector<std::uint32_t> run_start(rows_.get(), rows_.get() + runs);
    run_start.push_back(n);
    std::vector<std::uint32_t> group_of_run(runs);
    std::iota(group_of_run.begin(), group_of_run.begin() + groups, 0U);
    {
        IntIndex::Inserter inserter(groups_);
        for (std::uint32_t run = groups; run < runs; ++run) {
            const std::uint32_t found = inserter.insert(keys[run_start[run]], groups);
            if (found == kNoRow) starts_[groups] = run_start[run];
            group_of_run[run] = found == kNoRow ? groups++ : found;
        }
    }
    // The map from key to group, sized for the groups alone.
    if (table_capacity(groups) < table_capacity(runs)) {
        IntIndex exact;
        exact.reserve(groups);
        {
            IntIndex::Inserter inserter(exact);
            for (std::uint32_t g = 0; g < groups; ++g) inserter.insert(keys[starts_[g]], g);
        }
        groups_ = std::move(exact);
    }
    // Count each group's rows, sum the counts to each group's end, then place
    // the rows from the last back, each just before those placed after it.
    starts_ = std::make_unique<std::uint32_t[]>(groups + std::size_t{1});
    for (std::uint32_t run = 0; run < runs; ++run) {
        starts_[group_of_run[run]] += run_start[run + 1] - run_start[run];
    }
    for (std::uint32_t g = 1; g < groups; ++g) starts_[g] += starts_[g - 1];
    starts_[groups] = n;
    start_count_ = groups + std::size_t{1};
    for (std::uint32_t run = runs; run-- > 0;) {
        std::uint32_t& end = starts_[group_of_run[run]];
        for (std::uint32_t row = run_start[run + 1]; row-- > run_start[run];) rows_[--end] = row;
    }
}

}  // namespace gamedata::detail
