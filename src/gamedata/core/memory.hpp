#pragma once

#include <cstddef>

namespace gamedata {

// The memory that loaded tables hold, by what it holds.
struct MemoryUse {
    std::size_t files = 0;    // file bytes kept whole, for the texts that entries view
    std::size_t arena = 0;    // blocks of kept strings and parsed cell forms, unused ends included
    std::size_t rows = 0;     // rows and text entries, spare capacity included
    std::size_t indexes = 0;  // key indexes and row groups, empty slots included
    std::size_t other = 0;    // the table objects themselves, heads and names

    [[nodiscard]] std::size_t total() const noexcept { return files + arena + rows + indexes + other; }
    MemoryUse& operator+=(const MemoryUse& o) noexcept {
        files += o.files;
        arena += o.arena;
        rows += o.rows;
        indexes += o.indexes;
        other += o.other;
        return *this;
    }
};

}  // namespace gamedata
