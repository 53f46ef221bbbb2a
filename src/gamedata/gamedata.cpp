#include "gamedata/gamedata.hpp"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

// `folder/name`, built in one allocation.
std::string file_path(std::string_view folder, std::string_view name) {
    std::string path;
    path.reserve(folder.size() + 1 + name.size());
    path.append(folder).append(1, '/').append(name);
    return path;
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
    const std::string root = options.root.generic_string();
    const std::string cfg = (options.root / "cfg").generic_string();
    const std::string language(to_string(options.language));
    const std::string localization = cfg + "/localization/" + language;

    // One sink per file, so that jobs never share one; reserved, so that
    // they stay where the jobs find them.
    constexpr std::size_t kFolders = 3;
    const auto text_names = text_table_names();
    std::vector<DiagnosticSink> sinks;
    sinks.reserve(kFolders + 1 + text_names.size() + Registry::size);
    const auto finish = [&] {
        for (auto& sink : sinks) result.problems += sink.flush_to(result.diagnostics);
        result.duration = std::chrono::steady_clock::now() - started;
    };

    // Every file is under cfg/: without it there is nothing to read. The
    // files are opened by name within their folder.
    DataFolder root_folder;
    DataFolder cfg_folder;
    DataFolder text_folder;
    if (!open_folder(options.root, root_folder, sinks.emplace_back(root)) ||
        !open_folder(root_folder, "cfg", cfg_folder, sinks.emplace_back(cfg))) {
        finish();
        return result;
    }
    DiagnosticSink& settings_sink = sinks.emplace_back(cfg + "/cfg_config");
    const bool has_localization =
        open_folder(cfg_folder, "localization/" + language, text_folder, sinks.emplace_back(localization));

    // What the jobs read into. A job captures this and its number only,
    // which std::function holds without an allocation.
    struct Files {
        const DataFolder& cfg;
        const DataFolder& texts;
        std::vector<DiagnosticSink*> sinks;  // the job's sink at its number
        std::optional<Settings> settings;
        std::vector<std::unique_ptr<TextTable>> text_tables;
        std::span<std::unique_ptr<TableBase>> tables;

        // Job 0 reads the settings, the next ones the text tables, the rest
        // the configuration tables.
        void read(std::size_t job) {
            DiagnosticSink& sink = *sinks[job];
            FileBuffer file;
            if (job == 0) {
                if (read_file(cfg, "cfg_config", file, sink)) settings = Settings::parse(file.view(), sink);
            } else if (job <= text_tables.size()) {
                const std::string_view name = text_table_names()[job - 1];
                if (read_file(texts, name, file, sink))
                    text_tables[job - 1] = TextTable::parse(std::move(file), name, sink);
            } else {
                // Opened only: the table reads it in pieces.
                const std::size_t at = job - 1 - text_tables.size();
                if (open_file(cfg, Registry::names[at], file, sink))
                    tables[at] = Registry::parsers[at](std::move(file), sink);
            }
        }
    } files{cfg_folder, text_folder, {}, std::nullopt, {}, data->tables_};
    if (has_localization) files.text_tables.resize(text_names.size());

    files.sinks.reserve(1 + files.text_tables.size() + Registry::size);
    files.sinks.push_back(&settings_sink);
    for (std::size_t i = 0; i < files.text_tables.size(); ++i)
        files.sinks.push_back(&sinks.emplace_back(file_path(localization, text_names[i])));
    for (std::size_t at = 0; at < Registry::size; ++at)
        files.sinks.push_back(&sinks.emplace_back(file_path(cfg, Registry::names[at])));
    std::vector<detail::LoadJob> jobs;
    jobs.reserve(files.sinks.size());
    for (std::size_t job = 0; job < files.sinks.size(); ++job)
        jobs.push_back({files.sinks[job], [&files, job] { files.read(job); }});

    detail::run_jobs(jobs, options.threads);

    finish();
    if (result.problems != 0) return result;

    data->settings_ = std::move(*files.settings);
    data->texts_.adopt(std::move(files.text_tables));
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
