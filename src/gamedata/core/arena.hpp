#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gamedata {

// Bump allocator for the cells of one table (the bytes of strings, number
// lists and other parsed forms). Allocations are never freed one by one; the arena releases
// everything at once. Each allocation is contiguous.
class Arena {
public:
    template <class T>
    T* allocate(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>);
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (count == 0) return nullptr;
        const std::size_t bytes = count * sizeof(T);
        std::size_t offset = (used_ + alignof(T) - 1) & ~(alignof(T) - 1);
        if (blocks_.empty() || offset + bytes > capacity_) {
            // Blocks double in size from a small first one, so that a table
            // with few parsed cells holds little. operator new[] aligns every
            // block for any fundamental type; the bytes are left as they are,
            // for the caller writes what it allocates.
            capacity_ = std::max(bytes, next_block_);
            next_block_ = std::min(next_block_ * 2, kMaxBlockSize);
            blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity_));
            reserved_ += capacity_;
            offset = 0;
        }
        used_ = offset + bytes;
        return reinterpret_cast<T*>(blocks_.back().get() + offset);
    }

    // A copy of `s` that lives as long as the arena.
    std::string_view keep(std::string_view s) {
        if (s.empty()) return {};
        char* copy = allocate<char>(s.size());
        std::memcpy(copy, s.data(), s.size());
        return {copy, s.size()};
    }

    [[nodiscard]] std::size_t bytes_reserved() const noexcept { return reserved_; }

private:
    static constexpr std::size_t kFirstBlockSize = 256;
    static constexpr std::size_t kMaxBlockSize = 16 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t next_block_ = kFirstBlockSize;
    std::size_t used_ = 0;
    std::size_t capacity_ = 0;
    std::size_t reserved_ = 0;
};

}  // namespace gamedata
