#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <vector>

#include "gamedata/core/language.hpp"

namespace gamedata::bench {

// What any loader of these files must at least do: read each file whole into
// memory and touch every byte once (here: count the line feeds).
struct FloorResult {
    std::size_t bytes = 0;
    std::size_t line_feeds = 0;
    std::size_t missing = 0;  // files that could not be read
};
FloorResult read_and_count(std::span<const std::filesystem::path> files);

// The files that a full load of one language reads: the settings, the text
// tables of the language and every configuration table of the registry.
std::vector<std::filesystem::path> data_set_files(const std::filesystem::path& root, Language language);

// The median wall time of `read_and_count(files)` over `runs` runs, in
// nanoseconds; measured once per file list and kept.
double floor_nanoseconds(std::span<const std::filesystem::path> files, int runs = 51);

std::size_t total_bytes(std::span<const std::filesystem::path> files);

}  // namespace gamedata::bench
