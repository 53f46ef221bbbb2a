#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/hash_index.hpp"
#include "gamedata/core/memory.hpp"

namespace gamedata {

struct TextEntry {
    std::string_view key;
    std::string_view text;  // as stored, escapes decoded
};

// One text table of one language: a flat map from text key to text.
class TextTable {
    // The index keeps no keys; it asks the entries for them.
    struct KeyOf {
        const TextTable* table;
        std::string_view operator()(std::uint32_t i) const noexcept { return table->entries_[i].key; }
    };
    [[nodiscard]] KeyOf key_of() const noexcept { return {this}; }

public:
    // Parses a text-table file:
    //   <name> = {
    //   <key> = "<text>",
    //   }
    // Inside the quotes `\n` is a line feed and `\` with one to three decimal
    // digits is one byte (at most 255). Returns null after reporting problems.
    static std::unique_ptr<TextTable> parse(FileBuffer buffer, std::string_view name, DiagnosticSink& sink);

    [[nodiscard]] std::string_view name() const noexcept { return name_; }
    // The text of `key`, byte for byte as stored; none when the table lacks it.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view key) const noexcept {
        const std::uint32_t i = index_.find(key, key_of());
        if (i == detail::kNoRow) return std::nullopt;
        return entries_[i].text;
    }
    // Entries in file order.
    [[nodiscard]] std::span<const TextEntry> entries() const noexcept { return entries_; }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] MemoryUse memory_use() const noexcept;
    [[nodiscard]] std::size_t memory_bytes() const noexcept { return memory_use().total(); }

private:
    std::string name_;
    FileBuffer buffer_;
    std::vector<TextEntry> entries_;
    detail::StringIndex index_;
};

// Replaces each `{1}`, `{2}`, `{3}` by the first, second and third value, in
// one pass: a value that itself holds a placeholder is not filled again, and
// a placeholder without a value stays as written.
std::string fill_placeholders(std::string_view text, std::span<const std::string_view> values);
inline std::string fill_placeholders(std::string_view text, std::initializer_list<std::string_view> values) {
    return fill_placeholders(text, std::span<const std::string_view>(values.begin(), values.size()));
}

// The form for showing: each line-break mark `|n` becomes a line feed.
// Stored line feeds stay; nothing else is interpreted.
std::string shown_form(std::string_view text);

}  // namespace gamedata
