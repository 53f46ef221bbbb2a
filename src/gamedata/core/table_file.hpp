#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/core/cells.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/scan.hpp"

namespace gamedata::detail {

// How the bound row reader stores the cell of one head position: see
// DirectStore; `offset` is the member's place in the row, in bytes.
struct BoundColumn {
    DirectStore store = DirectStore::none;
    bool (*accepts)(std::int32_t) = nullptr;
    std::uint32_t offset = 0;
    bool may_be_absent = false;  // a row may leave the cell out
};

// Reads the lines of a configuration table file in one pass:
//   -- head: a | b | c
//   cfg_x = {}
//   cfg_x[1]={a=1,_b='key',c='text',}
// Problems go to the sink with their line and column; a malformed row line
// is skipped so that the rest of the file is still checked.
class TableFileReader {
public:
    // With `strings`, the contents of string cells are copied there, so that
    // the cells outlive `text`. The reader's own memory comes from `scratch`.
    TableFileReader(std::string_view text, std::string_view table_name, DiagnosticSink& sink,
                    Arena* strings = nullptr,
                    std::pmr::memory_resource* scratch = std::pmr::get_default_resource());

    // Lines 1 and 2, which `text` must hold. Column names come back
    // trimmed, in declared order; they live as long as the reader.
    bool read_head(std::pmr::vector<std::string_view>& columns);

    enum class Status { row, bad_row, end };
    // The next row line. Its cells, each with its column's position in the
    // head, stand in `cells()` until the next call.
    Status next_row(std::uint32_t& number);
    [[nodiscard]] std::span<const RawCell> cells() const noexcept { return {cells_.data(), cell_count_}; }
    // Whether the last row's cells are the head's columns, each once and in
    // the head's order, as in a file that its tool wrote: cell i is then of
    // head position i.
    [[nodiscard]] bool in_head_order() const noexcept { return in_head_order_; }

    // How each head position is stored by `next_bound_row`, after `read_head`.
    void bind_head(std::span<const BoundColumn> bound);
    // Reads the next line when it is a well-formed row line numbered
    // `number` whose cells are the head's columns, each once and in order
    // but for cells that may be absent, as the data tool writes every row.
    // Each cell is stored into `row` as `bind_head` said; the cells that it
    // does not store (a store of none, or a value that the store would
    // refuse) stand in `cells()` for the caller to bind.
    // `value_at[head position]` gets the column where each value starts, 0
    // for an absent cell. At anything else it returns false, having read
    // nothing: `row` may then hold some cells, and `next_row` reads the line.
    bool next_bound_row(std::uint32_t number, std::byte* row, std::uint32_t* value_at);
    // The last lines of a text, up to this many bytes besides the margin
    // that reads by words need, are read from a copy with room after it.
    static constexpr std::size_t kPaddedRows = 4096;
    // Whether `next_bound_row` may read the next line: false where it surely
    // cannot (no head bound, or the end of the text). The last lines of the
    // text, which reads by words could pass, are first copied to a buffer
    // with room after them.
    [[nodiscard]] bool may_read_bound() {
        if (bound_.empty() || pos_ == end_) return false;
        return pos_ < pad_from_ || pad_the_rest();
    }

    // The line of the row that `next_row` read last, after any comment lines.
    [[nodiscard]] std::uint32_t row_line() const noexcept { return row_line_; }
    // The line that the reader is at.
    [[nodiscard]] std::uint32_t line() const noexcept { return line_; }

    // The rest of the file is in `text`, which follows the text read so far
    // and starts on a new line.
    void continue_with(std::string_view text);

    // The number of rows, for reserving: the row number on the last line of
    // a well-formed file, from the last bytes of the file. Only a hint; a
    // damaged file may give any count.
    [[nodiscard]] std::size_t row_count_hint(std::string_view tail, std::size_t file_size) const noexcept;

private:
    // Reads a well-formed row line at `pos_` with the help of the block
    // masks. At anything else it returns false having changed nothing, and
    // the checked reader below reads the line again and reports it.
    bool read_plain_row(std::uint32_t& number);
    // The number or string at `v`, the value of a plain row's cell: the
    // position after it, or null where the plain reader must give the line up.
    const char* read_plain_value(const char* v, RawCell& cell);
    // The cell of head position `h` whose name starts at `name_start` and
    // value at `v`, in a bound row, when it is no whole number that the row
    // takes as it stands: a real or string that its column takes is stored
    // into `member`; any other cell is added to the cells for the caller.
    // The position after its `,`, or null where the plain reader must give
    // the line up.
    [[gnu::noinline]] const char* bind_other_cell(const char* name_start, const char* v, std::size_t h,
                                                  std::byte* member, std::size_t& deferred);
    // A cell name at `p` that is not the expected column's: its `=`, or null
    // where the plain reader must give the line up. Sets the cell's head
    // position and column and moves `next_head` after it.
    const char* find_plain_name(const char* p, RawCell& cell, std::size_t& next_head);
    // The string cell whose opening quote is at `v`: the position after its
    // closing quote, or null where the plain reader must give the line up.
    const char* read_plain_string(const char* v, RawCell& cell);
    // The closing quote of the string whose contents start at `p`.
    [[nodiscard]] QuoteSearch find_quote(const char* p) const noexcept;
    // Copies the string cells of the row into the arena, if there is one.
    void keep_strings();
    // A cleared cell after the row's cells so far.
    RawCell& add_cell();

    // The cell and value readers take the position and the end of the line
    // and return the position after what they read, or null after reporting
    // what was expected. Passing the position keeps it in a register.
    // `next_head` is the head position after the previous cell's column.
    const char* read_cell(const char* p, const char* eol, std::size_t& next_head, RawCell& cell);
    const char* read_value(const char* p, const char* eol, RawCell& cell);
    [[nodiscard]] std::uint32_t column_at(const char* p) const noexcept {
        return static_cast<std::uint32_t>(p - line_start_ + 1);
    }
    std::nullptr_t fail(const char* at, std::string message);
    Status bad_row(const char* at, std::string message);
    void skip_line();
    void set_plain_end() noexcept;
    // Moves the reader to a copy of the rest of the text followed by NUL
    // bytes, so that its last lines are read like the others; false when it
    // already reads such a copy.
    bool pad_the_rest();

    std::string_view table_name_;
    std::pmr::vector<std::string_view> head_;
    DiagnosticSink& sink_;
    const char* begin_;
    const char* end_;
    const char* pos_;         // the start of the next line to read
    const char* line_start_;  // the start of the line being read
    std::uint32_t line_ = 1;
    std::uint32_t row_line_ = 0;
    Scanner scanner_;
    Arena* strings_;
    // Line feeds with the ends of column names, and with the ends of strings.
    BlockCursor<ByteSet<'=', '\n'>, ByteSet<'\'', '\n'>> cursor_;
    std::pmr::string row_prefix_;  // `<table>[`, padded for compares by words
    // Where the plain reader may start a cell: a cell's name, its number or
    // the opening of the next can be read by words from there without
    // passing the end. The last lines are left to the checked reader.
    const char* plain_end_;
    std::size_t margin_ = 0;
    std::size_t longest_name_ = 0;  // of the head's column names
    // Each column name of the head followed by `=`, padded for compares by
    // blocks: head position i is the name at `head_eq_[i].at`, of `size`
    // bytes before the `=`; `mask` has a bit for each of these bytes when
    // they fit in one block of sixteen, and is 0 when they do not.
    struct HeadName {
        std::uint32_t at;
        std::uint32_t size;
        std::uint32_t mask;
    };
    // Whether the bytes at `p` are `name` and its `=`; `names` holds the names.
    static bool is_head_name(const char* p, const char* names, const HeadName& name) noexcept;
    std::pmr::string head_eq_bytes_;
    std::pmr::vector<HeadName> head_eq_;
    // Per head position, how `next_bound_row` stores its cell, and its name.
    struct BoundSlot : BoundColumn {
        HeadName name;
    };
    std::pmr::vector<BoundSlot> bound_;  // empty where rows are not read bound
    // `<table>[<number>]={` of the row numbered `row_head_number_`, of
    // `row_head_size_` bytes, padded for compares by blocks.
    std::pmr::string row_head_;
    std::size_t row_head_size_ = 0;
    std::uint32_t row_head_number_ = 0;
    void set_row_head(std::uint32_t number);
    void next_row_head();              // to the next number
    std::pmr::vector<RawCell> cells_;  // grows, never shrinks: cells are reused
    const char* pad_from_;             // from here on, the rest is read from a copy
    std::pmr::string padded_rest_;     // see pad_the_rest
    bool padded_ = false;              // the text read is padded_rest_
    const char* quote_end_;            // where the search for a closing quote stops
    std::size_t cell_count_ = 0;
    bool in_head_order_ = false;
};

// Reports the first NUL byte of `text`, if any; data files are text. The
// text starts at line `first_line` of its file.
bool check_no_nul(std::string_view text, DiagnosticSink& sink, std::uint32_t first_line = 1);

}  // namespace gamedata::detail
