#include "gamedata/core/pages.hpp"

#include <gtest/gtest.h>

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#endif

namespace gamedata::detail {
namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
using Range = std::pair<std::uintptr_t, std::uintptr_t>;

// The mappings of this process within [lo, hi) that carry the huge-page
// hint: "hg" among the VmFlags of /proc/self/smaps.
std::vector<Range> hinted_within(std::uintptr_t lo, std::uintptr_t hi) {
    std::ifstream smaps("/proc/self/smaps");
    std::vector<Range> hinted;
    Range mapping{};
    for (std::string line; std::getline(smaps, line);) {
        std::uintmax_t from = 0;
        std::uintmax_t to = 0;
        if (std::sscanf(line.c_str(), "%jx-%jx ", &from, &to) == 2) {
            mapping = {static_cast<std::uintptr_t>(from), static_cast<std::uintptr_t>(to)};
        } else if (line.starts_with("VmFlags:") && (line + " ").find(" hg ") != std::string::npos &&
                   mapping.first < hi && mapping.second > lo) {
            hinted.push_back(mapping);
        }
    }
    return hinted;
}

TEST(HugePages, HintOnlyTheWholeHugePagesWithinALargeBlock) {
    if (!std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled")) {
        GTEST_SKIP() << "this kernel has no transparent huge pages";
    }
    constexpr std::size_t kSpan = 16 * kHugePage;
    void* const map = ::mmap(nullptr, kSpan, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(map, MAP_FAILED);
    const auto base = reinterpret_cast<std::uintptr_t>(map);
    const std::uintptr_t aligned = (base + kHugePage - 1) & ~(kHugePage - 1);
    const auto at = [](std::uintptr_t address) { return reinterpret_cast<const void*>(address); };

    // Under two huge pages: no hint, even where the block holds one whole.
    prefer_huge_pages(at(aligned), 2 * kHugePage - 1);
    EXPECT_TRUE(hinted_within(base, base + kSpan).empty());

    // A block that starts and ends inside huge pages: the two between.
    const std::uintptr_t start = aligned + 3 * 4096;
    prefer_huge_pages(at(start), 3 * kHugePage + 8192);
    const std::vector<Range> hinted = hinted_within(base, base + kSpan);
    ASSERT_EQ(hinted.size(), 1u);
    EXPECT_EQ(hinted[0].first, aligned + kHugePage);
    EXPECT_EQ(hinted[0].second, aligned + 3 * kHugePage);

    ::munmap(map, kSpan);
}

#endif

}  // namespace
}  // namespace gamedata::detail
