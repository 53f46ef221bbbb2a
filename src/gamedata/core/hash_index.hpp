#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace gamedata::detail {

inline constexpr std::uint32_t kNoRow = std::numeric_limits<std::uint32_t>::max();

inline std::uint64_t mix(std::uint64_t x) noexcept {
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    return x;
}

// Hashes eight bytes at a step. A key shorter than eight bytes is read byte
// by byte; a longer one ends with the last eight bytes, which may overlap
// the step before (the length is hashed too, so this loses nothing).
inline std::uint64_t hash_bytes(std::string_view s) noexcept {
    const auto word_at = [](const char* p) {
        std::uint64_t w;
        std::memcpy(&w, p, sizeof w);
        return w;
    };
    const auto step = [](std::uint64_t h, std::uint64_t w) {
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        return h ^ (h >> 29);
    };
    const char* p = s.data();
    const std::size_t n = s.size();
    std::uint64_t h = step(0x243F6A8885A308D3ULL, n);
    if (n < 8) {
        std::uint64_t w = 0;
        for (std::size_t i = 0; i < n; ++i) w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        return mix(step(h, w));
    }
    for (std::size_t i = 0; i + 8 < n; i += 8) h = step(h, word_at(p + i));
    return mix(step(h, word_at(p + n - 8)));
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
    void reserve(std::size_t count) {
        slots_.assign(table_capacity(count), Slot{});
        mask_ = slots_.size() - 1;
    }

    // Returns the row already holding `key`, or kNoRow after inserting it.
    std::uint32_t insert(std::int64_t key, std::uint32_t row) {
        for (std::size_t i = mix(static_cast<std::uint64_t>(key)) & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.row == kNoRow) {
                slot = {key, row};
                ++size_;
                return kNoRow;
            }
            if (slot.key == key) return slot.row;
        }
    }

    [[nodiscard]] std::uint32_t find(std::int64_t key) const noexcept {
        if (slots_.empty()) return kNoRow;
        for (std::size_t i = mix(static_cast<std::uint64_t>(key)) & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.row == kNoRow || slot.key == key) return slot.row;
        }
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] std::size_t bytes() const noexcept { return slots_.capacity() * sizeof(Slot); }

private:
    struct Slot {
        std::int64_t key = 0;
        std::uint32_t row = kNoRow;
    };
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t size_ = 0;
};

// Open-addressing map from a string key to a row index. It keeps no keys:
// each call passes `key_of(row)`, which gives the key of a row (the row's
// cell, the entry's key), so a slot is only a hash and a row.
class StringIndex {
public:
    void reserve(std::size_t count) {
        slots_.assign(table_capacity(count), Slot{});
        mask_ = slots_.size() - 1;
    }

    // Returns the row already holding `key`, or kNoRow after inserting it.
    template <class KeyOf>
    std::uint32_t insert(std::string_view key, std::uint32_t row, KeyOf key_of) {
        const std::uint64_t hash = hash_bytes(key);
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
        const std::uint64_t hash = hash_bytes(key);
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
};

// Rows grouped by a 64-bit key: every group's row indices stand together,
// in row order, in one array.
class GroupIndex {
public:
    // `keys[i]` is the key of row i.
    void build(std::span<const std::int64_t> keys) {
        // Number the groups in order of first appearance.
        std::vector<std::uint32_t> group_of_row(keys.size());
        std::vector<std::int64_t> group_keys;
        {
            IntIndex number_of;
            number_of.reserve(keys.size());
            for (std::size_t row = 0; row < keys.size(); ++row) {
                const auto next = static_cast<std::uint32_t>(group_keys.size());
                const std::uint32_t found = number_of.insert(keys[row], next);
                if (found == kNoRow) group_keys.push_back(keys[row]);
                group_of_row[row] = found == kNoRow ? next : found;
            }
        }
        // The map from key to group, sized for the groups alone.
        groups_.reserve(group_keys.size());
        for (std::size_t g = 0; g < group_keys.size(); ++g)
            groups_.insert(group_keys[g], static_cast<std::uint32_t>(g));
        // Rows by group: count, then place each row after the groups before it.
        starts_.assign(group_keys.size() + 1, 0);
        for (const std::uint32_t g : group_of_row) ++starts_[g + 1];
        for (std::size_t g = 0; g < group_keys.size(); ++g) starts_[g + 1] += starts_[g];
        rows_.resize(keys.size());
        std::vector<std::uint32_t> fill(starts_.begin(), starts_.end() - 1);
        for (std::size_t row = 0; row < keys.size(); ++row) {
            rows_[fill[group_of_row[row]]++] = static_cast<std::uint32_t>(row);
        }
    }

    [[nodiscard]] std::span<const std::uint32_t> find(std::int64_t key) const noexcept {
        const std::uint32_t group = groups_.find(key);
        if (group == kNoRow) return {};
        return {rows_.data() + starts_[group], rows_.data() + starts_[group + 1]};
    }

    [[nodiscard]] std::size_t bytes() const noexcept {
        return groups_.bytes() + (starts_.capacity() + rows_.capacity()) * sizeof(std::uint32_t);
    }

private:
    IntIndex groups_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> rows_;
};

}  // namespace gamedata::detail
