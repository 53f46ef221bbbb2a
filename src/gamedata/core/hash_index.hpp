#pragma once

#include <bit>
#include <cstdint>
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

// FNV-1a over the bytes, then mixed; strings here are short keys.
inline std::uint64_t hash_bytes(std::string_view s) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return mix(h);
}

inline std::size_t table_capacity(std::size_t count) {
    // At most half full, so that probe runs stay short.
    return std::bit_ceil(std::max<std::size_t>(count * 2, 8));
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

// Open-addressing map from a string key to a row index. The index keeps a
// view of each key, so the keys must outlive it.
class StringIndex {
public:
    void reserve(std::size_t count) {
        slots_.assign(table_capacity(count), Slot{});
        mask_ = slots_.size() - 1;
    }

    std::uint32_t insert(std::string_view key, std::uint32_t row) {
        const std::uint64_t hash = hash_bytes(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (slot.row == kNoRow) {
                slot = {hash, static_cast<std::uint32_t>(key.size()), row, key.data()};
                ++size_;
                return kNoRow;
            }
            if (slot.hash == hash && slot.key() == key) return slot.row;
        }
    }

    [[nodiscard]] std::uint32_t find(std::string_view key) const noexcept {
        if (slots_.empty()) return kNoRow;
        const std::uint64_t hash = hash_bytes(key);
        for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (slot.row == kNoRow) return kNoRow;
            if (slot.hash == hash && slot.key() == key) return slot.row;
        }
    }

    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] std::size_t bytes() const noexcept { return slots_.capacity() * sizeof(Slot); }

private:
    struct Slot {
        std::uint64_t hash = 0;
        std::uint32_t length = 0;
        std::uint32_t row = kNoRow;
        const char* data = nullptr;
        [[nodiscard]] std::string_view key() const noexcept { return {data, length}; }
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
        IntIndex group_of;  // key -> group number
        group_of.reserve(keys.size());
        std::vector<std::uint32_t> group_of_row(keys.size());
        std::vector<std::uint32_t> counts;
        for (std::size_t row = 0; row < keys.size(); ++row) {
            const auto next = static_cast<std::uint32_t>(counts.size());
            const std::uint32_t found = group_of.insert(keys[row], next);
            const std::uint32_t group = found == kNoRow ? next : found;
            if (found == kNoRow) counts.push_back(0);
            ++counts[group];
            group_of_row[row] = group;
        }
        starts_.assign(counts.size() + 1, 0);
        for (std::size_t g = 0; g < counts.size(); ++g) starts_[g + 1] = starts_[g] + counts[g];
        rows_.resize(keys.size());
        std::vector<std::uint32_t> fill(starts_.begin(), starts_.end() - 1);
        for (std::size_t row = 0; row < keys.size(); ++row) {
            rows_[fill[group_of_row[row]]++] = static_cast<std::uint32_t>(row);
        }
        groups_ = std::move(group_of);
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
