#pragma once

// The game-data layer: load once, then read from any thread.
//
//   auto result = gamedata::GameData::load({.root = "res", .language = gamedata::Language::en});
//   if (!result) { for (auto& d : result.diagnostics) std::cerr << to_string(d) << '\n'; }
//   const auto& goods = result.data->table<gamedata::Goods>();
//   if (const gamedata::Goods* g = goods.find(100121)) { ... g->effect_value ... }
//
// Conventions of every lookup:
// - a row lookup that finds nothing returns a null pointer; a group lookup
//   that finds nothing returns an empty range; rows come in row-number order;
// - a text lookup of a key that no text table holds returns an empty
//   optional, never the key itself or an empty string;
// - nothing changes after the load, so any number of threads may read at
//   once without locks; no lookup allocates except one that returns a
//   filled-in text.
//
// Lifetimes: whatever a lookup hands out (a table, a row pointer, a range of
// rows, a `std::string_view` of a cell or a text, the settings) lives as
// long as the `GameData` it came from, and no longer: keep the
// `std::unique_ptr<const GameData>` for as long as any of it is in use.

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/language.hpp"
#include "gamedata/core/settings.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/core/texts.hpp"
#include "gamedata/registry.hpp"

namespace gamedata {

struct LoadOptions {
    // The data root, holding cfg/<table>, cfg/cfg_config and cfg/localization/<lang>/.
    std::filesystem::path root = "res";
    Language language = Language::en;
    // Files are parsed on at most this many threads; 0 allows one per core
    // that the process may run on and that no other thread of the machine
    // keeps busy. Threads beyond the calling one start only while enough
    // files wait for them, so that the default costs no more than one thread.
    // They end on their own, perhaps a little after the load has returned.
    unsigned threads = 0;
};

class GameData;

struct LoadResult {
    std::unique_ptr<const GameData> data;  // null when any problem was found
    std::vector<Diagnostic> diagnostics;   // the problems found, in file order
    // How many problems were found: a file's diagnostics stop after a limit
    // (a note says how many more there were), the count does not.
    std::size_t problems = 0;
    std::chrono::nanoseconds duration{};

    [[nodiscard]] explicit operator bool() const noexcept { return data != nullptr; }
};

class GameData {
public:
    // Reads the settings, the text tables of the language and every
    // configuration table. Opens files read-only and never writes. A file
    // above kMaxDataFileBytes (256 MiB) is refused unread; a file whose load
    // runs out of memory is reported as a problem of that file.
    [[nodiscard]] static LoadResult load(const LoadOptions& options);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // A registered table by its row type; the row's domain header must be
    // included, such as `gamedata/core/goods.hpp` for `table<Goods>()`.
    template <class Row>
    [[nodiscard]] const Table<Row>& table() const noexcept {
        static_assert(kRegisteredTable<Row>, "not a registered table: see registry.hpp");
        return static_cast<const Table<Row>&>(*all_[kTablePosition<Row>]);
    }
    // A table by its name, for generic readers; null for an unknown name.
    [[nodiscard]] const TableBase* table(std::string_view name) const noexcept;
    [[nodiscard]] std::span<const TableBase* const> tables() const noexcept { return all_; }

    [[nodiscard]] const Texts& texts() const noexcept { return texts_; }
    [[nodiscard]] const Settings& settings() const noexcept { return settings_; }
    [[nodiscard]] Language language() const noexcept { return texts_.language(); }

    // Bytes held by the loaded data set.
    // What the loaded data holds in memory, by what it holds, and in all.
    [[nodiscard]] MemoryUse memory_use() const noexcept;
    [[nodiscard]] std::size_t memory_bytes() const noexcept { return memory_use().total(); }

private:
    explicit GameData(Language language) : texts_(language) {}

    // In registry order; each one the Table<Row> of its position.
    std::array<std::unique_ptr<TableBase>, AllTables::size> tables_;
    std::array<const TableBase*, AllTables::size> all_{};
    Texts texts_;
    Settings settings_;
};

// The names of all configuration tables, in registry order.
std::span<const std::string_view> table_names() noexcept;
// The text tables of every language folder: the general ones, then the text
// table of each configuration table that declares one, in name order.
std::span<const std::string_view> text_table_names() noexcept;

}  // namespace gamedata
