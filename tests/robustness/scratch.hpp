/*
 * Builds a throwaway data set on disk and gives tests the means to damage it and load it again.
 * The constructor copies the shipped files under a fresh root, and the destructor deletes that
 * root. Edits go through paths relative to the root and rewrite the whole file, so the next load
 * reads the damaged bytes from disk. Line edits share one helper that turns a line number into
 * byte offsets.
 */
#pragma once

// A private copy of the shipped data set in a temporary directory, to be
// damaged by a test; the shipped res/ itself is only ever read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/gamedata.hpp"

namespace gamedata::testing {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ScratchData {
public:
    // Copies the configuration tables, the settings and the text tables of
    // `language` (all that a load of it reads), or of every language.
    enum class Languages { one, all };
    explicit ScratchData(Language language = Language::en, Languages languages = Languages::one)
        : language_(language) {
        static std::atomic<int> counter{0};
        // The process id keeps test binaries running at once apart, and the counter keeps objects
        // within one process apart.
        root_ = fs::temp_directory_path() /
                ("gamedata-robustness-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a directory left by a run that never reached its destructor
        // may bear this name.
        fs::remove_all(root_);
        const fs::path shipped = GAMEDATA_RES_DIR;
        fs::create_directories(root_ / "cfg" / "localization");
        for (const auto& entry : fs::directory_iterator(shipped / "cfg")) {
            if (entry.is_regular_file()) fs::copy_file(entry.path(), root_ / "cfg" / entry.path().filename());
        }
        for (const Language l : kLanguages) {
            if (languages == Languages::one && l != language) continue;
            const fs::path lang = fs::path("cfg") / "localization" / std::string(to_string(l));
            fs::copy(shipped / lang, root_ / lang, fs::copy_options::recursive);
        }
    }
    ~ScratchData() {
        std::error_code ec;
        // A test may have taken permissions away from the root; without them its entries could not
        // be removed. The error code keeps both calls from throwing out of the destructor.
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }
    ScratchData(const ScratchData&) = delete;
    ScratchData& operator=(const ScratchData&) = delete;

    [[nodiscard]] const fs::path& root() const noexcept { return root_; }
    [[nodiscard]] Language language() const noexcept { return language_; }
    // A data file by its path under the root, such as "cfg/cfg_goods".
    [[nodiscard]] fs::path path(std::string_view rel) const { return root_ / fs::path(rel); }
    [[nodiscard]] std::string text_path(std::string_view table) const {
        return "cfg/localization/" + std::string(to_string(language_)) + "/" + std::string(table);
    }
    // The name a diagnostic gives the file.
    [[nodiscard]] std::string file_name(std::string_view rel) const { return path(rel).generic_string(); }

    [[nodiscard]] std::string read(std::string_view rel) const { return read_bytes(path(rel)); }
    void write(std::string_view rel, std::string_view bytes) const { write_bytes(path(rel), bytes); }

    // Line `n` (from 1) without its line feed.
    [[nodiscard]] std::string line(std::string_view rel, std::size_t n) const {
        const std::string text = read(rel);
        const auto [first, last] = line_bounds(text, n);
        return text.substr(first, last - first);
    }
    // The line feed stays, so an empty replacement leaves an empty line and the later lines keep
    // their numbers.
    void replace_line(std::string_view rel, std::size_t n, std::string_view replacement) const {
        std::string text = read(rel);
        const auto [first, last] = line_bounds(text, n);
        text.replace(first, last - first, replacement);
        write(rel, text);
    }

    [[nodiscard]] LoadResult load() const { return load(language_); }
    // A language other than the constructor's has its text tables here only if the copy was made
    // with Languages::all.
    [[nodiscard]] LoadResult load(Language language) const {
        return GameData::load({.root = root_, .language = language, .threads = 0});
    }

private:
    static std::pair<std::size_t, std::size_t> line_bounds(const std::string& text, std::size_t n) {
        std::size_t first = 0;
        for (std::size_t i = 1; i < n; ++i) {
            first = text.find('\n', first);
            if (first == std::string::npos) {
                ADD_FAILURE() << "the file has no line " << n;
                return {text.size(), text.size()};
            }
            ++first;
        }
        // Without a closing line feed find returns npos, the largest value, so the minimum ends
        // the line at the end of the text.
        const std::size_t last = std::min(text.find('\n', first), text.size());
        return {first, last};
    }

    Language language_;
    fs::path root_;
};

}  // namespace gamedata::testing
