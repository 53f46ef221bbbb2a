/*
 * Holds the process-wide choice of scanner, starting with SSE2 where the target has it.
 */
#include "gamedata/core/scan.hpp"

#include <atomic>

namespace gamedata::detail {
namespace {

// Relaxed access suffices: the value publishes no other data.
std::atomic<Scanner> active{has_sse2() ? Scanner::sse2 : Scanner::portable};

}  // namespace

Scanner scanner() noexcept {
    return active.load(std::memory_order_relaxed);
}

void use_scanner(Scanner s) noexcept {
    active.store(s == Scanner::sse2 && !has_sse2() ? Scanner::portable : s, std::memory_order_relaxed);
}

}  // namespace gamedata::detail
