#pragma once

// A synthetic configuration table of any size, shaped like the shipped
// ones: a row id with gaps, an owner with levels (a unique pair), two
// groupings, text columns in both forms, a real, an absent cell, a number
// list, a path and resource costs. Its text table holds one text per row.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "gamedata/core/table_loader.hpp"

namespace gamedata::bench {

struct BenchRow {
    std::int32_t id = 0;
    std::int32_t owner = 0;
    std::int32_t level = 0;
    std::int32_t kind = 0;
    TextRef name;
    TextRef description;
    double rate = 0;
    std::optional<std::int32_t> bonus;
    NumberList costs;
    std::string_view icon;
    std::int32_t wood = 0;
    std::int32_t rock = 0;
    std::int32_t iron = 0;
    std::int32_t food = 0;
    std::int32_t gold = 0;
    std::int32_t time = 0;
};

inline constexpr std::int32_t kLevelsPerOwner = 20;
inline constexpr std::int32_t kKinds = 7;

// The id of the row at position `i` (from 0); ids leave gaps.
inline std::int32_t bench_id(std::size_t i) {
    return 100000 + static_cast<std::int32_t>(i) * 3;
}

}  // namespace gamedata::bench

namespace gamedata {

template <>
struct TableSpec<bench::BenchRow> {
    using R = bench::BenchRow;
    static constexpr std::string_view name = "cfg_bench";
    static constexpr std::string_view text_table = "cfg_bench_kv";
    static constexpr std::array columns{
        col<&R::id>("id"),     col<&R::owner>("owner"), col<&R::level>("level"),
        col<&R::kind>("kind"), col<&R::name>("name"),   col<&R::description>("description"),
        col<&R::rate>("rate"), col<&R::bonus>("bonus"), col<&R::costs>("costs"),
        col<&R::icon>("icon"), col<&R::wood>("wood"),   col<&R::rock>("rock"),
        col<&R::iron>("iron"), col<&R::food>("food"),   col<&R::gold>("gold"),
        col<&R::time>("time"),
    };
    using keys = KeyList<Unique<&R::id>, Unique<&R::owner, &R::level>, Group<&R::owner>, Group<&R::kind>>;
};

}  // namespace gamedata

namespace gamedata::bench {

using BenchTable = Table<BenchRow>;

struct SyntheticFiles {
    std::filesystem::path table;  // cfg_bench
    std::filesystem::path texts;  // cfg_bench_kv
};

// The benchmarks' temporary folder, made on first use and removed at exit.
const std::filesystem::path& temp_dir();

// Writes (once per process and size) the table with `rows` rows and its
// text table into the temporary folder.
const SyntheticFiles& synthetic_files(std::size_t rows);

// Reads and parses the files; aborts on any problem.
std::unique_ptr<BenchTable> load_table(const std::filesystem::path& path);
std::unique_ptr<TextTable> load_texts(const std::filesystem::path& path);

// The same for any text table file a benchmark wrote, under its table name.
std::unique_ptr<TextTable> load_text_table(const std::filesystem::path& path, std::string_view name);

// Ends the run with the first problem that `sink` holds.
[[noreturn]] void fail_load(DiagnosticSink& sink);

}  // namespace gamedata::bench
