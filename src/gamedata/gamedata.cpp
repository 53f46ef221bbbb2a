#include "gamedata/gamedata.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "gamedata/all_tables.hpp"
#include "gamedata/core/file.hpp"

namespace gamedata {
namespace {

template <class List>
struct names_of;
template <class... Rows>
struct names_of<TableList<Rows...>> {
    static constexpr std::array<std::string_view, sizeof...(Rows)> value{TableSpec<Rows>::name...};

    // The general text tables, then the text table of each configuration
    // table that declares one, in name order, each once.
    static constexpr std::size_t kDeclaredTexts = (std::size_t{HasTextTable<Rows>} + ... + 0);
    static constexpr auto declared_texts() {
        std::array<std::string_view, kDeclaredTexts> names{};
        std::size_t n = 0;
        (
            [&] {
                if constexpr (HasTextTable<Rows>) names[n++] = TableSpec<Rows>::text_table;
            }(),
            ...);
        std::sort(names.begin(), names.end());
        return names;
    }
    static constexpr std::size_t kTexts = [] {
        auto names = declared_texts();
        return kGeneralTextTables.size() + static_cast<std::size_t>(std::unique(names.begin(), names.end()) -
                                                                    names.begin());
    }();
    static constexpr std::array<std::string_view, kTexts> texts = [] {
        std::array<std::string_view, kTexts> out{};
        auto names = declared_texts();
        const auto end = std::unique(names.begin(), names.end());
        std::copy(names.begin(), end, std::copy(kGeneralTextTables.begin(), kGeneralTextTables.end(), out.begin()));
        return out;
    }();
};

// Calls `f.template operator()<Row>(position)` for every registered table.
template <class F, class... Rows>
void for_each_table_of(F&& f, TableList<Rows...>) {
    std::size_t at = 0;
    (f.template operator()<Rows>(at++), ...);
}
template <class F>
void for_each_table(F&& f) {
    for_each_table_of(f, AllTables{});
}

// Runs the jobs on up to `threads` threads; each job writes only its own slot.
void run_jobs(std::vector<std::function<void()>>& jobs, unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, static_cast<unsigned>(jobs.size()));
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < jobs.size();) jobs[i]();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
}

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
    return names_of<AllTables>::value;
}

std::span<const std::string_view> text_table_names() noexcept {
    return names_of<AllTables>::texts;
}

LoadResult GameData::load(const LoadOptions& options) {
    const auto started = std::chrono::steady_clock::now();
    LoadResult result;
    std::unique_ptr<GameData> data(new GameData(options.language));
    const std::filesystem::path cfg = options.root / "cfg";
    const std::filesystem::path localization =
        cfg / "localization" / std::string(to_string(options.language));

    std::vector<std::function<void()>> jobs;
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
        jobs.emplace_back([path, &sink, &settings] {
            FileBuffer buffer;
            if (read_file(path, buffer, sink)) settings = Settings::parse(buffer.view(), sink);
        });
    }
    // Text tables of the language.
    const auto text_names = text_table_names();
    std::vector<std::unique_ptr<TextTable>> texts(text_names.size());
    const bool has_localization = check_directory(localization, sink_for(localization));
    for (std::size_t i = 0; has_localization && i < text_names.size(); ++i) {
        const auto path = localization / std::string(text_names[i]);
        DiagnosticSink& sink = sink_for(path);
        jobs.emplace_back([path, &sink, &texts, name = text_names[i], i] {
            FileBuffer buffer;
            if (read_file(path, buffer, sink)) texts[i] = TextTable::parse(std::move(buffer), name, sink);
        });
    }
    // Configuration tables.
    for_each_table([&]<class Row>(std::size_t at) {
        const auto path = cfg / std::string(TableSpec<Row>::name);
        DiagnosticSink& sink = sink_for(path);
        jobs.emplace_back([path, &sink, &slot = data->tables_[at]] {
            FileBuffer buffer;
            if (read_file(path, buffer, sink)) slot = Table<Row>::parse(std::move(buffer), sink);
        });
    });

    run_jobs(jobs, options.threads);

    finish();
    if (result.problems != 0) return result;

    data->settings_ = std::move(*settings);
    data->texts_.adopt(std::move(texts));
    for_each_table([&]<class Row>(std::size_t at) {
                if constexpr (HasTextTable<Row>) {
            data->tables_[at]->link_texts(data->texts_.table(TableSpec<Row>::text_table));
        }
        data->all_[at] = data->tables_[at].get();
    });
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

std::size_t GameData::memory_bytes() const noexcept {
    std::size_t bytes = sizeof(*this) + texts_.memory_bytes();
    for (const TableBase* t : all_) bytes += t->memory_bytes();
    return bytes;
}

}  // namespace gamedata
