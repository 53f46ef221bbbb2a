#pragma once

// Keys chosen against a hash: row ids and text keys that a fixed, unseeded
// hash of the shape the indexes once used sends into a few neighbouring slots
// of an index sized for them. An index that hashed with it would probe a run
// as long as the keys already inserted, for every key, and so take time
// quadratic in their number; an index whose hash the keys cannot foresee
// places them like any others. Beside each crafted table stands an ordinary
// one of the same size and shape.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/core/table_loader.hpp"
#include "gamedata/core/text_table.hpp"

namespace gamedata::bench {

struct CraftedRow {
    std::int32_t id = 0;
    std::int32_t value = 0;
};

}  // namespace gamedata::bench

namespace gamedata {

template <>
struct TableSpec<bench::CraftedRow> {
    using R = bench::CraftedRow;
    static constexpr std::string_view name = "cfg_crafted";
    static constexpr std::array columns{col<&R::id>("id"), col<&R::value>("value")};
    using keys = KeyList<Unique<&R::id>>;
};

}  // namespace gamedata

namespace gamedata::bench {

using CraftedTable = Table<CraftedRow>;

// `count` distinct positive ids that the fixed hash sends into a few
// neighbouring slots of an index of `count` keys; ordinary ids otherwise.
std::vector<std::int32_t> chosen_ids(std::size_t count, bool crafted);
// The same for text keys (letters, digits and `_`, as text keys are written).
std::vector<std::string> chosen_text_keys(std::size_t count, bool crafted);

// Writes (once per process) a table `cfg_crafted` of those ids, or a text
// table `cfg_crafted_kv` of those keys, into a temporary folder removed at exit.
const std::filesystem::path& crafted_id_table(std::size_t count, bool crafted);
const std::filesystem::path& crafted_text_table(std::size_t count, bool crafted);

// Reads and parses the files; aborts on any problem.
std::unique_ptr<CraftedTable> load_crafted_table(const std::filesystem::path& path);

}  // namespace gamedata::bench
