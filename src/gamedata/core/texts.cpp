/*
 * Holds the text tables of one language and answers lookups by table name, then by key. `adopt`
 * fills the list and its name index in step, so an index row is a position in `tables_`; the three
 * shortcut pointers stay null, and their lookups yield none, until it has run.
 */
#include "gamedata/core/texts.hpp"

namespace gamedata {

void Texts::adopt(std::vector<std::unique_ptr<TextTable>> tables) {
    by_name_.reserve(tables.size());
    for (auto& table : tables) {
        const auto index = static_cast<std::uint32_t>(tables_.size());
        // The row is claimed before the push below, so nothing may be appended in between. A
        // repeated name yields the earlier row, and the skipped table dies with `tables`.
        if (by_name_.insert(table->name(), index, name_of()) != detail::kNoRow) continue;
        // These pointers outlive the move below and growth of `tables_`, since only the owning
        // pointers move.
        if (table->name() == kUiTextTable) ui_ = table.get();
        if (table->name() == kErrorTextTable) errors_ = table.get();
        if (table->name() == kUpdateTextTable) update_ = table.get();
        tables_.push_back(std::move(table));
    }
}

const TextTable* Texts::table(std::string_view name) const noexcept {
    const std::uint32_t i = by_name_.find(name, name_of());
    return i == detail::kNoRow ? nullptr : tables_[i].get();
}

std::optional<std::string_view> Texts::find(std::string_view table_name,
                                            std::string_view key) const noexcept {
    const TextTable* t = table(table_name);
    return t ? t->find(key) : std::nullopt;
}

std::optional<std::string> Texts::contact_message(std::string_view phone_model, std::string_view country,
                                                  std::string_view game_version) const {
    const auto form = update_text("contact_us_content");
    if (!form) return std::nullopt;
    return fill_placeholders(*form, {phone_model, country, game_version});
}

MemoryUse Texts::memory_use() const noexcept {
    MemoryUse use;
    use.indexes = by_name_.bytes();
    // `sizeof` does not evaluate `tables_[0]`, so an empty list is fine.
    use.other = sizeof(*this) + tables_.capacity() * sizeof(tables_[0]);
    for (const auto& t : tables_) use += t->memory_use();
    return use;
}

std::string error_code_name(std::string_view family, std::uint32_t number) {
    std::string name(family);
    name += "_ERROR";
    name += std::to_string(number);
    return name;
}

}  // namespace gamedata
