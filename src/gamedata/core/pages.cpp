#include "gamedata/core/pages.hpp"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace gamedata::detail {

void prefer_huge_pages(const void* block, std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // The whole huge pages within the block: a block of two or more holds
    // at least one, and a page shared with a neighbouring block stays small.
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    if (block == nullptr || bytes < 2 * kHugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
    if (end > first) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

}  // namespace gamedata::detail
