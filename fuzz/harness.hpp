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

#include "gamedata/core/cells.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/settings.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/core/text_table.hpp"
#include "gamedata/registry.hpp"

namespace gamedata::fuzz {

[[noreturn]] inline void broken(const std::string& what) {
    std::fprintf(stderr, "fuzz harness: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void require(bool ok, const std::string& what) {
    if (!ok) broken(what);
}

inline FileBuffer buffer_of(std::string_view text) {
    auto bytes = std::make_unique<char[]>(text.size() + 1);
    if (!text.empty()) std::memcpy(bytes.get(), text.data(), text.size());
    bytes[text.size()] = '\0';
    return FileBuffer(std::move(bytes), text.size());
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
            const std::vector<std::size_t> found = table.find_rows(k, views);
            const std::string where =
                std::string(table.name()) + " key " + std::to_string(k) + " row " + std::to_string(i + 1);
            if (key.kind == detail::KeyKind::group) {
                require(std::find(found.begin(), found.end(), i) != found.end(),
                        where + ": its group lacks it");
                require(std::is_sorted(found.begin(), found.end()), where + ": group not in row order");
                for (const auto j : found)
                    require(values_of(j) == values, where + ": a stranger in its group");
            } else if (key.kind == detail::KeyKind::unique_non_zero && values.size() == 1 &&
                       values[0] == "0") {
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

template <class Row>
void fuzz_table(std::string_view text) {
    DiagnosticSink sink(std::string(TableSpec<Row>::name), 1000000);
    const auto table = Table<Row>::parse(buffer_of(text), sink);
    check_outcome(table != nullptr, text, sink);
    if (!table) return;
    check_row_numbers(*table);
    check_lookups(*table);
    (void)table->memory_bytes();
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
// row checks, and tables added later are fuzzed without further work.
inline int table_file(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzz_tables(text, decltype(joined(TableList<FuzzRow, FuzzKeyedRow>{}, AllTables{})){});
    return 0;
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

// How a parsed cell form is checked beyond "it parses or says why not".
// A new form (reward lists, counted cost lists, jump targets) adds a
// specialisation with a reference reading of its grammar, a fuzz target
// `<form>_fuzz.cpp` of three lines, and an entry in fuzz/CMakeLists.txt.
template <class T>
struct FormOracle {
    static void check(std::string_view, bool, const T&) {}
};

// Whole numbers within 32 bits, each an optional '-' and digits, separated
// by single commas; the empty string is the empty list.
template <>
struct FormOracle<NumberList> {
    static std::optional<std::vector<std::int32_t>> reference(std::string_view text) {
        std::vector<std::int32_t> out;
        if (text.empty()) return out;
        std::size_t i = 0;
        while (true) {
            bool negative = false;
            if (i < text.size() && text[i] == '-') {
                negative = true;
                ++i;
            }
            const std::size_t first = i;
            std::int64_t value = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                value = value * 10 + (text[i] - '0');
                if (value > 2147483648LL) return std::nullopt;
                ++i;
            }
            if (i == first) return std::nullopt;
            if (negative) value = -value;
            if (value > 2147483647LL) return std::nullopt;
            out.push_back(static_cast<std::int32_t>(value));
            if (i == text.size()) return out;
            if (text[i] != ',') return std::nullopt;
            ++i;
        }
    }
    static void check(std::string_view text, bool parsed, const NumberList& list) {
        const auto expected = reference(text);
        require(parsed == expected.has_value(), std::string("number list \"") + std::string(text) + "\" " +
                                                    (parsed ? "accepted" : "refused") +
                                                    " against its grammar");
        if (!parsed) return;
        require(std::equal(list.begin(), list.end(), expected->begin(), expected->end()),
                "number list \"" + std::string(text) + "\" read as other numbers");
        require(list.source() == text, "a number list lost its source");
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
