// gamedata: loads the data set and answers lookups from the command line.

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/gamedata.hpp"
#include "json.hpp"

namespace {

using namespace gamedata;

constexpr std::string_view kUsage =
    "usage: gamedata [--root DIR] [--lang CODE] [--json] COMMAND ...\n"
    "  summary                         every table with its row count, the text tables,\n"
    "                                  the settings and the load time\n"
    "  row TABLE KEY [SECOND]          a row by its id, or by owner and second column\n"
    "  rows TABLE [COLUMN=VALUE ...]   all rows, or the rows of a group\n"
    "  text TABLE KEY [VALUE ...]      a text, placeholders {1} to {3} filled\n"
    "options: --root DIR (default: the shipped data), --lang de|en|es|fr|jp|ko|tr (default en),\n"
    "         --json (one JSON object per line)\n";

enum Exit { ok = 0, not_found = 1, usage = 2, load_failed = 3 };

struct Options {
    std::string root = GAMEDATA_DEFAULT_ROOT;
    Language language = Language::en;
    bool json = false;
    std::vector<std::string_view> args;
};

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

void print_row(const TableBase& table, std::size_t index, const Options& options) {
    const auto head = table.head();
    if (options.json) {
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
        if (v.kind == CellValue::Kind::text_key && table.text_table()) {
            if (const auto text = table.text_table()->find(v.text)) std::cout << " -> \"" << *text << '"';
        }
        std::cout << '\n';
    }
}

const TableBase* table_or_complain(const GameData& data, std::string_view name) {
    const TableBase* table = data.table(name);
    if (!table) std::cerr << "gamedata: no configuration table named '" << name << "'\n";
    return table;
}

int summary(const GameData& data, const LoadResult& result, const Options& options) {
    const double ms = static_cast<double>(result.duration.count()) / 1e6;
    const auto& s = data.settings();
    std::size_t rows = 0;
    for (const TableBase* t : data.tables()) rows += t->size();
    if (options.json) {
        std::string out = "{\"language\":" + cli::json_string(to_string(data.language())) + ",\"tables\":{";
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
        out += "\"ServerIndex\":" + (s.server_index() ? std::to_string(*s.server_index()) : "null");
        out += ",\"DEBUG_FPS\":" + std::string(s.debug_fps() ? (*s.debug_fps() ? "true" : "false") : "null");
        out += ",\"ZEM_CHANNEL\":" + (s.zem_channel() ? cli::json_string(*s.zem_channel()) : "null");
        out += "},\"rows\":" + std::to_string(rows) + ",\"load_ms\":" + cli::real_text(ms) + "}";
        std::cout << out << '\n';
        return ok;
    }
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
    std::printf("loaded in %.2f ms\n", ms);
    return ok;
}

int row_command(const GameData& data, const Options& options) {
    if (options.args.size() < 3 || options.args.size() > 4) {
        std::cerr << kUsage;
        return usage;
    }
    const TableBase* table = table_or_complain(data, options.args[1]);
    if (!table) return usage;
    const std::vector<std::string_view> values(options.args.begin() + 2, options.args.end());
    const auto keys = table->keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].kind == detail::KeyKind::group || keys[k].columns.size() != values.size()) continue;
        const auto found = table->find_rows(k, values);
        if (found.empty()) break;
        print_row(*table, found.front(), options);
        return ok;
    }
    bool has_key = false;
    for (const auto& key : keys) {
        has_key = has_key || (key.kind != detail::KeyKind::group && key.columns.size() == values.size());
    }
    if (!has_key) {
        std::cerr << "gamedata: " << table->name() << " has no unique key of " << values.size()
                  << " column(s); list its rows with `rows " << table->name() << " COLUMN=VALUE`\n";
        return usage;
    }
    std::cerr << "gamedata: no row of " << table->name() << " with that key\n";
    return not_found;
}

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
        for (std::size_t i = 2; i < options.args.size(); ++i) {
            const auto arg = options.args[i];
            const auto eq = arg.find('=');
            if (eq == std::string_view::npos) {
                std::cerr << "gamedata: expected COLUMN=VALUE, found '" << arg << "'\n";
                return usage;
            }
            filters.emplace_back(arg.substr(0, eq), arg.substr(eq + 1));
        }
        const auto keys = table->keys();
        std::optional<std::size_t> chosen;
        std::vector<std::string_view> values;
        // A declared group over exactly these columns first, else a unique key.
        for (const bool want_group : {true, false}) {
            for (std::size_t k = 0; k < keys.size() && !chosen; ++k) {
                if ((keys[k].kind == detail::KeyKind::group) != want_group) continue;
                if (keys[k].columns.size() != filters.size()) continue;
                values.clear();
                for (const auto column : keys[k].columns) {
                    for (const auto& [name, value] : filters)
                        if (name == column) values.push_back(value);
                }
                if (values.size() == filters.size()) chosen = k;
            }
        }
        if (!chosen) {
            std::cerr << "gamedata: " << table->name()
                      << " has no group over those columns; its keys and groups:";
            for (const auto& key : keys) {
                if (key.columns.empty()) continue;
                std::cerr << ' ';
                for (std::size_t c = 0; c < key.columns.size(); ++c)
                    std::cerr << (c ? "+" : "") << key.columns[c];
            }
            std::cerr << '\n';
            return usage;
        }
        rows = table->find_rows(*chosen, values);
    }
    for (const auto i : rows) print_row(*table, i, options);
    if (rows.empty()) {
        std::cerr << "gamedata: no rows\n";
        return not_found;
    }
    return ok;
}

int text_command(const GameData& data, const Options& options) {
    if (options.args.size() < 3 || options.args.size() > 6) {
        std::cerr << kUsage;
        return usage;
    }
    const TextTable* table = data.texts().table(options.args[1]);
    if (!table) {
        std::cerr << "gamedata: no text table named '" << options.args[1] << "'\n";
        return usage;
    }
    const auto text = table->find(options.args[2]);
    if (!text) {
        std::cerr << "gamedata: no text for '" << options.args[2] << "' in " << table->name() << " ("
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
        std::cout << shown_form(filled) << '\n';
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--json") {
            options.json = true;
        } else if ((arg == "--root" || arg == "--lang") && i + 1 < argc) {
            const std::string_view value = argv[++i];
            if (arg == "--root") {
                options.root = std::string(value);
            } else if (const auto language = parse_language(value)) {
                options.language = *language;
            } else {
                std::cerr << "gamedata: unknown language code '" << value
                          << "'; expected de, en, es, fr, jp, ko or tr\n";
                return usage;
            }
        } else if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return ok;
        } else if (arg.starts_with("--")) {
            std::cerr << "gamedata: unknown option '" << arg << "'\n" << kUsage;
            return usage;
        } else {
            options.args.push_back(arg);
        }
    }
    if (options.args.empty()) {
        std::cerr << kUsage;
        return usage;
    }
    const std::string_view command = options.args[0];
    if (command != "summary" && command != "row" && command != "rows" && command != "text") {
        std::cerr << "gamedata: unknown command '" << command << "'\n" << kUsage;
        return usage;
    }

    const LoadResult result =
        GameData::load({.root = options.root, .language = options.language, .threads = 0});
    if (!result) {
        for (const auto& d : result.diagnostics) std::cerr << to_string(d) << '\n';
        std::cerr << "gamedata: the data set did not load (" << result.diagnostics.size() << " problem(s))\n";
        return load_failed;
    }
    const GameData& data = *result.data;
    if (command == "summary") return summary(data, result, options);
    if (command == "row") return row_command(data, options);
    if (command == "rows") return rows_command(data, options);
    return text_command(data, options);
}
