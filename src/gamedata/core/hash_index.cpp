#include "gamedata/core/hash_index.hpp"

#include <chrono>
#include <random>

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

}  // namespace gamedata::detail
