#include "gamedata/gamedata.hpp"

#include <algorithm>
#include <memory>

#include "gamedata/all_tables.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/jobs.hpp"

namespace gamedata {
namespace {

using ParseTable = std::unique_ptr<TableBase> (*)(FileBuffer, DiagnosticSink&);

template <class Row>
constexpr std::string_view text_table_of() {
    if constexpr (HasTextTable<Row>) {
        return TableSpec<Row>::text_table;
    } else {
        return {};
    }
}

// What the loader needs of each registered table, in registry order: its
// name, its parser and its text table (empty for none).
template <class List>
struct registry_of;
template <class... Rows>
struct registry_of<TableList<Rows...>> {
    static constexpr std::size_t size = sizeof...(Rows);
    static constexpr std::array<std::string_view, size> names{TableSpec<Rows>::name...};
    static constexpr std::array<ParseTable, size> parsers{&detail::parse_table<Rows>...};
    static constexpr std::array<std::string_view, size> text_tables{text_table_of<Rows>()...};
};
using Registry = registry_of<AllTables>;

// The text tables that the configuration tables declare, in name order,
// each once.
struct DeclaredTexts {
    std::array<std::string_view, Registry::size> names{};
    std::size_t count = 0;
};
constexpr DeclaredTexts declared_texts() {
    DeclaredTexts out;
    auto names = Registry::text_tables;
    std::sort(names.begin(), names.end());
    for (const std::string_view name : names) {
        if (!name.empty() && (out.count == 0 || out.names[out.count - 1] != name))
            out.names[out.count++] = name;
    }
    return out;
}

// The general text tables, then the declared ones.
constexpr std::size_t kTextTables = kGeneralTextTables.size() + declared_texts().count;
constexpr std::array<std::string_view, kTextTables> kTextTableNames = [] {
    std::array<std::string_view, kTextTables> out{};
    const DeclaredTexts declared = declared_texts();
    const auto rest = std::copy(kGeneralTextTables.begin(), kGeneralTextTables.end(), out.begin());
    std::copy_n(declared.names.begin(), declared.count, rest);
    return out;
}();

// Whether `dir` is a directory; if not, says so once in `sink`, in place of
// one "there is none" for every file that it should hold.
bool check_directory(const std::filesystem::path& dir, DiagnosticSink& sink) {
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (std::filesystem::is_directory(status)) return true;
    if (status.type() == std::filesystem::file_type::not_found) {
        sink.report_file("expected a data directory, but there is none");
    } else if (ec) {
        sink.report_file("expected a data directory, but it cannot be read: " + ec.message());
    } else {
        sink.report_file("expected a data directory, found a file");
    }
    return false;
}

}  // namespace

std::span<const std::string_view> table_names() noexcept {
    return Registry::names;
}

std::span<const std::string_view> text_table_names() noexcept {
    return kTextTableNames;
}

LoadResult GameData::load(const LoadOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    LoadResult result;
    std::unique_ptr<GameData> data(new GameData(options.language));
    const std::filesystem::path cfg = options.root / "cfg";
    const std::filesystem::path localization =
        cfg / "localization" / std::string(to_string(options.language));

    std::vector<detail::LoadJob> jobs;
    // One sink per file, so that jobs never share one.
    std::vector<std::unique_ptr<DiagnosticSink>> sinks;
    const auto sink_for = [&](const std::filesystem::path& path) -> DiagnosticSink& {
        sinks.push_back(std::make_unique<DiagnosticSink>(path.generic_string()));
        return *sinks.back();
    };
    const auto finish = [&] {
        for (auto& sink : sinks) result.problems += sink->flush_to(result.diagnostics);
        result.duration = std::chrono::steady_clock::now() - started;
    };

    // Every file is under cfg/: without it there is nothing to read.
    if (!check_directory(options.root, sink_for(options.root)) || !check_directory(cfg, sink_for(cfg))) {
        finish();
        return result;
    }

    // Settings.
    std::optional<Settings> settings;
    {
        const auto path = cfg / "cfg_config";
        DiagnosticSink& sink = sink_for(path);
        jobs.push_back({&sink, [path, &sink, &settings] {
                            FileBuffer buffer;
                            if (read_file(path, buffer, sink))
                                settings = Settings::parse(buffer.view(), sink);
                        }});
    }
    // Text tables of the language.
    const auto text_names = text_table_names();
    std::vector<std::unique_ptr<TextTable>> texts(text_names.size());
    const bool has_localization = check_directory(localization, sink_for(localization));
    for (std::size_t i = 0; has_localization && i < text_names.size(); ++i) {
        const auto path = localization / std::string(text_names[i]);
        DiagnosticSink& sink = sink_for(path);
        jobs.push_back({&sink, [path, &sink, &texts, name = text_names[i], i] {
                            FileBuffer buffer;
                            if (read_file(path, buffer, sink))
                                texts[i] = TextTable::parse(std::move(buffer), name, sink);
                        }});
    }
    // Configuration tables.
    for (std::size_t at = 0; at < Registry::size; ++at) {
        const auto path = cfg / std::string(Registry::names[at]);
        DiagnosticSink& sink = sink_for(path);
        jobs.push_back({&sink, [path, &sink, &slot = data->tables_[at], parse = Registry::parsers[at]] {
                            // Opened only: the table reads it in pieces.
                            FileBuffer file;
                            if (open_file(path, file, sink)) slot = parse(std::move(file), sink);
                        }});
    }

    detail::run_jobs(jobs, options.threads);

    finish();
    if (result.problems != 0) return result;

    data->settings_ = std::move(*settings);
    data->texts_.adopt(std::move(texts));
    for (std::size_t at = 0; at < Registry::size; ++at) {
        if (!Registry::text_tables[at].empty()) {
            detail::link_texts(*data->tables_[at], data->texts_.table(Registry::text_tables[at]));
        }
        data->all_[at] = data->tables_[at].get();
    }
    result.data = std::move(data);
    result.duration = std::chrono::steady_clock::now() - started;
    return result;
}

GameData::~GameData() = default;

const TableBase* GameData::table(std::string_view name) const noexcept {
    for (const TableBase* t : all_) {
        if (t->name() == name) return t;
    }
    return nullptr;
}

MemoryUse GameData::memory_use() const noexcept {
    MemoryUse use = texts_.memory_use();
    use.other += sizeof(*this);
    for (const TableBase* t : all_) use += t->memory_use();
    return use;
}

}  // namespace gamedata
