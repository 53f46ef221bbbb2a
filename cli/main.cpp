// gamedata: loads the data set and answers lookups from the command line.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/gamedata.hpp"
#include "json.hpp"

namespace {

using namespace gamedata;
using KeyKind = KeyKind;

constexpr std::string_view kUsage =
    "usage: gamedata [--root DIR] [--lang CODE] [--json] COMMAND ...\n"
    "  summary                         every table with its row count, the text tables,\n"
    "                                  the settings and the load time\n"
    "  row TABLE KEY [SECOND]          a row by its id, or by owner and second column\n"
    "  rows TABLE [COLUMN=VALUE ...]   all rows, or the rows of a group\n"
    "  text TABLE KEY [VALUE ...]      a text, placeholders {1} to {3} filled\n"
    "options: --root DIR (default: res), --lang de|en|es|fr|jp|ko|tr (default en),\n"
    "         --json (one JSON object per line)\n"
    "exit: 0 found, 1 nothing found, 2 bad arguments, 3 the data set did not load,\n"
    "      4 the output could not be written\n";

// Unscoped, so that the commands can return the names as plain int exit codes. The numbers are
// also listed in kUsage, and the two must agree.
enum Exit { ok = 0, not_found = 1, usage = 2, load_failed = 3, write_failed = 4 };

// `args` holds the words that are not options, the command first. They are views into argv, which
// outlives the run.
struct Options {
    std::filesystem::path root = LoadOptions{}.root;
    Language language = Language::en;
    bool json = false;
    std::vector<std::string_view> args;
};

// Strings are quoted, so that an empty one, shown as '', differs from a cell that is not set.
std::string plain_cell(const CellValue& v) {
    switch (v.kind) {
        case CellValue::Kind::not_set:
            return "(not set)";
        case CellValue::Kind::whole:
            return std::to_string(v.whole);
        case CellValue::Kind::real:
            return cli::real_text(v.real);
        case CellValue::Kind::string:
            return "'" + std::string(v.text) + "'";
        case CellValue::Kind::text_key:
            return "text key '" + std::string(v.text) + "'";
    }
    return {};
}

// A cell that is not set gets a kind but no value member, which tells it apart from a zero or an
// empty string.
std::string json_cell(const CellValue& v) {
    std::string out = "{\"kind\":" + cli::json_string(to_string(v.kind));
    switch (v.kind) {
        case CellValue::Kind::not_set:
            break;
        case CellValue::Kind::whole:
            out += ",\"value\":" + std::to_string(v.whole);
            break;
        case CellValue::Kind::real:
            out += ",\"value\":" + cli::real_text(v.real);
            break;
        case CellValue::Kind::string:
        case CellValue::Kind::text_key:
            out += ",\"value\":" + cli::json_string(v.text);
            break;
    }
    return out + "}";
}

// `index` counts from 0 while the printed row number counts from 1, so index 0 is shown as row 1.
void print_row(const TableBase& table, std::size_t index, const Options& options) {
    const auto head = table.head();
    if (options.json) {
        // The object stays on one line, as `--json` promises, because json_string escapes any line
        // feed within a name or value.
        std::string out = "{\"table\":" + cli::json_string(table.name()) +
                          ",\"row\":" + std::to_string(index + 1) + ",\"cells\":{";
        for (std::size_t c = 0; c < head.size(); ++c) {
            if (c) out += ',';
            out += cli::json_string(head[c]) + ":" + json_cell(table.cell(index, c));
        }
        std::cout << out << "}}\n";
        return;
    }
    std::cout << table.name() << '[' << index + 1 << "]\n";
    for (std::size_t c = 0; c < head.size(); ++c) {
        const CellValue v = table.cell(index, c);
        std::cout << "  " << head[c] << " = " << plain_cell(v);
        // Only the plain form looks up the text behind a key. A key without a text is still
        // printed, just without the arrow; the JSON form gives the key alone.
        if (v.kind == CellValue::Kind::text_key && table.text_table()) {
            if (const auto text = table.text_table()->find(v.text)) std::cout << " -> \"" << *text << '"';
        }
        std::cout << '\n';
    }
}

// A value given on the command line, quoted for an error message.
std::string quoted(std::string_view value) {
    return "'" + cli::shown_line(value) + "'";
}

// Returns the exit code so that a command can report and leave in one statement; helpers that
// return something else use just the message. The message is printed as it is, since it may carry
// the usage text with its line breaks, so words from the command line have to go through `quoted`
// first.
int usage_error(const std::string& message) {
    std::cerr << "gamedata: " << message << '\n';
    return usage;
}

// On null the message is already out, so the caller just returns `usage`.
const TableBase* table_or_complain(const GameData& data, std::string_view name) {
    const TableBase* table = data.table(name);
    if (!table) usage_error("no configuration table named " + quoted(name));
    return table;
}

// Whether `value` can be a value of the key's column `c`: any text for a
// string key, else a whole number as a table file writes it (an optional
// minus and decimal digits, within 32 bits). Says why not on stderr.
bool check_key_value(const KeyInfo& key, std::size_t c, std::string_view value) {
    if (key.string_key) return true;
    std::int32_t number = 0;
    const char* end = value.data() + value.size();
    // Comparing `stop` with the end refuses trailing characters, as in 12x, which would otherwise
    // read as 12. A number such as 2147483648 sets the error code instead, being one above the
    // 32-bit range.
    const auto [stop, ec] = std::from_chars(value.data(), end, number);
    if (!value.empty() && ec == std::errc{} && stop == end) return true;
    usage_error("expected a whole number within 32 bits for `" + std::string(key.columns[c]) + "`, found " +
                quoted(value));
    return false;
}

// `values` must be in the order of the key's columns and no longer than them, since one index
// serves both. It stops at the first bad value, so one message is printed.
bool check_key_values(const KeyInfo& key, std::span<const std::string_view> values) {
    for (std::size_t c = 0; c < values.size(); ++c) {
        if (!check_key_value(key, c, values[c])) return false;
    }
    return true;
}

int summary(const GameData& data, const LoadResult& result, const Options& options) {
    // The count is taken as nanoseconds: 12500000 becomes 12.5 ms.
    const double ms = static_cast<double>(result.duration.count()) / 1e6;
    std::error_code ec;
    // The error code keeps `absolute` from throwing, and lexically_normal folds `.` and `..` by
    // text alone, without asking the disk.
    const std::string root = std::filesystem::absolute(options.root, ec).lexically_normal().generic_string();
    const auto& s = data.settings();
    std::size_t rows = 0;
    for (const TableBase* t : data.tables()) rows += t->size();
    if (options.json) {
        std::string out = "{\"root\":" + cli::json_string(root) +
                          ",\"language\":" + cli::json_string(to_string(data.language())) + ",\"tables\":{";
        // Marks the first member of an object, which takes no comma before it; it is set again for
        // the text tables.
        bool first = true;
        for (const TableBase* t : data.tables()) {
            out += (first ? "" : ",") + cli::json_string(t->name()) + ":" + std::to_string(t->size());
            first = false;
        }
        out += "},\"text_tables\":{";
        first = true;
        for (const auto& t : data.texts().tables()) {
            out += (first ? "" : ",") + cli::json_string(t->name()) + ":" + std::to_string(t->size());
            first = false;
        }
        out += "},\"settings\":{";
        // A setting that is absent becomes null, so that DEBUG_FPS set to false can be told from
        // one not set at all.
        out += "\"ServerIndex\":" + (s.server_index() ? std::to_string(*s.server_index()) : "null");
        // Both branches are C strings here, and two of those cannot be joined with +, hence the
        // std::string around them.
        out += ",\"DEBUG_FPS\":" + std::string(s.debug_fps() ? (*s.debug_fps() ? "true" : "false") : "null");
        out += ",\"ZEM_CHANNEL\":" + (s.zem_channel() ? cli::json_string(*s.zem_channel()) : "null");
        out += "},\"rows\":" + std::to_string(rows) + ",\"load_ms\":" + cli::real_text(ms) + "}";
        std::cout << out << '\n';
        return ok;
    }
    std::cout << "data root: " << cli::shown_line(root) << '\n';
    std::cout << "configuration tables: " << data.tables().size() << " (" << rows << " rows)\n";
    for (const TableBase* t : data.tables()) std::cout << "  " << t->name() << ' ' << t->size() << '\n';
    std::cout << "text tables (" << to_string(data.language()) << "): " << data.texts().tables().size()
              << '\n';
    for (const auto& t : data.texts().tables()) std::cout << "  " << t->name() << ' ' << t->size() << '\n';
    std::cout << "settings:\n";
    std::cout << "  ServerIndex = " << (s.server_index() ? std::to_string(*s.server_index()) : "(not set)")
              << '\n';
    std::cout << "  DEBUG_FPS = " << (s.debug_fps() ? (*s.debug_fps() ? "true" : "false") : "(not set)")
              << '\n';
    std::cout << "  ZEM_CHANNEL = "
              << (s.zem_channel() ? '"' + std::string(*s.zem_channel()) + '"' : "(not set)") << '\n';
    char took[32];
    std::snprintf(took, sizeof took, "%.2f", ms);
    std::cout << "loaded in " << took << " ms\n";
    return ok;
}

// The command and the table name are counted too, so three or four words mean one or two key
// values.
int row_command(const GameData& data, const Options& options) {
    if (options.args.size() < 3 || options.args.size() > 4) {
        std::cerr << kUsage;
        return usage;
    }
    const TableBase* table = table_or_complain(data, options.args[1]);
    if (!table) return usage;
    const std::vector<std::string_view> values(options.args.begin() + 2, options.args.end());
    // The first unique key of as many columns as there are values: the id,
    // or the owner and second column.
    const auto keys = table->keys();
    // Groups are passed over because they may match many rows, while this command prints one. The
    // values are matched to the key's columns by position, so they have to be given in the key's
    // own order.
    const auto key = std::find_if(keys.begin(), keys.end(), [&](const KeyInfo& k) {
        return k.kind != KeyKind::group && k.columns.size() == values.size();
    });
    if (key == keys.end()) {
        return usage_error(std::string(table->name()) + " has no unique key of " +
                           std::to_string(values.size()) + " column(s); list its rows with `rows " +
                           std::string(table->name()) + " COLUMN=VALUE`");
    }
    // Checked before the lookup, so that a malformed number is reported as a bad argument (exit 2)
    // and not as a row that was not found (exit 1).
    if (!check_key_values(*key, values)) return usage;
    // The lookup names a key by its position in `keys()`, which the iterator difference gives.
    const auto found = table->find_row_indices(static_cast<std::size_t>(key - keys.begin()), values);
    if (found.empty()) {
        std::cerr << "gamedata: no row of " << table->name() << " with that key\n";
        return not_found;
    }
    print_row(*table, found.front(), options);
    return ok;
}

// Without filters it lists the whole table. With filters it looks for a key over exactly the given
// columns and asks that key for the rows; it does not scan the table, so a combination of columns
// that no key covers is refused.
int rows_command(const GameData& data, const Options& options) {
    if (options.args.size() < 2) {
        std::cerr << kUsage;
        return usage;
    }
    const TableBase* table = table_or_complain(data, options.args[1]);
    if (!table) return usage;
    std::vector<std::size_t> rows;
    if (options.args.size() == 2) {
        for (std::size_t i = 0; i < table->size(); ++i) rows.push_back(i);
    } else {
        std::vector<std::pair<std::string_view, std::string_view>> filters;
        const auto head = table->head();
        for (std::size_t i = 2; i < options.args.size(); ++i) {
            const auto arg = options.args[i];
            // The first equals sign splits the word, so a value may hold more of them: a=b=c is
            // column a with value b=c. An empty value is let through here too.
            const auto eq = arg.find('=');
            if (eq == std::string_view::npos)
                return usage_error("expected COLUMN=VALUE, found " + quoted(arg));
            const auto column = arg.substr(0, eq);
            if (std::find(head.begin(), head.end(), column) == head.end())
                return usage_error(std::string(table->name()) + " has no column " + quoted(column));
            // The choice of a key below goes by the number of matched values. With a=1 and a=2
            // against a key over a and b, column a alone would supply two values and the key would
            // seem to fit.
            for (const auto& [name, value] : filters) {
                if (name == column) return usage_error("the column " + quoted(column) + " is given twice");
            }
            filters.emplace_back(column, arg.substr(eq + 1));
        }
        const auto keys = table->keys();
        std::optional<std::size_t> chosen;
        std::vector<std::string_view> values;
        // A declared group over exactly these columns first, else a unique key.
        for (const bool want_group : {true, false}) {
            // Testing `chosen` in the loop condition ends the search at the first fit and also
            // makes the second pass end at once.
            for (std::size_t k = 0; k < keys.size() && !chosen; ++k) {
                if ((keys[k].kind == KeyKind::group) != want_group) continue;
                if (keys[k].columns.size() != filters.size()) continue;
                values.clear();
                // Collects the values in the key's column order, whatever order they were typed
                // in: level=3 owner=2 against a key over owner and level gives 2, 3.
                for (const auto column : keys[k].columns) {
                    for (const auto& [name, value] : filters)
                        if (name == column) values.push_back(value);
                }
                // Filter columns are distinct and as many as the key's, so a full count means that
                // each key column found its value. Filters on a and b against a key over a and c
                // yield one value, and the key is passed over.
                if (values.size() == filters.size()) chosen = k;
            }
        }
        if (!chosen) {
            std::cerr << "gamedata: " << table->name()
                      << " has no group over those columns; its keys and groups:";
            for (const auto& key : keys) {
                // A key without columns cannot be asked for with COLUMN=VALUE, so it is left out
                // of the list.
                if (key.columns.empty()) continue;
                std::cerr << ' ';
                for (std::size_t c = 0; c < key.columns.size(); ++c)
                    std::cerr << (c ? "+" : "") << key.columns[c];
            }
            std::cerr << '\n';
            return usage;
        }
        if (!check_key_values(keys[*chosen], values)) return usage;
        rows = table->find_row_indices(*chosen, values);
        // Filters that match nothing are reported as not found, unlike an empty table listed
        // without filters.
        if (rows.empty()) {
            std::cerr << "gamedata: no rows of " << table->name() << " with those values\n";
            return not_found;
        }
    }
    // A table without rows is a valid answer: no rows, and nothing missing.
    for (const auto i : rows) print_row(*table, i, options);
    return ok;
}

// Up to three values may follow the key, one for each of the placeholders {1} to {3}.
int text_command(const GameData& data, const Options& options) {
    if (options.args.size() < 3 || options.args.size() > 6) {
        std::cerr << kUsage;
        return usage;
    }
    const TextTable* table = data.texts().table(options.args[1]);
    if (!table) {
        return usage_error("no text table named " + quoted(options.args[1]));
    }
    const auto text = table->find(options.args[2]);
    if (!text) {
        // Naming the language matters here, as only the text tables of the loaded language were
        // searched.
        std::cerr << "gamedata: no text for " << quoted(options.args[2]) << " in " << table->name() << " ("
                  << to_string(data.language()) << ")\n";
        return not_found;
    }
    const std::vector<std::string_view> values(options.args.begin() + 3, options.args.end());
    const std::string filled = fill_placeholders(*text, values);
    if (options.json) {
        std::cout << "{\"table\":" << cli::json_string(table->name())
                  << ",\"key\":" << cli::json_string(options.args[2])
                  << ",\"language\":" << cli::json_string(to_string(data.language()))
                  << ",\"text\":" << cli::json_string(filled) << "}\n";
    } else {
        // Only the plain output goes through shown_form; the JSON output carries the filled text
        // itself, escaped as a JSON string.
        std::cout << shown_form(filled) << '\n';
    }
    return ok;
}

// Reads the options, loads the data set and hands over to one command. Words that are not options
// are collected in order, so options may stand before, between or after them.
int run(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--root" || arg == "--lang") {
            if (i + 1 == argc)
                return usage_error("option " + quoted(arg) + " needs a value\n" + std::string(kUsage));
            // Takes the next word whatever it looks like and steps over it, so `--root --json`
            // names a folder called --json and does not switch the output form.
            const std::string_view value = argv[++i];
            if (arg == "--root") {
                options.root = std::string(value);
            } else if (const auto language = parse_language(value)) {
                options.language = *language;
            } else {
                return usage_error("unknown language code " + quoted(value) +
                                   "; expected de, en, es, fr, jp, ko or tr");
            }
        } else if (arg == "--help" || arg == "-h") {
            // Help that was asked for is an answer and goes to stdout with code 0, while usage
            // printed because of a mistake goes to stderr. It returns at once, so later words are
            // not looked at.
            std::cout << kUsage;
            return ok;
        } else if (arg.starts_with("--")) {
            return usage_error("unknown option " + quoted(arg) + "\n" + std::string(kUsage));
        } else {
            // A word with a single dash, other than -h, lands here too, which lets a negative key
            // such as -5 be given.
            options.args.push_back(arg);
        }
    }
    if (options.args.empty()) {
        std::cerr << kUsage;
        return usage;
    }
    const std::string_view command = options.args[0];
    // Checked before the load, so that a mistyped command fails without waiting for the data set.
    // Table names and keys can be checked only once the data is there.
    if (command != "summary" && command != "row" && command != "rows" && command != "text")
        return usage_error("unknown command " + quoted(command) + "\n" + std::string(kUsage));

    const LoadResult result =
        GameData::load({.root = options.root, .language = options.language, .threads = 0});
    if (!result) {
        // A diagnostic may quote bytes of a damaged file, so it is escaped before it reaches the
        // terminal.
        for (const auto& d : result.diagnostics) std::cerr << cli::shown_line(to_string(d)) << '\n';
        std::cerr << "gamedata: the data set did not load (" << result.problems << " problem(s))\n";
        return load_failed;
    }
    // Refers into `result`, which therefore has to live until the command has returned.
    const GameData& data = *result.data;
    if (command == "summary") return summary(data, result, options);
    if (command == "row") return row_command(data, options);
    if (command == "rows") return rows_command(data, options);
    return text_command(data, options);
}

// An answer that did not reach its reader (a full disk, a closed output) is
// a failure, whatever the command found.
int finish(int code) {
    // The C++ stream is flushed first, because what it still holds may pass through the C stream,
    // which the next call flushes.
    std::cout.flush();
    const bool flushed = std::fflush(stdout) == 0;
    // The stream state and ferror also remember a write that failed earlier in the run, which the
    // final flush alone might not show.
    if (std::cout && flushed && !std::ferror(stdout)) return code;
    // The failed write is the last call that set errno.
    const int error = errno;
    std::cerr << "gamedata: the output could not be written" << (error ? ": " : "")
              << (error ? std::strerror(error) : "") << '\n';
    return write_failed;
}

}  // namespace

int main(int argc, char** argv) {
    // The commands return their code and do not exit themselves, so a run that returns, with
    // success or failure, has its output checked before the process ends.
    return finish(run(argc, argv));
}
