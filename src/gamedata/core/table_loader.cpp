#include "gamedata/core/table_loader.hpp"

#include <algorithm>

#include "gamedata/core/table_file.hpp"

namespace gamedata::detail {

void link_texts(TableBase& table, const TextTable* texts) noexcept {
    table.texts_ = texts;
}

namespace {

// A cell whose form is not its column's: an underscore before a column that
// holds no text keys, or a value of another kind.
[[gnu::noinline]] void report_misfit(const RawCell& cell, const ColumnBase& column, const CellContext& ctx) {
    if (cell.text_key && !column.text_column) {
        ctx.sink.report(
            cell.line, cell.name_column,
            "expected `" + std::string(cell.column) + "` without the underscore: it is no text column");
    } else {
        ctx.expected(cell,
                     std::string(to_string(column.kind)) + ", found " + std::string(to_string(cell.kind)));
    }
}

}  // namespace

bool read_rows(std::string_view table, const FileBuffer& file, std::span<const ColumnBase> columns,
               bool keep_cell_columns, Arena& arena, DiagnosticSink& sink, const RowReader& rows,
               ReadTable& out) {
    // The file comes in pieces of whole lines; the first holds the head and
    // the table line. String cells are kept in the arena, so no piece is kept.
    FilePieces pieces(file, sink);
    std::string_view text;
    if (!pieces.next(text, 2) && sink.failed()) return false;
    if (!check_no_nul(text, sink)) return false;
    std::pmr::memory_resource* const scratch = &out.scratch;
    TableFileReader reader(text, table, sink, &arena, scratch);
    std::pmr::vector<std::string_view> names(scratch);
    if (!reader.read_head(names)) return false;

    // Bind the head to the declared columns.
    constexpr std::size_t kNoColumn = 0xFFFF;
    std::pmr::vector<std::uint16_t> column_of_head(names.size(), kNoColumn, scratch);
    std::pmr::vector<std::uint16_t> head_of_column(columns.size(), kNoColumn, scratch);
    for (std::size_t h = 0; h < names.size(); ++h) {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].name == names[h]) {
                column_of_head[h] = static_cast<std::uint16_t>(c);
                head_of_column[c] = static_cast<std::uint16_t>(h);
            }
        }
        if (column_of_head[h] == kNoColumn) {
            sink.report(1, 1,
                        "expected only the columns of " + std::string(table) + "; `" + std::string(names[h]) +
                            "` is none of them");
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (head_of_column[c] == kNoColumn) {
            sink.report(1, 1, "expected the column `" + std::string(columns[c].name) + "` in the head");
        }
    }
    if (sink.failed()) return false;
    out.head_columns.assign(column_of_head.begin(), column_of_head.end());
    out.head.reserve(column_of_head.size());
    for (const auto c : column_of_head) out.head.push_back(columns[c].name);

    // Rows, one pass.
    const CellContext ctx{arena, sink};
    std::pmr::vector<RowPlace>& places = out.places;
    std::pmr::vector<std::uint32_t>& cell_columns = out.cell_columns;
    constexpr std::size_t kTailBytes = 4096;
    const std::size_t hint = reader.row_count_hint(pieces.tail(kTailBytes), file.size());
    rows.reserve(rows.table, hint);
    reserve_with_huge_pages(places, hint);
    if (keep_cell_columns) reserve_with_huge_pages(cell_columns, hint * columns.size());

    // How each head position is stored by the bound reader, with the
    // member's place in a row.
    std::pmr::vector<BoundColumn> bound(names.size(), scratch);
    {
        void* const probe = rows.add_row(rows.table);
        for (std::size_t h = 0; h < names.size(); ++h) {
            const ColumnBase& column = columns[column_of_head[h]];
            bound[h] = {column.direct, column.accepts,
                        static_cast<std::uint32_t>(static_cast<std::byte*>(column.member(probe)) -
                                                   static_cast<std::byte*>(probe)),
                        column.may_be_absent};
        }
        rows.drop_row(rows.table);
    }
    reader.bind_head(bound);
    // Where each value of a bound row starts, when a check may name it.
    std::pmr::vector<std::uint32_t> value_at(names.size(), scratch);
    // The columns and value positions of a row's cells for its check.
    std::pmr::vector<std::string_view> check_columns(scratch);
    std::pmr::vector<std::uint32_t> check_at(scratch);

    std::pmr::vector<std::uint32_t> seen_in_row(columns.size(), 0, scratch);
    // The number the next row line should carry. After a misnumbered row
    // either its number + 1 (rows went missing or repeat) or the expected
    // number + 1 (one row was mistyped) continues the sequence, so that one
    // fault is reported once and not again for every row after it.
    std::uint32_t next_number = 1;
    std::uint32_t shifted_number = 0;
    std::uint32_t number = 0;

    // A row with a broken or missing cell is not completed: its rules would
    // only repeat the fault already reported.
    bool cells_sound = true;
    // The cell of column `c` that the row has not had yet.
    const auto bind = [&](void* row, const RawCell& cell, std::size_t c, std::uint32_t* row_cell_columns)
        __attribute__((always_inline)) {
        const ColumnBase& column = columns[c];
        if (row_cell_columns != nullptr) row_cell_columns[c] = cell.column_number;
        if ((cell.text_key && !column.text_column) || cell.kind != column.kind) [[unlikely]] {
            report_misfit(cell, column, ctx);
            cells_sound = false;
        } else if (!column.parse(row, cell, ctx)) {
            cells_sound = false;
        }
    };
    // Room for the cell columns of the row just added, when kept.
    const auto add_cell_columns = [&]() -> std::uint32_t* {
        if (!keep_cell_columns) return nullptr;
        cell_columns.resize(cell_columns.size() + columns.size(), 0);
        return cell_columns.data() + cell_columns.size() - columns.size();
    };
    for (;;) {
        // A row as the data tool writes it, read straight into a new row.
        // (Not tried where it surely fails: a row added and dropped at the
        // end would grow the rows past the count reserved.)
        void* row = reader.may_read_bound() ? rows.add_row(rows.table) : nullptr;
        if (row != nullptr &&
            reader.next_bound_row(next_number, static_cast<std::byte*>(row), value_at.data())) {
            const std::uint32_t line = reader.row_line();
            places.push_back({line, next_number});
            ++next_number;
            shifted_number = 0;
            cells_sound = true;
            std::uint32_t* const row_cell_columns = add_cell_columns();
            if (row_cell_columns != nullptr) {
                for (std::size_t h = 0; h < names.size(); ++h)
                    row_cell_columns[column_of_head[h]] = value_at[h];
            }
            for (const RawCell& cell : reader.cells()) bind(row, cell, column_of_head[cell.head], nullptr);
            if (rows.complete != nullptr && cells_sound) {
                rows.complete(row, RowCheck(sink, line, names, value_at));
            }
            continue;
        }
        if (row != nullptr) rows.drop_row(rows.table);

        number = 0;  // stays 0 when the row line is broken before its number
        const auto status = reader.next_row(number);
        if (status == TableFileReader::Status::end) {
            if (!pieces.next(text)) break;
            if (!check_no_nul(text, sink, reader.line())) return false;
            reader.continue_with(text);
            continue;
        }
        const std::uint32_t line = reader.row_line();
        if (number != 0 && number != next_number && number != shifted_number) {
            sink.report(
                line, static_cast<std::uint32_t>(table.size() + 2),
                "expected row number " + std::to_string(next_number) + ", found " + std::to_string(number));
            shifted_number = number + 1;
            ++next_number;
            continue;
        }
        next_number = (number == 0 ? next_number : number) + 1;
        shifted_number = 0;
        if (status == TableFileReader::Status::bad_row) continue;
        // Stamps the cells seen in this row; unique per row read.
        const auto expected = static_cast<std::uint32_t>(places.size() + 1);
        row = rows.add_row(rows.table);
        places.push_back({line, number});
        cells_sound = true;
        const std::span<const RawCell> cells = reader.cells();
        std::uint32_t* const row_cell_columns = add_cell_columns();
        if (reader.in_head_order()) {
            // Every column of the head once: none repeats, is unknown or missing.
            for (std::size_t h = 0; h < cells.size(); ++h)
                bind(row, cells[h], column_of_head[h], row_cell_columns);
        } else {
            std::size_t columns_seen = 0;
            for (const RawCell& cell : cells) {
                // The head matched the columns above, so a cell in the head has one.
                if (cell.head == RawCell::kNotInHead) {
                    sink.report(cell.line, cell.name_column,
                                "expected a column of the head; `" + std::string(cell.column) + "` is none");
                    cells_sound = false;
                    continue;
                }
                const std::size_t c = column_of_head[cell.head];
                if (seen_in_row[c] == expected) {
                    sink.report(
                        cell.line, cell.name_column,
                        "expected each column once per row; `" + std::string(cell.column) + "` repeats");
                    cells_sound = false;
                    continue;
                }
                seen_in_row[c] = expected;
                ++columns_seen;
                bind(row, cell, c, row_cell_columns);
            }
            if (columns_seen != columns.size()) {
                for (std::size_t c = 0; c < columns.size(); ++c) {
                    if (seen_in_row[c] != expected && !columns[c].may_be_absent) {
                        cells_sound = false;
                        sink.report(line, 1,
                                    "expected a cell for `" + std::string(columns[c].name) + "` in row " +
                                        std::to_string(number));
                    }
                }
            }
        }
        if (rows.complete != nullptr && cells_sound) {
            check_columns.clear();
            check_at.clear();
            for (const RawCell& cell : cells) {
                check_columns.push_back(cell.column);
                check_at.push_back(cell.column_number);
            }
            rows.complete(row, RowCheck(sink, line, check_columns, check_at));
        }
    }
    return true;
}

std::vector<Repeat> build_unique(IntIndex& index, std::span<const std::int64_t> keys, bool skip_zero) {
    std::vector<Repeat> repeats;
    const auto zeros = skip_zero ? static_cast<std::size_t>(std::count(keys.begin(), keys.end(), 0)) : 0;
    index.reserve(keys.size() - zeros);
    IntIndex::Inserter inserter(index);
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == 0 && skip_zero) continue;
        const std::uint32_t first = inserter.insert(keys[i], i);
        if (first != kNoRow) repeats.push_back({i, first});
    }
    return repeats;
}

std::vector<Repeat> build_unique(StringIndex& index, std::span<const std::string_view> keys) {
    std::vector<Repeat> repeats;
    index.reserve(keys.size());
    const auto key_of = [keys](std::uint32_t row) { return keys[row]; };
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        const std::uint32_t first = index.insert(keys[i], i, key_of);
        if (first != kNoRow) repeats.push_back({i, first});
    }
    return repeats;
}

void report_repeats(const TableBase& table, const KeyInfo& key, std::span<const Repeat> repeats,
                    std::span<const RowPlace> places, DiagnosticSink& sink) {
    if (repeats.empty()) return;
    std::string columns;
    std::vector<std::size_t> at;  // the key's columns in the head
    for (const auto c : key.columns) {
        if (!columns.empty()) columns += "`, `";
        columns += c;
        const auto head = table.head();
        at.push_back(static_cast<std::size_t>(std::find(head.begin(), head.end(), c) - head.begin()));
    }
    for (const Repeat& r : repeats) {
        std::string shown;
        for (const std::size_t h : at) {
            const CellValue v = table.cell(r.row, h);
            if (!shown.empty()) shown += ", ";
            shown +=
                v.kind == CellValue::Kind::whole ? std::to_string(v.whole) : "'" + std::string(v.text) + "'";
        }
        sink.report(places[r.row].line, 1,
                    "expected a unique `" + columns + "`; row " + std::to_string(places[r.row].number) +
                        " repeats " + shown + " of row " + std::to_string(places[r.first].number) +
                        " (line " + std::to_string(places[r.first].line) + ")");
    }
}

}  // namespace gamedata::detail
