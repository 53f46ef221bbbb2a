#include "gamedata/core/table_file.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <new>
#include <string>

#include "gamedata/core/hash_index.hpp"
#include "gamedata/core/utf8.hpp"

namespace gamedata::detail {
namespace {

// Whole numbers are read up to this magnitude, which no 32-bit value
// reaches; longer digits give it too.
constexpr std::int64_t kWholeCap = 0xFFFFFFFF;

// Ten to the power of a digit count below eight.
constexpr std::uint32_t kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

constexpr auto kNameChars = [] {
    std::array<bool, 256> chars{};
    for (int c = 0; c < 256; ++c) {
        chars[static_cast<std::size_t>(c)] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    }
    return chars;
}();
bool is_name_char(char c) {
    return kNameChars[static_cast<unsigned char>(c)];
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string quoted(std::string_view s) {
    return "`" + std::string(s) + "`";
}

}  // namespace

bool check_no_nul(std::string_view text, DiagnosticSink& sink, std::uint32_t first_line) {
    if (text.empty()) return true;  // perhaps no bytes at all: memchr takes none
    const void* nul = std::memchr(text.data(), '\0', text.size());
    if (nul == nullptr) return true;
    const auto at = static_cast<std::size_t>(static_cast<const char*>(nul) - text.data());
    std::uint32_t line = first_line;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < at; ++i) {
        if (text[i] == '\n') {
            ++line;
            line_start = i + 1;
        }
    }
    sink.report(line, static_cast<std::uint32_t>(at - line_start + 1), "expected text, found a NUL byte");
    return false;
}

TableFileReader::TableFileReader(std::string_view text, std::string_view table_name, DiagnosticSink& sink,
                                 Arena* strings, std::pmr::memory_resource* scratch)
    : table_name_(table_name),
      head_(scratch),
      sink_(sink),
      begin_(text.data()),
      end_(text.data() + text.size()),
      pos_(begin_),
      line_start_(begin_),
      scanner_(scanner()),
      strings_(strings),
      cursor_(begin_, end_, scanner_),
      row_prefix_(scratch),
      plain_end_(begin_),
      head_eq_bytes_(scratch),
      head_eq_(scratch),
      bound_(scratch),
      row_head_(scratch),
      cells_(scratch),
      pad_from_(begin_),
      padded_rest_(scratch),
      quote_end_(end_) {
    row_prefix_.reserve(table_name.size() + 17);
    row_prefix_.append(table_name).append(1, '[').append(16, '\0');
}

void TableFileReader::set_plain_end() noexcept {
    const auto size = static_cast<std::size_t>(end_ - begin_);
    plain_end_ = size > margin_ ? end_ - margin_ : begin_;
    pad_from_ = size > margin_ + kPaddedRows ? end_ - margin_ - kPaddedRows : begin_;
}

void TableFileReader::continue_with(std::string_view text) {
    begin_ = text.data();
    end_ = text.data() + text.size();
    pos_ = begin_;
    line_start_ = begin_;
    cursor_ = decltype(cursor_)(begin_, end_, scanner_);
    padded_ = false;
    quote_end_ = end_;
    set_plain_end();
}

bool TableFileReader::pad_the_rest() {
    if (padded_) return false;
    // At most kPaddedRows bytes and the margin, unless the whole text is
    // shorter.
    const auto rest = static_cast<std::size_t>(end_ - pos_);
    padded_rest_.reserve(rest + margin_ + 16);
    padded_rest_.assign(pos_, rest);
    padded_rest_.append(margin_ + 16, '\0');
    begin_ = padded_rest_.data();
    end_ = begin_ + rest;
    pos_ = begin_;
    line_start_ = begin_;
    cursor_ = decltype(cursor_)(begin_, end_, scanner_);
    padded_ = true;
    // The margin of NUL bytes after the text is the room that the words read
    // from any position before its end need; a closing quote is looked for
    // sixteen bytes further, where there is none.
    plain_end_ = end_;
    pad_from_ = end_;
    quote_end_ = end_ + 16;
    return true;
}

RawCell& TableFileReader::add_cell() {
    if (cell_count_ == cells_.size()) cells_.emplace_back();
    RawCell& cell = cells_[cell_count_++];
    cell = RawCell{};
    return cell;
}

std::nullptr_t TableFileReader::fail(const char* at, std::string message) {
    sink_.report(line_, column_at(at), std::move(message));
    return nullptr;
}

TableFileReader::Status TableFileReader::bad_row(const char* at, std::string message) {
    fail(at, std::move(message));
    skip_line();
    return Status::bad_row;
}

void TableFileReader::skip_line() {
    const void* eol = std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_));
    if (eol == nullptr) {
        pos_ = end_;
        return;
    }
    pos_ = static_cast<const char*>(eol) + 1;
    line_start_ = pos_;
    ++line_;
}

bool TableFileReader::read_head(std::pmr::vector<std::string_view>& columns) {
    columns.clear();
    const std::string_view text(begin_, static_cast<std::size_t>(end_ - begin_));
    if (text.empty()) {
        sink_.report(1, 1, "expected the head line `-- head: ...`, found an empty file");
        return false;
    }
    constexpr std::string_view head_prefix = "-- head: ";
    if (!text.starts_with(head_prefix)) {
        fail(begin_, "expected the head line `-- head: <columns separated by ' | '>`");
        return false;
    }
    const std::size_t eol = std::min(text.find('\n'), text.size());
    std::string_view rest = text.substr(head_prefix.size(), eol - head_prefix.size());
    bool ok = true;
    std::size_t names = 1;
    for (std::size_t bar = rest.find(" | "); bar != std::string_view::npos; bar = rest.find(" | ", bar + 3))
        ++names;
    columns.reserve(names);
    // A repeated name is looked for among the names before it; in a long
    // head through an index, for a damaged head may hold any number of names.
    constexpr std::size_t kNamesScanned = 64;
    StringIndex seen;
    if (names > kNamesScanned) seen.reserve(names);
    const auto name_at = [&columns](std::uint32_t i) { return columns[i]; };
    const auto repeats = [&](std::string_view name) {
        if (names <= kNamesScanned) return std::find(columns.begin(), columns.end(), name) != columns.end();
        return seen.insert(name, static_cast<std::uint32_t>(columns.size()), name_at) != kNoRow;
    };
    while (true) {
        const std::size_t bar = rest.find(" | ");
        const std::string_view raw = rest.substr(0, bar);
        const std::string_view name = trim(raw);
        const bool valid = !name.empty() && std::all_of(name.begin(), name.end(), is_name_char);
        if (!valid) {
            fail(raw.data(),
                 "expected a column name of letters, digits and underscores, found " + quoted(raw));
            ok = false;
        } else {
            if (repeats(name)) {
                fail(raw.data(), "expected each column once in the head; " + quoted(name) + " repeats");
                ok = false;
            }
            columns.push_back(name);
        }
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 3);
    }
    skip_line();
    if (!ok) return false;
    // The names are kept here, for the file is read in pieces.
    cells_.resize(columns.size());
    head_eq_.reserve(columns.size());
    head_.reserve(columns.size());
    std::size_t name_bytes = 16;
    for (const std::string_view name : columns) name_bytes += name.size() + 1;
    head_eq_bytes_.reserve(name_bytes);
    std::size_t longest = 0;
    for (const std::string_view name : columns) {
        const std::size_t with_eq = name.size() + 1;
        head_eq_.push_back({static_cast<std::uint32_t>(head_eq_bytes_.size()),
                            static_cast<std::uint32_t>(name.size()),
                            with_eq <= 16 ? static_cast<std::uint32_t>((1u << with_eq) - 1) : 0u});
        head_eq_bytes_ += name;
        head_eq_bytes_ += '=';
        longest = std::max(longest, name.size());
    }
    head_eq_bytes_.append(16, '\0');
    for (const HeadName& name : head_eq_) head_.emplace_back(head_eq_bytes_.data() + name.at, name.size);
    columns = head_;
    longest_name_ = longest;
    margin_ = table_name_.size() + longest + 64;
    set_plain_end();

    // Line 2: `<table> = {}`.
    const std::string_view line2 = text.substr(static_cast<std::size_t>(pos_ - begin_));
    const std::string_view table_line = line2.substr(0, line2.find('\n'));
    const std::size_t eq = table_line.find('=');
    if (pos_ == end_ || eq == std::string_view::npos || trim(table_line.substr(0, eq)) != table_name_ ||
        trim(table_line.substr(eq + 1)) != "{}") {
        fail(pos_, "expected the table line `" + std::string(table_name_) + " = {}`");
        return false;
    }
    skip_line();
    return true;
}

std::size_t TableFileReader::row_count_hint(std::string_view tail, std::size_t file_size) const noexcept {
    std::string_view text = tail;
    if (text.ends_with('\n')) text.remove_suffix(1);
    const std::size_t feed = text.rfind('\n');
    // Without a line feed the tail may have cut the last line short.
    if (feed == std::string_view::npos && tail.size() != file_size) return 0;
    const std::string_view last = text.substr(feed + 1);  // the whole text when one line
    const std::size_t name_size = table_name_.size();
    if (!last.starts_with(table_name_) || last.size() <= name_size || last[name_size] != '[') return 0;
    std::uint32_t rows = 0;
    std::from_chars(last.data() + name_size + 1, last.data() + last.size(), rows);
    // A row line takes at least `<table>[1]={}` and a line feed.
    return std::min<std::size_t>(rows, file_size / (name_size + 6));
}

TableFileReader::Status TableFileReader::next_row(std::uint32_t& number) {
    cell_count_ = 0;
    in_head_order_ = false;
    while (end_ - pos_ >= 2 && pos_[0] == '-' && pos_[1] == '-') skip_line();  // comments
    if (pos_ == end_) return Status::end;
    row_line_ = line_;
    if (scanner_ != Scanner::checked && read_plain_row(number)) return Status::row;
    cell_count_ = 0;

    // Every scan below stops at the end of this line.
    const void* const lf = std::memchr(pos_, '\n', static_cast<std::size_t>(end_ - pos_));
    const char* const eol = lf != nullptr ? static_cast<const char*>(lf) : end_;

    // `<table>[<number>]={`
    const char* p = pos_;
    const std::size_t name_size = table_name_.size();
    if (static_cast<std::size_t>(eol - p) <= name_size ||
        std::memcmp(p, table_name_.data(), name_size) != 0 || p[name_size] != '[') {
        return bad_row(p, "expected a row line `" + std::string(table_name_) + "[<row number>]={...}`");
    }
    p += name_size + 1;
    const char* const digits = p;
    std::uint64_t n = 0;
    while (p != eol && is_digit(*p) && p - digits < 10) n = n * 10 + static_cast<std::uint64_t>(*p++ - '0');
    if (p == digits || n == 0 || n > 0xFFFFFFFFu) return bad_row(digits, "expected a row number from 1");
    number = static_cast<std::uint32_t>(n);
    if (p == eol || *p != ']') return bad_row(p, "expected `]` after the row number");
    if (++p == eol || *p != '=') return bad_row(p, "expected `=` after `]`");
    if (++p == eol || *p != '{') return bad_row(p, "expected `{` opening the row's cells");
    ++p;

    // The cells, then `}` and the end of the line.
    std::size_t next_head = 0;
    while (p != eol && *p != '}') {
        p = read_cell(p, eol, next_head, add_cell());
        if (p == nullptr) {
            skip_line();
            return Status::bad_row;
        }
    }
    if (p == eol) return bad_row(p, "expected `}` closing the row (the line ends early)");
    if (++p != eol) return bad_row(p, "expected the end of the line after `}`");
    skip_line();
    keep_strings();
    return Status::row;
}

void TableFileReader::keep_strings() {
    if (strings_ == nullptr) return;
    for (std::size_t i = 0; i < cell_count_; ++i) {
        RawCell& cell = cells_[i];
        if (cell.kind == CellKind::string) cell.text = strings_->keep(cell.text);
    }
}

namespace {

// Whether the `n` bytes at `a` and `b` are equal; reads both in blocks of
// sixteen bytes, so each must be followed by readable bytes up to a
// multiple of sixteen.
bool same_bytes(const char* a, const char* b, std::size_t n) noexcept {
#if defined(__SSE2__)
    const auto differ = [](const char* x, const char* y) {
        const __m128i bx = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x));
        const __m128i by = _mm_loadu_si128(reinterpret_cast<const __m128i*>(y));
        return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bx, by))) & 0xFFFFu;
    };
    for (; n >= 16; n -= 16, a += 16, b += 16) {
        if (differ(a, b) != 0) return false;
    }
    return n == 0 || (differ(a, b) & ((1u << n) - 1)) == 0;
#else
    if constexpr (std::endian::native != std::endian::little) return std::memcmp(a, b, n) == 0;
    std::uint64_t wa;
    std::uint64_t wb;
    for (; n >= 8; n -= 8, a += 8, b += 8) {
        std::memcpy(&wa, a, 8);
        std::memcpy(&wb, b, 8);
        if (wa != wb) return false;
    }
    if (n == 0) return true;
    std::memcpy(&wa, a, 8);
    std::memcpy(&wb, b, 8);
    return ((wa ^ wb) & (~std::uint64_t{0} >> (64 - 8 * n))) == 0;
#endif
}

// A whole number's digits at `p`: at most sixteen digits, else none. Reads
// sixteen bytes.
[[gnu::always_inline]] inline Digits whole_digits(const char* p) noexcept {
    // A single digit is the most common number of all.
    if (is_digit(p[0]) && !is_digit(p[1])) return {1, static_cast<std::uint32_t>(p[0] - '0')};
    const Digits first = leading_digits(p);
    if (first.count < 8) return first;
    const Digits second = leading_digits(p + 8);
    if (second.count == 8) return {0, 0};
    const std::uint64_t value = std::uint64_t{first.value} * kScale[second.count] + second.value;
    return {8 + second.count, static_cast<std::uint32_t>(std::min<std::uint64_t>(value, kWholeCap))};
}

}  // namespace

inline bool TableFileReader::is_head_name(const char* p, const char* names, const HeadName& name) noexcept {
#if defined(__SSE2__)
    if (name.mask != 0) {
        const __m128i text = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i expected = _mm_loadu_si128(reinterpret_cast<const __m128i*>(names + name.at));
        const auto equal = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(text, expected)));
        return (equal & name.mask) == name.mask;
    }
#endif
    return same_bytes(p, names + name.at, name.size + 1);
}

const char* TableFileReader::find_plain_name(const char* p, RawCell& cell, std::size_t& next_head) {
    const char* const eq = cursor_.next_first(p);
    if (eq == end_ || *eq != '=') return nullptr;
    // The margin before the end holds the longest name of the head and the
    // value after it: a longer name, which is none of the head's anyway, is
    // left to the checked reader.
    if (static_cast<std::size_t>(eq - p) > longest_name_) return nullptr;
    const char* name_end = eq;
    while (name_end != p && name_end[-1] == ' ') --name_end;
    const auto length = static_cast<std::size_t>(name_end - p);
    bool name_chars = length != 0;
    for (const char* c = p; c != name_end; ++c) name_chars &= is_name_char(*c);
    if (!name_chars) return nullptr;
    cell.column = std::string_view(p, length);
    const auto found =
        static_cast<std::size_t>(std::find(head_.begin(), head_.end(), cell.column) - head_.begin());
    if (found == head_.size()) {
        cell.head = RawCell::kNotInHead;
    } else {
        cell.head = static_cast<std::uint16_t>(found);
        next_head = found + 1;
    }
    return eq;
}

bool TableFileReader::read_plain_row(std::uint32_t& number) {
    // Every cell starts before plain_end, so that its name, its number and
    // the byte after them are read without checks against the end. The
    // members are copied to locals: stores to the cells could otherwise
    // alias them and force a reload per cell.
    const char* const plain_end = plain_end_;
    const char* const line_start = line_start_;
    const char* const names = head_eq_bytes_.data();
    const HeadName* const head = head_eq_.data();
    const std::size_t head_size = head_eq_.size();
    RawCell* const cells = cells_.data();
    const std::uint32_t line = line_;

    const char* p = pos_;
    const std::size_t prefix = table_name_.size() + 1;
    if (p >= plain_end || !same_bytes(p, row_prefix_.data(), prefix)) return false;
    p += prefix;
    const Digits row = leading_digits(p);
    if (row.count == 0 || row.count == 8 || row.value == 0) return false;
    p += row.count;
    if (p[0] != ']' || p[1] != '=' || p[2] != '{') return false;
    p += 3;

    std::size_t next_head = 0;
    std::size_t count = 0;
    bool in_order = true;
    for (;;) {
        if (p >= plain_end) return false;
        if (*p == '}') break;
        // More cells than the head has columns: a repeat or an unknown
        // column, for the checked reader to report (the cells hold at least
        // one per column).
        if (count == head_size) return false;
        RawCell& cell = cells[count++];
        cell.name_column = static_cast<std::uint32_t>(p - line_start + 1);
        const bool text_key = *p == '_';
        cell.text_key = text_key;
        p += text_key;
        // Mostly the column after the previous cell's, then `=`.
        const char* eq;
        if (next_head < head_size && is_head_name(p, names, head[next_head])) {
            eq = p + head[next_head].size;
            cell.column = std::string_view(p, head[next_head].size);
            cell.head = static_cast<std::uint16_t>(next_head);
            ++next_head;
        } else {
            eq = find_plain_name(p, cell, next_head);
            if (eq == nullptr) return false;
            in_order = false;
        }
        const char* const v = eq + 1;
        cell.line = line;
        cell.column_number = static_cast<std::uint32_t>(v - line_start + 1);
        p = read_plain_value(v, cell);
        if (p == nullptr || *p != ',') return false;
        ++p;
    }
    ++p;  // `}`
    if (*p != '\n') return false;
    number = row.value;
    cell_count_ = count;
    in_head_order_ = in_order && count == head_size;
    pos_ = p + 1;
    line_start_ = pos_;
    ++line_;
    return true;
}

inline const char* TableFileReader::read_plain_value(const char* v, RawCell& cell) {
    if (*v == '\'') {
        const char* const p = read_plain_string(v, cell);
        return p == nullptr || p >= plain_end_ ? nullptr : p;
    }
    const bool negative = *v == '-';
    const char* q = v + negative;
    const Digits digits = whole_digits(q);
    if (digits.count == 0) return nullptr;
    q += digits.count;
    CellKind kind = CellKind::whole;
    if (*q == '.') {
        const Digits fraction = leading_digits(q + 1);
        if (fraction.count == 0 || fraction.count == 8) return nullptr;
        q += 1 + fraction.count;
        kind = CellKind::real;
    }
    if (*q == 'e' || *q == 'E') return nullptr;
    const std::int64_t magnitude = digits.value;
    cell.whole = negative ? -magnitude : magnitude;
    cell.kind = kind;
    cell.text = std::string_view(v, static_cast<std::size_t>(q - v));
    return q;
}

const char* TableFileReader::bind_other_cell(const char* name_start, const char* v, std::size_t h,
                                             std::byte* member, std::size_t& deferred) {
    const BoundSlot& slot = bound_[h];
    const bool text_key = *name_start == '_';
    // A real number of a real column, of up to seven digits each side of
    // the point.
    if (slot.store == DirectStore::real && !text_key) {
        const bool negative = *v == '-';
        const char* const q = v + negative;
        const Digits whole = leading_digits(q);
        if (whole.count != 0 && whole.count < 8 && q[whole.count] == '.') {
            const char* const f = q + whole.count + 1;
            const Digits fraction = leading_digits(f);
            if (fraction.count != 0 && fraction.count < 8 && f[fraction.count] == ',') {
                const double value = exact_real(
                    std::uint64_t{whole.value} * kScale[fraction.count] + fraction.value, fraction.count);
                *std::launder(reinterpret_cast<double*>(member)) = negative ? -value : value;
                return f + fraction.count + 1;
            }
        }
    }
    // A string of a string or text column, in the form that its column takes.
    if (*v == '\'' && (slot.store == DirectStore::string ? !text_key : slot.store == DirectStore::text)) {
        const QuoteSearch close = find_quote(v + 1);
        if (close.at == nullptr || *close.at != '\'') return nullptr;
        std::string_view text(v + 1, static_cast<std::size_t>(close.at - v - 1));
        if (!close.ascii && invalid_utf8_at(text) != std::string_view::npos) return nullptr;
        const char* const p = close.at + 1;
        if (p >= plain_end_ || *p != ',') return nullptr;
        if (slot.store == DirectStore::string || text_key != text.empty()) {
            if (strings_ != nullptr) text = strings_->keep(text);
            if (slot.store == DirectStore::string) {
                *std::launder(reinterpret_cast<std::string_view*>(member)) = text;
            } else {
                *std::launder(reinterpret_cast<TextRef*>(member)) =
                    text_key ? TextRef{text, true} : TextRef{};
            }
            return p + 1;
        }
    }
    RawCell& cell = cells_[deferred];
    cell.column = head_[h];
    cell.text_key = text_key;
    cell.line = line_;
    cell.column_number = static_cast<std::uint32_t>(v - pos_ + 1);
    cell.name_column = static_cast<std::uint32_t>(name_start - pos_ + 1);
    cell.head = static_cast<std::uint16_t>(h);
    const char* const p = read_plain_value(v, cell);
    if (p == nullptr || *p != ',') return nullptr;
    ++deferred;
    return p + 1;
}

void TableFileReader::set_row_head(std::uint32_t number) {
    row_head_.assign(table_name_);
    row_head_ += '[';
    row_head_ += std::to_string(number);
    row_head_ += "]={";
    row_head_size_ = row_head_.size();
    row_head_.append(16, '\0');
    row_head_number_ = number;
}

void TableFileReader::next_row_head() {
    ++row_head_number_;
    // The digits end before `]={`; a carry past the first digit adds one.
    std::size_t i = row_head_size_ - 4;
    while (row_head_[i] == '9') row_head_[i--] = '0';
    if (row_head_[i] == '[') {
        set_row_head(row_head_number_);
    } else {
        ++row_head_[i];
    }
}

void TableFileReader::bind_head(std::span<const BoundColumn> bound) {
    bound_.clear();
    if (scanner_ == Scanner::checked || bound.size() != head_eq_.size()) return;
    bound_.reserve(bound.size());
    // The row head's bytes: the table's name, ten digits at most, `]={` and
    // the padding.
    row_head_.reserve(table_name_.size() + 32);
    for (std::size_t h = 0; h < bound.size(); ++h) {
        bound_.push_back({bound[h], head_eq_[h]});
    }
}

bool TableFileReader::next_bound_row(std::uint32_t number, std::byte* row, std::uint32_t* value_at) {
    cell_count_ = 0;
    in_head_order_ = false;
    if (bound_.empty()) return false;  // the checked scanner, or no head bound
    const char* const plain_end = plain_end_;
    const char* const line_start = pos_;
    const char* const names = head_eq_bytes_.data();

    // `<table>[<number>]={`, for the number expected: the same bytes as the
    // last row's but for the number, which counts up in place.
    const char* p = pos_;
    if (number != row_head_number_) set_row_head(number);
    if (p >= plain_end || !same_bytes(p, row_head_.data(), row_head_size_)) return false;
    p += row_head_size_;

    std::size_t deferred = 0;
    const BoundSlot* const slots = bound_.data();
    const std::size_t head_size = bound_.size();
    for (std::size_t h = 0; h < head_size; ++h) {
        if (p >= plain_end) return false;
        const BoundSlot& slot = slots[h];
        const char* const name_start = p;
        // Rare bytes take branches rather than arithmetic, so that where the
        // next cell starts need not wait for them.
        bool text_key = false;
        if (*p == '_') [[unlikely]] {
            text_key = true;
            ++p;
        }
        if (!is_head_name(p, names, slot.name)) [[unlikely]] {
            if (!slot.may_be_absent) return false;
            // A cell left out: the row keeps the member's default.
            value_at[h] = 0;
            p = name_start;
            continue;
        }
        const char* const v = p + slot.name.size + 1;
        value_at[h] = static_cast<std::uint32_t>(v - line_start + 1);
        std::byte* const member = row + slot.offset;
        // The usual cell: a whole number within the member's values.
        if (slot.store == DirectStore::whole && !text_key) {
            // Up to eight digits, which no 32-bit bound can refuse; longer
            // numbers take the general way.
            std::int32_t value;
            const char* q;  // after the digits
            bool digits = true;
            if (is_digit(v[0]) && v[1] == ',') {
                value = v[0] - '0';  // the most common cell of all
                q = v + 1;
            } else {
                bool negative = false;
                q = v;
                if (*q == '-') [[unlikely]] {
                    negative = true;
                    ++q;
                }
                const Digits whole = leading_digits(q);
                digits = whole.count != 0;
                q += whole.count;
                value = negative ? -static_cast<std::int32_t>(whole.value)
                                 : static_cast<std::int32_t>(whole.value);
            }
            if (digits && *q == ',' && (slot.accepts == nullptr || slot.accepts(value))) {
                std::memcpy(member, &value, sizeof value);
                p = q + 1;
                continue;
            }
        }
        p = bind_other_cell(name_start, v, h, member, deferred);
        if (p == nullptr) return false;
    }
    if (p >= plain_end || p[0] != '}' || p[1] != '\n') return false;
    cell_count_ = deferred;
    next_row_head();
    pos_ = p + 2;
    line_start_ = pos_;
    row_line_ = line_;
    ++line_;
    return true;
}

inline QuoteSearch TableFileReader::find_quote(const char* p) const noexcept {
#if defined(__SSE2__)
    return scanner_ == Scanner::sse2 ? find_quote_sse2(p, quote_end_) : find_quote_portable(p, quote_end_);
#else
    return find_quote_portable(p, quote_end_);
#endif
}

const char* TableFileReader::read_plain_string(const char* v, RawCell& cell) {
    const QuoteSearch close = find_quote(v + 1);
    if (close.at == nullptr || *close.at != '\'') return nullptr;
    std::string_view text(v + 1, static_cast<std::size_t>(close.at - v - 1));
    if (!close.ascii && invalid_utf8_at(text) != std::string_view::npos) return nullptr;
    // Kept at once: a row that the checked reader then reads again leaves
    // at most its own strings in the arena.
    if (strings_ != nullptr) text = strings_->keep(text);
    cell.kind = CellKind::string;
    cell.whole = 0;
    cell.text = text;
    return close.at + 1;
}

const char* TableFileReader::read_cell(const char* p, const char* eol, std::size_t& next_head,
                                       RawCell& cell) {
    cell.name_column = column_at(p);
    cell.text_key = *p == '_';
    if (cell.text_key) ++p;
    // Cells usually stand in head order, so the name is first compared with
    // the column after the previous cell's; only when that fails is it
    // scanned and looked up in the whole head.
    const auto names_at = [&](std::string_view name) {
        return static_cast<std::size_t>(eol - p) > name.size() &&
               std::memcmp(p, name.data(), name.size()) == 0 && !is_name_char(p[name.size()]);
    };
    if (next_head < head_.size() && names_at(head_[next_head])) {
        cell.column = std::string_view(p, head_[next_head].size());
        cell.head = static_cast<std::uint16_t>(next_head);
    } else {
        const char* end = p;
        while (end != eol && is_name_char(*end)) ++end;
        if (end == p) return fail(p, "expected a column name, then `=`");
        cell.column = std::string_view(p, static_cast<std::size_t>(end - p));
        const auto found = std::find(head_.begin(), head_.end(), cell.column);
        cell.head =
            found == head_.end() ? RawCell::kNotInHead : static_cast<std::uint16_t>(found - head_.begin());
    }
    if (cell.head != RawCell::kNotInHead) next_head = cell.head + 1u;
    p += cell.column.size();
    while (p != eol && *p == ' ') ++p;
    if (p == eol || *p != '=') return fail(p, "expected `=` after the column name " + quoted(cell.column));
    ++p;
    cell.line = line_;
    cell.column_number = column_at(p);
    p = read_value(p, eol, cell);
    if (p == nullptr) return nullptr;
    if (p == eol || *p != ',') return fail(p, "expected `,` after the value of " + quoted(cell.column));
    return p + 1;
}

const char* TableFileReader::read_value(const char* p, const char* eol, RawCell& cell) {
    if (p == eol) return fail(p, "expected a value for " + quoted(cell.column) + ", the line ends");
    if (*p == '\'') {
        const char* const start = p + 1;
        const void* const close = std::memchr(start, '\'', static_cast<std::size_t>(eol - start));
        if (close == nullptr) return fail(p, "expected the closing `'` of the string (unterminated string)");
        p = static_cast<const char*>(close);
        cell.kind = CellKind::string;
        cell.text = std::string_view(start, static_cast<std::size_t>(p - start));
        const std::size_t bad = invalid_utf8_at(cell.text);
        if (bad != std::string_view::npos)
            return fail(start + bad, invalid_utf8_message(static_cast<unsigned char>(start[bad])));
        return p + 1;
    }
    if (*p == '-' || is_digit(*p)) {
        const char* const start = p;
        if (*p == '-') ++p;
        const char* const int_start = p;
        while (p != eol && is_digit(*p)) ++p;
        if (p == int_start) return fail(p, "expected digits after `-`");
        cell.kind = CellKind::whole;
        std::int64_t magnitude = 0;
        for (const char* d = int_start; d != p; ++d)
            magnitude = std::min<std::int64_t>(magnitude * 10 + (*d - '0'), kWholeCap);
        cell.whole = *start == '-' ? -magnitude : magnitude;
        if (p != eol && *p == '.') {
            const char* const frac_start = ++p;
            while (p != eol && is_digit(*p)) ++p;
            if (p == frac_start) return fail(p, "expected digits after the decimal point");
            cell.kind = CellKind::real;
        }
        if (p != eol && (*p == 'e' || *p == 'E')) return fail(p, "expected a number without an exponent");
        cell.text = std::string_view(start, static_cast<std::size_t>(p - start));
        return p;
    }
    return fail(
        p, "expected a whole number, a real number or a string in single quotes for " + quoted(cell.column));
}

}  // namespace gamedata::detail
