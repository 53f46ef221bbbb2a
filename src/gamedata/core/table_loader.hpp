#pragma once

// The loading code of the table model: reading a table file into typed rows
// and building the table's indexes. Only the files that compile the loader
// of a table include it: the source file of each domain header (see
// GAMEDATA_COMPILE_TABLE), and tests and benchmarks with tables of their
// own. The reading of rows is shared by all tables (table_loader.cpp); what
// is compiled per table is only what depends on its row type.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamedata/core/arena.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/pages.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {
namespace detail {

// The steps of reading rows that depend on the row type.
struct RowReader {
    void* table;
    void (*reserve)(void* table, std::size_t rows);
    void* (*add_row)(void* table);                       // appends a default row and returns it
    void (*drop_row)(void* table);                       // removes the last row
    void (*complete)(void* row, const RowCheck& check);  // null when the table declares none
};

// What reading a table file gives besides its rows.
struct ReadTable {
    ReadTable() = default;
    ReadTable(const ReadTable&) = delete;
    ReadTable& operator=(const ReadTable&) = delete;

    // What the reading of one table needs for a while, in one block on the
    // stack while it fits, instead of many small allocations.
    alignas(std::max_align_t) std::array<std::byte, 8192> scratch_bytes;
    std::pmr::monotonic_buffer_resource scratch{scratch_bytes.data(), scratch_bytes.size()};

    std::vector<std::uint16_t> head_columns;  // head position -> declared column
    std::vector<std::string_view> head;
    std::pmr::vector<RowPlace> places{&scratch};  // per row kept
    // Per row kept and declared column, where its cell stands; 0 where
    // absent. Kept only when asked for, for a check across rows.
    std::pmr::vector<std::uint32_t> cell_columns{&scratch};
};

// Reads the head and the rows of table file `file` through `rows`, reporting
// every problem to `sink`. False when the file cannot be read any further
// (a NUL byte, a broken head or a head that does not match the columns).
bool read_rows(std::string_view table, const FileBuffer& file, std::span<const ColumnBase> columns,
               bool keep_cell_columns, Arena& arena, DiagnosticSink& sink, const RowReader& rows,
               ReadTable& out);

// A row whose unique key repeats that of an earlier row (positions from 0).
struct Repeat {
    std::uint32_t row;
    std::uint32_t first;
};

// Fills a unique index with the key of each row, `keys[row]`, leaving out
// the rows whose key is 0 when `skip_zero`; returns the rows that repeat a key.
std::vector<Repeat> build_unique(IntIndex& index, std::span<const std::int64_t> keys, bool skip_zero);
std::vector<Repeat> build_unique(StringIndex& index, std::span<const std::string_view> keys);

// "expected a unique `a`, `b`; row 7 repeats 1, 'x' of row 3 (line 5)", for
// each repeat, with the values as the table's cells show them.
void report_repeats(const TableBase& table, const KeyInfo& key, std::span<const Repeat> repeats,
                    std::span<const RowPlace> places, DiagnosticSink& sink);

template <class Row, std::size_t N>
constexpr std::array<ColumnBase, N> column_bases(const std::array<Column<Row>, N>& columns) {
    std::array<ColumnBase, N> out{};
    for (std::size_t c = 0; c < N; ++c) out[c] = columns[c];
    return out;
}

}  // namespace detail

template <class Row>
template <class K>
void Table<Row>::describe_key() {
    constexpr auto& tags = detail::key_traits<K>::tags;
    KeyInfo info{detail::key_traits<K>::kind, {}, detail::key_traits<K>::string_key};
    // A key derived by a function names no columns.
    constexpr bool derived = [] {
        for (const void* tag : tags) {
            if (tag == nullptr) return true;
        }
        return false;
    }();
    if constexpr (!derived) {
        info.columns.reserve(tags.size());
        for (const void* tag : tags) {
            for (const auto& column : columns_) {
                if (column.tag == tag) info.columns.push_back(column.name);
            }
        }
    }
    keys_.push_back(std::move(info));
}

template <class Row>
template <class K>
void Table<Row>::build_index(detail::KeyIndex<Row, K>& slot, detail::ReadTable& read, DiagnosticSink& sink) {
    using traits = detail::key_traits<K>;
    describe_key<K>();
    using Key = decltype(traits::value(std::declval<const Row&>()));
    static_assert(std::is_trivially_destructible_v<Key>);
    const std::size_t n = rows_.size();
    // The keys of a few thousand rows come from the scratch block; more are
    // freed as soon as their index is built, so that a huge table's load
    // does not hold the keys of all its indexes at once.
    constexpr std::size_t kScratchKeyBytes = 16 * 1024;
    std::unique_ptr<Key[]> large;
    Key* key_buffer = nullptr;
    if (n * sizeof(Key) <= kScratchKeyBytes) {
        key_buffer = static_cast<Key*>(read.scratch.allocate((n == 0 ? 1 : n) * sizeof(Key), alignof(Key)));
    } else {
        large = std::make_unique_for_overwrite<Key[]>(n);
        key_buffer = large.get();
        detail::prefer_huge_pages(key_buffer, n * sizeof(Key));
    }
    for (std::size_t i = 0; i < n; ++i) std::construct_at(key_buffer + i, traits::value(rows_[i]));
    const std::span<const Key> keys(key_buffer, n);
    const std::span<const detail::RowPlace> places(read.places);
    if constexpr (traits::kind == KeyKind::group) {
        slot.index.build(keys);
    } else if constexpr (traits::string_key) {
        detail::report_repeats(*this, keys_.back(), detail::build_unique(slot.index, keys), places, sink);
    } else {
        const bool skip_zero = traits::kind == KeyKind::unique_non_zero;
        detail::report_repeats(*this, keys_.back(), detail::build_unique(slot.index, keys, skip_zero), places,
                               sink);
    }
}

template <class Row>
std::unique_ptr<Table<Row>> Table<Row>::parse(FileBuffer buffer, DiagnosticSink& sink) {
    static constexpr auto columns = detail::column_bases(columns_);
    std::unique_ptr<Table> table(new Table());
    table->name_ = kName;
    detail::RowReader rows{
        table.get(),
        [](void* t, std::size_t n) { detail::reserve_with_huge_pages(static_cast<Table*>(t)->rows_, n); },
        [](void* t) -> void* { return &static_cast<Table*>(t)->rows_.emplace_back(); },
        [](void* t) { static_cast<Table*>(t)->rows_.pop_back(); },
        nullptr,
    };
    if constexpr (requires(Row & r, const RowCheck& check) { Declaration::complete(r, check); }) {
        rows.complete = [](void* row, const RowCheck& check) {
            Declaration::complete(*static_cast<Row*>(row), check);
        };
    }
    detail::ReadTable read;
    if (!detail::read_rows(kName, buffer, columns, HasTableCheck<Row>, table->arena_, sink, rows, read)) {
        return nullptr;
    }
    table->head_columns_ = std::move(read.head_columns);
    table->head_ = std::move(read.head);
    table->rows_.shrink_to_fit();

    table->keys_.reserve(std::tuple_size_v<decltype(table->indexes_)>);
    std::apply([&](auto&... slots) { (table->build_index(slots, read, sink), ...); }, table->indexes_);
    if constexpr (HasTableCheck<Row>) {
        std::array<std::string_view, columns_.size()> column_names{};
        for (std::size_t c = 0; c < columns_.size(); ++c) column_names[c] = columns_[c].name;
        Declaration::check_table(*table, TableCheck(sink, read.places, column_names, read.cell_columns));
    }
    if (sink.failed()) return nullptr;
    return table;
}

template <class Row>
std::unique_ptr<TableBase> detail::parse_table(FileBuffer buffer, DiagnosticSink& sink) {
    return Table<Row>::parse(std::move(buffer), sink);
}

}  // namespace gamedata

// Compiles the loading code of table `Row` in this file.
#define GAMEDATA_COMPILE_TABLE(Row)                                                                          \
    template std::unique_ptr<Table<Row>> Table<Row>::parse(FileBuffer, DiagnosticSink&);                     \
    template std::vector<std::size_t> Table<Row>::find_row_indices(std::size_t,                              \
                                                                   std::span<const std::string_view>) const; \
    template MemoryUse Table<Row>::memory_use() const noexcept;                                              \
    template std::unique_ptr<TableBase> detail::parse_table<Row>(FileBuffer, DiagnosticSink&)
