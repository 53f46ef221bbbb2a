#pragma once

// What every fuzz target does with one input, shared with the regression
// test (tests/robustness/fuzz_regressions_test.cpp), which replays the saved
// inputs under tests/fixtures/fuzz/ in the ordinary test build.
//
// Besides "no crash, no sanitizer report", each harness checks what the
// loader promises about a damaged file:
// - a parse that fails has reported at least one problem, and one that
//   reports a problem fails (nothing half-loaded is handed out);
// - every diagnostic names a place inside the file: its line exists and its
//   column is on that line (or just past its end);
// - a table that loads answers every lookup consistently with its cells;
// - a parsed cell form agrees with a plain reference reading of its grammar.
//
// A violated promise aborts with a message, which libFuzzer reports as a
// crash and the regression test as a death.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "buffer.hpp"
#include "gamedata/all_tables.hpp"
#include "gamedata/core/cells.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/scan.hpp"
#include "gamedata/core/settings.hpp"
#include "gamedata/core/table_loader.hpp"
#include "gamedata/core/text_table.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/jump.hpp"
#include "gamedata/progression/rewards.hpp"

namespace gamedata::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void require(bool ok, const std::string& what) {
    if (!ok) broken(what);
}

// Every diagnostic lies inside `text`: line 0 (the file as a whole) has
// column 0, any other line exists and the column is at most one past its end.
inline void check_diagnostics(std::string_view text, const std::vector<Diagnostic>& diagnostics) {
    std::vector<std::size_t> line_length{0};
    for (const char c : text) {
        if (c == '\n') {
            line_length.push_back(0);
        } else {
            ++line_length.back();
        }
    }
    for (const Diagnostic& d : diagnostics) {
        const std::string shown = to_string(d);
        require(!d.message.empty(), "a diagnostic without a message: " + shown);
        if (d.line == 0) {
            require(d.column == 0, "a whole-file diagnostic with a column: " + shown);
            continue;
        }
        require(d.line <= line_length.size(), "a diagnostic past the last line: " + shown);
        require(d.column >= 1 && d.column <= line_length[d.line - 1] + 1,
                "a diagnostic outside its line (" + std::to_string(line_length[d.line - 1]) +
                    " bytes): " + shown);
    }
}

inline void check_outcome(bool loaded, std::string_view text, DiagnosticSink& sink) {
    const bool failed = sink.failed();
    std::vector<Diagnostic> diagnostics;
    sink.flush_to(diagnostics);
    require(loaded != failed, loaded ? "a table was handed out although problems were reported"
                                     : "the parse failed without a diagnostic");
    check_diagnostics(text, diagnostics);
}

// A cell as text, the way a generic key lookup takes it; none for a cell
// that cannot be a key part.
inline std::optional<std::string> key_text(const CellValue& v) {
    switch (v.kind) {
        case CellValue::Kind::whole:
            return std::to_string(v.whole);
        case CellValue::Kind::string:
        case CellValue::Kind::text_key:
            return std::string(v.text);
        case CellValue::Kind::real:
        case CellValue::Kind::not_set:
            return std::nullopt;
    }
    return std::nullopt;
}

// Every cell can be read, and every declared key finds each row by the row's
// own cells: a unique key that row alone, a group that row among rows that
// share its values, in row order.
inline void check_lookups(const TableBase& table) {
    const auto head = table.head();
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t c = 0; c < head.size(); ++c) (void)table.cell(i, c);
    }
    const auto keys = table.keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const KeyInfo& key = keys[k];
        if (key.columns.empty()) continue;  // derived by a function of the row
        std::vector<std::size_t> at;
        for (const auto column : key.columns) {
            const auto h = std::find(head.begin(), head.end(), column);
            require(h != head.end(), "key column `" + std::string(column) + "` is not in the head");
            at.push_back(static_cast<std::size_t>(h - head.begin()));
        }
        const auto values_of = [&](std::size_t row) {
            std::vector<std::string> values;
            for (const auto h : at) {
                auto v = key_text(table.cell(row, h));
                if (!v) return std::vector<std::string>{};
                values.push_back(std::move(*v));
            }
            return values;
        };
        for (std::size_t i = 0; i < table.size(); ++i) {
            const std::vector<std::string> values = values_of(i);
            if (values.size() != at.size()) continue;
            const std::vector<std::string_view> views(values.begin(), values.end());
            const std::vector<std::size_t> found = table.find_row_indices(k, views);
            const std::string where =
                std::string(table.name()) + " key " + std::to_string(k) + " row " + std::to_string(i + 1);
            if (key.kind == KeyKind::group) {
                require(std::find(found.begin(), found.end(), i) != found.end(),
                        where + ": its group lacks it");
                require(std::is_sorted(found.begin(), found.end()), where + ": group not in row order");
                for (const auto j : found)
                    require(values_of(j) == values, where + ": a stranger in its group");
            } else if (key.kind == KeyKind::unique_non_zero && values.size() == 1 && values[0] == "0") {
                require(found.empty(), where + ": 0 found a row of a key that leaves 0 out");
            } else {
                require(found.size() == 1 && found[0] == i, where + ": not found by its unique key");
            }
        }
    }
}

template <class Row>
void check_row_numbers(const Table<Row>& table) {
    require(table.row(0) == nullptr, "row 0 exists");
    require(table.row(table.size() + 1) == nullptr, "a row past the end exists");
    for (std::size_t n = 1; n <= table.size(); ++n) {
        require(table.number_of(*table.row(n)) == n, "row numbers do not round-trip");
    }
}

using ParseTable = std::unique_ptr<TableBase> (*)(FileBuffer, DiagnosticSink&);

// What a sink holds, a diagnostic a line.
inline std::string diagnostics_text(DiagnosticSink& sink) {
    std::vector<Diagnostic> diagnostics;
    sink.flush_to(diagnostics);
    std::string out;
    for (const Diagnostic& d : diagnostics) out += to_string(d) + '\n';
    return out;
}

// Everything a parse hands out, as text: its diagnostics, or every cell.
inline std::string parse_outcome(std::string_view text, std::string_view name, ParseTable parse,
                                 detail::Scanner scanner) {
    detail::use_scanner(scanner);
    DiagnosticSink sink(std::string(name), 1000000);
    const auto table = parse(buffer_of(text), sink);
    std::string out = diagnostics_text(sink);
    if (!table) return out;
    for (std::size_t i = 0; i < table->size(); ++i) {
        for (std::size_t c = 0; c < table->head().size(); ++c) {
            const CellValue v = table->cell(i, c);
            out += std::to_string(static_cast<int>(v.kind)) + ' ' + std::to_string(v.whole) + ' ' +
                   std::to_string(v.real) + ' ' + std::string(v.text) + '\n';
        }
    }
    return out;
}

// Parses `text` as the table `name` and checks what the parse hands out; the
// table, if any, for the checks that need its row type.
inline std::unique_ptr<TableBase> fuzz_table(std::string_view text, std::string_view name, ParseTable parse) {
    DiagnosticSink sink(std::string(name), 1000000);
    auto table = parse(buffer_of(text), sink);
    check_outcome(table != nullptr, text, sink);
    // The line-by-line reading and the readings by block masks agree.
    const detail::Scanner in_use = detail::scanner();
    const std::string checked = parse_outcome(text, name, parse, detail::Scanner::checked);
    require(parse_outcome(text, name, parse, detail::Scanner::portable) == checked,
            "the portable block masks read the file otherwise than the checked reading");
    require(parse_outcome(text, name, parse, detail::Scanner::sse2) == checked,
            "the SSE2 block masks read the file otherwise than the checked reading");
    detail::use_scanner(in_use);
    if (!table) return nullptr;
    check_lookups(*table);
    (void)table->memory_bytes();
    return table;
}

// The same for a table of row type `Row`; its code is the library's (held
// as its base, the table compiles nothing here).
template <class Row>
void fuzz_table(std::string_view text) {
    const auto table = fuzz_table(text, TableSpec<Row>::name, &detail::parse_table<Row>);
    if (table) check_row_numbers(static_cast<const Table<Row>&>(*table));
}

// A table of every cell form and every key kind, for inputs that are no
// registered table; seeds for it stand in tests/fixtures/fuzz/table_file/.
struct FuzzRow {
    std::int32_t id = 0;
    std::int32_t owner = 0;
    std::int32_t level = 0;
    std::optional<std::int32_t> rate;
    std::optional<double> share;
    double factor = 0;
    TextRef name;
    std::string_view path;
    NumberList list;
    std::int32_t code = 0;
};

struct FuzzKeyedRow {
    std::string_view key;
    std::int32_t value = 0;
    std::int32_t kind = 0;
};

}  // namespace gamedata::fuzz

namespace gamedata {

template <>
struct TableSpec<fuzz::FuzzRow> {
    using R = fuzz::FuzzRow;
    static constexpr std::string_view name = "cfg_fuzz";
    static constexpr std::array columns{
        col<&R::id>("id"),       col<&R::owner>("owner"),   col<&R::level>("level"), col<&R::rate>("rate"),
        col<&R::share>("share"), col<&R::factor>("factor"), col<&R::name>("name"),   col<&R::path>("path"),
        col<&R::list>("list"),   col<&R::code>("code"),
    };
    using keys = KeyList<Unique<&R::id>, Unique<&R::owner, &R::level>, UniqueNonZero<&R::code>,
                         Group<&R::owner>, Group<&R::level, &R::code>>;
};

template <>
struct TableSpec<fuzz::FuzzKeyedRow> {
    using R = fuzz::FuzzKeyedRow;
    static constexpr std::string_view name = "cfg_fuzz_kv";
    static constexpr std::array columns{col<&R::key>("key"), col<&R::value>("value"), col<&R::kind>("kind")};
    using keys = KeyList<Unique<&R::key>, Group<&R::kind>>;
};

}  // namespace gamedata

namespace gamedata::fuzz {

// The name that line 2 of a table file gives (`<name> = {}`).
inline std::string_view declared_name(std::string_view text) {
    const std::size_t line2 = text.find('\n');
    if (line2 == std::string_view::npos) return {};
    const std::string_view rest = text.substr(line2 + 1);
    return rest.substr(0, std::min(rest.find_first_of(" =[\n"), rest.size()));
}

template <class... A, class... B>
TableList<A..., B...> joined(TableList<A...>, TableList<B...>);

template <class... Rows>
void fuzz_tables(std::string_view text, TableList<Rows...>) {
    // Read as the table that the file names, so that the rate stays up as
    // tables are added; a file that names none is read as every table.
    const std::string_view name = declared_name(text);
    const bool known = ((TableSpec<Rows>::name == name) || ...);
    ((!known || TableSpec<Rows>::name == name ? fuzz_table<Rows>(text) : void()), ...);
}

// A table file, read as each registered table and as the two fuzz tables:
// a mutated shipped file keeps exercising its own table's cell forms and
// row checks, and tables added later are fuzzed without further work. (A
// template, so that only the targets that call it build every table's parser.)
template <class Tables = AllTables>
int table_file(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz_tables(text, decltype(joined(TableList<FuzzRow, FuzzKeyedRow>{}, Tables{})){});
    return 0;
}

// Everything a text-table parse hands out, as text: its diagnostics, or
// every entry.
inline std::string text_table_outcome(std::string_view text, std::string_view name, detail::Scanner scanner) {
    detail::use_scanner(scanner);
    DiagnosticSink sink(std::string(name), 1000000);
    const auto table = TextTable::parse(buffer_of(text), name, sink);
    std::string out = diagnostics_text(sink);
    if (!table) return out;
    for (const TextEntry& e : table->entries()) {
        out += e.key;
        out += '=';
        out += e.text;
        out += '\n';
    }
    return out;
}

// A text table, under the name its first line gives (so that every shipped
// text table is a seed) and under a fixed one.
inline int text_table(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string_view name = text.substr(0, std::min(text.find_first_of(" =\n"), text.size()));
    if (name.empty() || name.size() > 64) name = "cfg_fuzz_kv";
    for (const std::string_view n : {name, std::string_view("UILocalizationConfig")}) {
        DiagnosticSink sink(std::string(n), 1000000);
        const auto table = TextTable::parse(buffer_of(text), n, sink);
        check_outcome(table != nullptr, text, sink);
        if (!table) continue;
        for (const TextEntry& e : table->entries()) {
            require(!e.key.empty() && e.text.size() < text.size(), "an entry outside the file");
            require(table->find(e.key) == e.text, "key `" + std::string(e.key) + "` does not find its text");
            (void)shown_form(e.text);
            const std::string_view values[] = {"1", "{2}", ""};
            (void)fill_placeholders(e.text, values);
        }
    }
    // The line-by-line reading and the readings by block masks agree.
    const detail::Scanner in_use = detail::scanner();
    const std::string checked = text_table_outcome(text, name, detail::Scanner::checked);
    require(text_table_outcome(text, name, detail::Scanner::portable) == checked,
            "the portable block masks read the text table otherwise than the checked reading");
    require(text_table_outcome(text, name, detail::Scanner::sse2) == checked,
            "the SSE2 block masks read the text table otherwise than the checked reading");
    detail::use_scanner(in_use);
    return 0;
}

inline int settings(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DiagnosticSink sink("cfg_config", 1000000);
    const auto parsed = Settings::parse(text, sink);
    check_outcome(parsed.has_value(), text, sink);
    if (parsed && parsed->zem_channel()) {
        require(parsed->zem_channel()->find('"') == std::string_view::npos, "a quote inside the channel");
    }
    return 0;
}

// How a parsed cell form is checked beyond "it parses or says why not": a
// plain reference reading of the form's grammar, which the parser must
// agree with on every input. A new form adds a specialisation here, a fuzz
// target `<form>_fuzz.cpp` of three lines with a dictionary `<form>.dict`,
// its name in fuzz/CMakeLists.txt and a line in the regression test.
template <class T>
struct FormOracle {
    static void check(std::string_view, bool, const T&) {}
};

// The pieces of `text` between the separators; one empty piece for "".
inline std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    for (;;) {
        const std::size_t at = text.find(separator);
        out.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return out;
        text.remove_prefix(at + 1);
    }
}

// A whole number within 32 bits: an optional '-' and decimal digits.
inline std::optional<std::int32_t> whole(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 2147483648LL) return std::nullopt;
    }
    if (text.starts_with('-')) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

inline std::optional<std::vector<std::int32_t>> wholes(std::string_view text, char separator) {
    std::vector<std::int32_t> out;
    for (const auto piece : split(text, separator)) {
        const auto v = whole(piece);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

inline void agree(std::string_view form, std::string_view text, bool parsed, bool expected) {
    require(parsed == expected, std::string(form) + " \"" + std::string(text) + "\" " +
                                    (parsed ? "accepted" : "refused") + " against its grammar");
}

// Whole numbers separated by single commas; the empty string is the empty list.
template <>
struct FormOracle<NumberList> {
    static std::optional<std::vector<std::int32_t>> reference(std::string_view text) {
        if (text.empty()) return std::vector<std::int32_t>{};
        return wholes(text, ',');
    }
    static void check(std::string_view text, bool parsed, const NumberList& list) {
        const auto expected = reference(text);
        agree("number list", text, parsed, expected.has_value());
        if (!parsed) return;
        require(std::equal(list.begin(), list.end(), expected->begin(), expected->end()),
                "number list \"" + std::string(text) + "\" read as other numbers");
        require(list.source() == text, "a number list lost its source");
    }
};

// One to four pairs of an attribute id (1 to 7, 9, 10) and an amount.
template <>
struct FormOracle<AttributeList> {
    static void check(std::string_view text, bool parsed, const AttributeList& list) {
        auto numbers = FormOracle<NumberList>::reference(text);
        bool ok = numbers && !numbers->empty() && numbers->size() % 2 == 0 && numbers->size() <= 8;
        for (std::size_t i = 0; ok && i < numbers->size(); i += 2) {
            const std::int32_t id = (*numbers)[i];
            ok = id >= 1 && id <= 10 && id != 8;
        }
        agree("attribute list", text, parsed, ok);
        if (!parsed) return;
        require(list.size() * 2 == numbers->size(),
                "attribute list \"" + std::string(text) + "\" lost pairs");
        for (std::size_t i = 0; i < list.size(); ++i) {
            require(static_cast<std::int32_t>(list[i].id) == (*numbers)[2 * i] &&
                        list[i].amount == (*numbers)[2 * i + 1],
                    "attribute list \"" + std::string(text) + "\" read as other pairs");
        }
    }
};

// An equipment piece's id, read digit by digit: six digits, the first four
// above 1000 (the series from 1), then a quality 1 to 5 and a part 1 to 6.
inline bool armor_digits(std::int32_t id) {
    const std::string digits = std::to_string(id);
    return digits.size() == 6 && digits.substr(0, 4) > "1000" && digits[4] >= '1' && digits[4] <= '5' &&
           digits[5] >= '1' && digits[5] <= '6';
}

// A reward entry: type 0 to 8 or 11, a goods id from 1 on goods, an armor id
// on equipment, id 0 on the amount types 1 to 8, count of at least 1.
inline std::optional<RewardEntry> entry(std::int32_t type, std::int32_t id, std::int32_t count) {
    const bool type_ok = (type >= 0 && type <= 8) || type == 11;
    const bool amount = type >= 1 && type <= 8;
    const bool id_ok = amount ? id == 0 : type == 0 ? id >= 1 : type != 11 || armor_digits(id);
    if (!type_ok || !id_ok || count < 1) return std::nullopt;
    return RewardEntry{static_cast<RewardType>(type), id, count};
}

inline void same_entries(std::string_view form, std::string_view text, const RewardEntries& got,
                         const std::vector<RewardEntry>& want) {
    require(std::equal(got.begin(), got.end(), want.begin(), want.end()),
            std::string(form) + " \"" + std::string(text) + "\" read as other entries");
    require(got.source() == text, std::string(form) + " lost its source");
}

// 1 to 10 entries type,id,count joined by ';'.
template <>
struct FormOracle<RewardList> {
    static std::optional<std::vector<RewardEntry>> reference(std::string_view text) {
        const auto items = split(text, ';');
        if (items.size() > kMaxRewardListEntries) return std::nullopt;
        std::vector<RewardEntry> out;
        for (const auto item : items) {
            const auto n = wholes(item, ',');
            if (!n || n->size() != 3) return std::nullopt;
            const auto e = entry((*n)[0], (*n)[1], (*n)[2]);
            if (!e) return std::nullopt;
            out.push_back(*e);
        }
        return out;
    }
    static void check(std::string_view text, bool parsed, const RewardList& list) {
        const auto expected = reference(text);
        agree("reward list", text, parsed, expected.has_value());
        if (parsed) same_entries("reward list", text, list, *expected);
    }
};

// A count N >= 0 and N entries, all joined by ','; one trailing ',' adds nothing.
template <>
struct FormOracle<CountedCostList> {
    static std::optional<std::vector<RewardEntry>> reference(std::string_view text) {
        if (text.ends_with(',')) text.remove_suffix(1);
        const auto n = wholes(text, ',');
        if (!n || (*n)[0] < 0 || n->size() != 1 + 3 * static_cast<std::size_t>((*n)[0])) return std::nullopt;
        std::vector<RewardEntry> out;
        for (std::size_t i = 1; i < n->size(); i += 3) {
            const auto e = entry((*n)[i], (*n)[i + 1], (*n)[i + 2]);
            if (!e) return std::nullopt;
            out.push_back(*e);
        }
        return out;
    }
    static void check(std::string_view text, bool parsed, const CountedCostList& list) {
        const auto expected = reference(text);
        agree("counted cost list", text, parsed, expected.has_value());
        if (parsed) same_entries("counted cost list", text, list, *expected);
    }
};

// "" for no jump; "1,<dotted view path>"; 2 or 5 and three whole numbers,
// 3 and four, all joined by ','.
template <>
struct FormOracle<JumpTarget> {
    static void check(std::string_view text, bool parsed, const JumpTarget& jump) {
        if (text.empty()) {
            agree("jump target", text, parsed, true);
            require(!jump.has_jump(), "the empty jump target jumps");
            return;
        }
        const std::size_t comma = text.find(',');
        const auto kind = whole(text.substr(0, comma));
        const std::string_view rest =
            comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (kind == 1) {
            const auto segments = split(rest, '.');
            bool path = comma != std::string_view::npos && segments.size() >= 2;
            for (const auto segment : segments) {
                path = path && !segment.empty() && std::all_of(segment.begin(), segment.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_';
                       });
            }
            agree("jump target", text, parsed, path);
            if (parsed)
                require(jump.kind() == JumpKind::view && jump.view_path() == rest,
                        "a view jump lost its path");
            return;
        }
        const std::size_t fields = kind == 3 ? 4 : 3;
        const auto numbers = comma == std::string_view::npos ? std::nullopt : wholes(rest, ',');
        const bool ok = (kind == 2 || kind == 3 || kind == 5) && numbers && numbers->size() == fields;
        agree("jump target", text, parsed, ok);
        if (!parsed) return;
        require(jump.kind() == static_cast<JumpKind>(*kind) && !jump.view_path() &&
                    std::ranges::equal(jump.numbers(), *numbers),
                "jump target \"" + std::string(text) + "\" read as other numbers");
        require(jump.source() == text, "a jump target lost its source");
    }
};

// One cell of form T with the input as its value, as the table-file reader
// would hand it over: a string's contents never hold a quote or a line break.
template <class T>
int cell_form(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if constexpr (CellTraits<T>::kind == CellKind::string) {
        if (text.find_first_of(std::string_view("'\n\0", 3)) != std::string_view::npos) return 0;
    }
    Arena arena;
    DiagnosticSink sink("cfg_fuzz", 1000000);
    const CellContext ctx{arena, sink};
    RawCell cell;
    cell.column = "x";
    cell.text = text;
    cell.kind = CellTraits<T>::kind;
    cell.line = 1;
    cell.column_number = 3;
    T value{};
    const bool parsed = CellTraits<T>::parse(cell, value, ctx);
    require(parsed != sink.failed(), parsed ? "a cell parsed although it reported a problem"
                                            : "a cell was refused without a diagnostic");
    if (parsed) (void)CellTraits<T>::view(value);
    FormOracle<T>::check(text, parsed, value);
    return 0;
}

}  // namespace gamedata::fuzz
