#include "gamedata/gamedata.hpp"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "gamedata/core/file.hpp"

namespace gamedata {
namespace {

template <class List>
struct names_of;
template <class... Rows>
struct names_of<TableList<Rows...>> {
    static constexpr std::array<std::string_view, sizeof...(Rows)> value{TableSpec<Rows>::name...};
};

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

}  // namespace

std::span<const std::string_view> table_names() noexcept {
    return names_of<AllTables>::value;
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
    std::vector<std::unique_ptr<TextTable>> texts(kTextTableNames.size());
    for (std::size_t i = 0; i < kTextTableNames.size(); ++i) {
        const auto path = localization / std::string(kTextTableNames[i]);
        DiagnosticSink& sink = sink_for(path);
        jobs.emplace_back([path, &sink, &texts, i] {
            FileBuffer buffer;
            if (read_file(path, buffer, sink))
                texts[i] = TextTable::parse(std::move(buffer), kTextTableNames[i], sink);
        });
    }
    // Configuration tables.
    std::apply(
        [&](auto&... slots) {
            (
                [&](auto& slot) {
                    using TableT = typename std::remove_cvref_t<decltype(slot)>::element_type;
                    const auto path = cfg / std::string(TableT::kName);
                    DiagnosticSink& sink = sink_for(path);
                    jobs.emplace_back([path, &sink, &slot] {
                        FileBuffer buffer;
                        if (read_file(path, buffer, sink)) slot = TableT::parse(std::move(buffer), sink);
                    });
                }(slots),
                ...);
        },
        data->tables_);

    run_jobs(jobs, options.threads);

    for (auto& sink : sinks) sink->flush_to(result.diagnostics);
    result.duration = std::chrono::steady_clock::now() - started;
    if (!result.diagnostics.empty()) return result;

    data->settings_ = std::move(*settings);
    for (auto& t : texts) data->texts_.add(std::move(t));
    std::apply(
        [&](auto&... slots) {
            (
                [&](auto& slot) {
                    using Row = std::remove_cvref_t<decltype(slot->rows()[0])>;
                    if constexpr (HasTextTable<Row>) {
                        slot->link_texts(data->texts_.table(TableSpec<Row>::text_table));
                    }
                    data->all_.push_back(slot.get());
                }(slots),
                ...);
        },
        data->tables_);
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
    std::size_t bytes = sizeof(*this) + texts_.memory_bytes() + all_.capacity() * sizeof(void*);
    for (const TableBase* t : all_) bytes += t->memory_bytes();
    return bytes;
}

}  // namespace gamedata
