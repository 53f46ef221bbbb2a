#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gamedata/core/pages.hpp"

namespace gamedata::detail {

inline constexpr std::uint32_t kNoRow = std::numeric_limits<std::uint32_t>::max();

// The secret of the hashes: random words drawn once per process. Keys cannot
// be chosen in advance to share slots, since where a key lands depends on
// them. Nothing observable does: an index answers only which row holds a key.
struct HashSeed {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::uint64_t c = 0;
};
HashSeed draw_hash_seed() noexcept;
inline const HashSeed& hash_seed() noexcept {
    static const HashSeed seed = draw_hash_seed();
    return seed;
}

// A number: every bit of the key and of the seed reaches every bit of the hash.
inline std::uint64_t hash_number(std::uint64_t x, std::uint64_t seed) noexcept {
    x ^= seed;
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    x ^= x >> 33;
    return x;
}

// The 128-bit product of two words, its halves folded into one.
inline std::uint64_t fold_multiply(std::uint64_t a, std::uint64_t b) noexcept {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A text, sixteen bytes at a step, each step one wide multiply of the bytes
// mixed with the seed. A key of up to sixteen bytes is read as two
// overlapping words (or three single bytes); a longer one ends with its last
// sixteen bytes, which may overlap the step before: the length is hashed too.
inline std::uint64_t hash_bytes(std::string_view s, const HashSeed& seed) noexcept {
    const auto word = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    const auto half = [](const char* p) {
        std::uint32_t w;
        std::memcpy(&w, p, sizeof w);
        return std::uint64_t{w};
    };
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t h = fold_multiply(seed.a ^ n, seed.b);
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    if (n <= 16) {
        if (n >= 4) {
            const std::size_t step = (n >> 3) << 2;  // 0 below eight bytes, else 4
            x = (half(p) << 32) | half(p + step);
            y = (half(p + n - 4) << 32) | half(p + n - 4 - step);
        } else if (n > 0) {
            x = (byte(p[0]) << 16) | (byte(p[n >> 1]) << 8) | byte(p[n - 1]);
        }
    } else {
        std::size_t left = n;
        for (; left > 16; left -= 16, p += 16) h = fold_multiply(word(p) ^ seed.b, word(p + 8) ^ h);
        x = word(p + left - 16);
        y = word(p + left - 8);
    }
    return fold_multiply(fold_multiply(x ^ seed.b, y ^ h) ^ seed.c, n ^ seed.a);
}

// The number of slots for `count` keys: a power of two, at most three
// quarters full, so that probe runs stay short and the slots stay small.
inline std::size_t table_capacity(std::size_t count) {
    return std::bit_ceil(std::max<std::size_t>(count + count / 3 + 1, 8));
}

// Open-addressing map from a 64-bit key to a row index, built once with a
// known number of keys and read-only afterwards.
class IntIndex {
public:
    // Makes room for `count` keys, all slots free.
    void reserve(std::size_t count);

    class Inserter;

    // Returns the row already holding `key`, or kNoRow after inserting it.
    std::uint32_t insert(std::int64_t key, std::uint32_t row);

    [[nodiscard]] std::uint32_t find(std::int64_t key) const noexcept {
        if (!slots_) return kNoRow;
        for (std::size_t i = home(key);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.row == kNoRow || slot.key == key) return slot.row;
        }
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] std::size_t bytes() const noexcept { return capacity_ * sizeof(Slot); }

private:
    struct Slot {
        std::int64_t key;
        std::uint32_t row;  // kNoRow in a free slot
    };
    [[nodiscard]] std::size_t home(std::int64_t key) const noexcept {
        return static_cast<std::size_t>(hash_number(static_cast<std::uint64_t>(key), seed_)) & mask_;
    }
    std::unique_ptr<Slot[]> slots_;
    std::size_t capacity_ = 0;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
    std::uint64_t seed_ = 0;
};

// Inserts into an index in a loop of many inserts. It holds the index's
// fields itself: a store to a slot could change them for all the compiler
// knows, so each insert through the index loads them again.
class IntIndex::Inserter {
public:
    explicit Inserter(IntIndex& index) noexcept
        : index_(index), slots_(index.slots_.get()), mask_(index.mask_), seed_(index.seed_) {}
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;
    ~Inserter() { index_.size_ += added_; }

    // Returns the row already holding `key`, or kNoRow after inserting it.
    std::uint32_t insert(std::int64_t key, std::uint32_t row) noexcept {
        for (std::size_t i = hash_number(static_cast<std::uint64_t>(key), seed_) & mask_;;
             i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.row == kNoRow) {
                slot = {key, row};
                ++added_;
                return kNoRow;
            }
            if (slot.key == key) return slot.row;
        }
    }

private:
    IntIndex& index_;
    Slot* slots_;
    std::size_t mask_;
    std::uint64_t seed_;
    std::size_t added_ = 0;
};

inline std::uint32_t IntIndex::insert(std::int64_t key, std::uint32_t row) {
    return Inserter(*this).insert(key, row);
}

// Open-addressing map from a string key to a row index. It keeps no keys:
// each call passes `key_of(row)`, which gives the key of a row (the row's
// cell, the entry's key), so a slot is only a hash and a row.
class StringIndex {
public:
    void reserve(std::size_t count) {
        const std::size_t capacity = table_capacity(count);
        slots_.clear();
        reserve_with_huge_pages(slots_, capacity);
        slots_.assign(capacity, Slot{});
        mask_ = slots_.size() - 1;
        seed_ = hash_seed();
    }

    // Returns the row already holding `key`, or kNoRow after inserting it.
    template <class KeyOf>
    std::uint32_t insert(std::string_view key, std::uint32_t row, KeyOf key_of) {
        const std::uint64_t hash = hash_bytes(key, seed_);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.row == kNoRow) {
                slot = {tag, row};
                ++size_;
                return kNoRow;
            }
            if (slot.tag == tag && std::string_view(key_of(slot.row)) == key) return slot.row;
        }
    }

    template <class KeyOf>
    [[nodiscard]] std::uint32_t find(std::string_view key, KeyOf key_of) const noexcept {
        if (slots_.empty()) return kNoRow;
        const std::uint64_t hash = hash_bytes(key, seed_);
        const auto tag = static_cast<std::uint32_t>(hash >> 32);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.row == kNoRow) return kNoRow;
            if (slot.tag == tag && std::string_view(key_of(slot.row)) == key) return slot.row;
        }
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] std::size_t bytes() const noexcept { return slots_.capacity() * sizeof(Slot); }

private:
    struct Slot {
        std::uint32_t tag = 0;  // the high half of the key's hash
        std::uint32_t row = kNoRow;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
    HashSeed seed_;
};

// Rows grouped by a 64-bit key: every group's row indices stand together,
// in row order, in one array.
class GroupIndex {
public:
    // `keys[i]` is the key of row i.
    void build(std::span<const std::int64_t> keys);

    [[nodiscard]] std::span<const std::uint32_t> find(std::int64_t key) const noexcept {
        const std::uint32_t group = groups_.find(key);
        if (group == kNoRow) return {};
        return {rows_.get() + starts_[group], rows_.get() + starts_[group + 1]};
    }

    [[nodiscard]] std::size_t bytes() const noexcept {
        return groups_.bytes() + (start_count_ + row_count_) * sizeof(std::uint32_t);
    }

private:
    void build_scattered(std::span<const std::int64_t> keys, std::uint32_t runs, std::uint32_t groups);

    IntIndex groups_;                          // key -> group, numbered in order of first appearance
    std::unique_ptr<std::uint32_t[]> starts_;  // where each group's rows begin, and the end
    std::unique_ptr<std::uint32_t[]> rows_;    // row indices, group after group
    std::size_t start_count_ = 0;
    std::size_t row_count_ = 0;
};

}  // namespace gamedata::detail
