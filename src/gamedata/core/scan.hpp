#pragma once

// Building blocks of the file readers: bit masks of the bytes that matter in
// 64-byte blocks of a file, found for a whole block at once, and whole
// numbers read eight digits at a time.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace gamedata::detail {

// How the readers find their way through a file: line by line, checking
// each byte in turn (`checked`), or by block masks found byte by byte on any
// target (`portable`) or with SSE2 compares (`sse2`), falling back to the
// checked reading for a line that is not plainly well-formed. All three give
// the same results and diagnostics; the readers use SSE2 where the target
// has it. Tests switch between them to run the same inputs through each.
enum class Scanner : std::uint8_t { checked, portable, sse2 };

[[nodiscard]] Scanner scanner() noexcept;
// SSE2 falls back to the portable masks where the target lacks it.
void use_scanner(Scanner scanner) noexcept;
[[nodiscard]] constexpr bool has_sse2() noexcept {
#if defined(__SSE2__)
    return true;
#else
    return false;
#endif
}

template <char... Chars>
struct ByteSet {
    static constexpr std::array<bool, 256> table = [] {
        std::array<bool, 256> t{};
        ((t[static_cast<unsigned char>(Chars)] = true), ...);
        return t;
    }();

    // Bit i is set when byte i of the 64 bytes at `p` is in the set.
    static std::uint64_t mask_portable(const char* p) noexcept {
        std::uint64_t mask = 0;
        for (unsigned i = 0; i < 64; ++i) {
            mask |= std::uint64_t{table[static_cast<unsigned char>(p[i])]} << i;
        }
        return mask;
    }
#if defined(__SSE2__)
    static std::uint64_t mask_sse2(const char* p) noexcept {
        std::uint64_t mask = 0;
        for (unsigned i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            __m128i hits = _mm_setzero_si128();
            ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(Chars)))), ...);
            mask |= std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(hits))} << (16 * i);
        }
        return mask;
    }
#endif
};

// Walks the bytes of two sets in a buffer, forwards: each 64-byte block is
// classified once, when a search first reaches it, and a search then takes
// the next set bit. Blocks that no search reaches are never classified.
template <class First, class Second>
class BlockCursor {
public:
    BlockCursor(const char* begin, const char* end, Scanner scanner) noexcept
        : begin_(begin),
          end_(end),
          size_(static_cast<std::size_t>(end - begin)),
          sse2_(scanner == Scanner::sse2) {}

    // The first byte of the set at or after `p`, or the end.
    [[nodiscard]] const char* next_first(const char* p) noexcept { return next<0>(p); }
    [[nodiscard]] const char* next_second(const char* p) noexcept { return next<1>(p); }

private:
    static constexpr std::size_t kNone = ~std::size_t{0};

    template <int Which>
    const char* next(const char* p) noexcept {
        const auto offset = static_cast<std::size_t>(p - begin_);
        if (offset >= size_) return end_;
        if (offset / 64 != block_) load(offset / 64);
        std::uint64_t bits = masks_[Which] & (~std::uint64_t{0} << (offset % 64));
        while (bits == 0) {
            if ((block_ + 1) * 64 >= size_) return end_;
            load(block_ + 1);
            bits = masks_[Which];
        }
        return begin_ + block_ * 64 + std::countr_zero(bits);
    }

    void load(std::size_t block) noexcept {
        block_ = block;
        const char* p = begin_ + block * 64;
        char tail[64];
        if (size_ - block * 64 < 64) {
            // The last, partial block; NUL is in neither set.
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, p, size_ - block * 64);
            p = tail;
        }
#if defined(__SSE2__)
        if (sse2_) {
            masks_[0] = First::mask_sse2(p);
            masks_[1] = Second::mask_sse2(p);
            return;
        }
#endif
        masks_[0] = First::mask_portable(p);
        masks_[1] = Second::mask_portable(p);
    }

    const char* begin_;
    const char* end_;
    std::size_t size_;
    bool sse2_;
    std::size_t block_ = kNone;
    std::uint64_t masks_[2] = {0, 0};
};

// The first `'` or line feed at or after `p`, and whether every byte before
// it is ASCII; found 16 (SSE2) or 8 bytes at a time. `at` is null when the
// search would read past `end` first.
struct QuoteSearch {
    const char* at;
    bool ascii;
};
inline QuoteSearch find_quote_portable(const char* p, const char* end) noexcept {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::uint64_t high = 0;
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        // A byte of `quote` or `feed` is zero where the byte was `'` or a
        // line feed; the lowest flagged byte is exact.
        const std::uint64_t quote = word ^ (kOnes * '\'');
        const std::uint64_t feed = word ^ (kOnes * '\n');
        const std::uint64_t hits = (((quote - kOnes) & ~quote) | ((feed - kOnes) & ~feed)) & kHigh;
        if (hits != 0) {
            const auto at = static_cast<unsigned>(std::countr_zero(hits)) / 8;
            const std::uint64_t before = at == 0 ? 0 : ~std::uint64_t{0} >> (64 - 8 * at);
            high |= word & before;
            return {p + at, (high & kHigh) == 0};
        }
        high |= word;
    }
    return {nullptr, false};
}
#if defined(__SSE2__)
inline QuoteSearch find_quote_sse2(const char* p, const char* end) noexcept {
    const __m128i quote = _mm_set1_epi8('\'');
    const __m128i feed = _mm_set1_epi8('\n');
    unsigned high = 0;
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, feed))));
        const auto top = static_cast<unsigned>(_mm_movemask_epi8(bytes));
        if (hits != 0) {
            const auto at = static_cast<unsigned>(std::countr_zero(hits));
            high |= top & ((1u << at) - 1);
            return {p + at, high == 0};
        }
        high |= top;
    }
    return {nullptr, false};
}
#endif

// The whole number within 32 bits that starts at `p`, before `last`: an
// optional '-', then one digit or more, no '+'. Moves `p` past it; false when
// there is no digit or the number leaves 32 bits.
inline bool read_whole_prefix(const char*& p, const char* last, std::int32_t& out) noexcept {
    const bool negative = p != last && *p == '-';
    p += negative;
    const char* const digits = p;
    const std::int64_t limit = negative ? std::int64_t{INT32_MAX} + 1 : INT32_MAX;
    std::int64_t magnitude = 0;
    while (p != last && *p >= '0' && *p <= '9') {
        magnitude = magnitude * 10 + (*p++ - '0');
        if (magnitude > limit) return false;
    }
    out = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return p != digits;
}

// The leading decimal digits of the eight bytes at `p`: how many there are
// (0 to 8) and their value, without a branch per digit.
struct Digits {
    unsigned count;
    std::uint32_t value;
};
inline Digits leading_digits(const char* p) noexcept {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    const std::uint64_t values = word ^ 0x3030303030303030ULL;  // '0'..'9' become 0..9
    // A byte is no digit when its value is 10 or more: adding 0x76 to its low
    // seven bits carries into its top bit, or the top bit is set already.
    const std::uint64_t no_digit =
        (((values & 0x7F7F7F7F7F7F7F7FULL) + 0x7676767676767676ULL) | values) & 0x8080808080808080ULL;
    const auto count = static_cast<unsigned>(std::countr_zero(no_digit) / 8);  // 8 when all are digits
    if (count == 0) return {0, 0};
    // Move the digits to the top, leading zeros below, and combine pairs,
    // then fours, then eights.
    std::uint64_t v = values << (8 * (8 - count));
    v = ((v & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    v = ((v & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    v = ((v & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32;
    return {count, static_cast<std::uint32_t>(v)};
}

}  // namespace gamedata::detail
