#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/core/hash_index.hpp"
#include "gamedata/core/language.hpp"
#include "gamedata/core/text_table.hpp"

namespace gamedata {

inline constexpr std::string_view kErrorTextTable = "SysErrCodeLocalizationConfig";
inline constexpr std::string_view kUiTextTable = "UILocalizationConfig";
inline constexpr std::string_view kUpdateTextTable = "UILocalizationConfig_update";

// The text tables that every language folder holds besides those of the
// configuration tables (see `text_table_names()`).
inline constexpr std::array<std::string_view, 3> kGeneralTextTables{kErrorTextTable, kUiTextTable,
                                                                    kUpdateTextTable};

// The 16 texts of the update screen, in their fixed order.
inline constexpr std::array<std::string_view, 16> kUpdateTextIds{
    "checkingTip", "detectedNew",        "updateSize",
    "update",      "downloading",        "retry",
    "readyToDown", "updateDateError",    "connectionFailed",
    "contact_us",  "contact_us_content", "goto_market_tip",
    "goto",        "btn_cancel",         "connect_failure_tip",
    "reConnect"};

// The text tables of the language in force.
class Texts {
public:
    explicit Texts(Language language) : language_(language) {}

    // Takes the text tables of the language, once; of two tables of one
    // name the first is kept.
    void adopt(std::vector<std::unique_ptr<TextTable>> tables);

    [[nodiscard]] Language language() const noexcept { return language_; }
    [[nodiscard]] const TextTable* table(std::string_view name) const noexcept;
    [[nodiscard]] std::span<const std::unique_ptr<TextTable>> tables() const noexcept { return tables_; }

    // The text of `key` in text table `table`; none when either is missing.
    [[nodiscard]] std::optional<std::string_view> find(std::string_view table,
                                                       std::string_view key) const noexcept;
    [[nodiscard]] std::optional<std::string_view> ui(std::string_view id) const noexcept {
        return ui_ ? ui_->find(id) : std::nullopt;
    }
    // The message of an error code name such as `BUILDING_ERROR10`.
    [[nodiscard]] std::optional<std::string_view> error_message(std::string_view code) const noexcept {
        return errors_ ? errors_->find(code) : std::nullopt;
    }
    [[nodiscard]] std::optional<std::string_view> update_text(std::string_view id) const noexcept {
        return update_ ? update_->find(id) : std::nullopt;
    }
    // The contact message with phone model, country and game version filled in.
    [[nodiscard]] std::optional<std::string> contact_message(std::string_view phone_model,
                                                             std::string_view country,
                                                             std::string_view game_version) const;

    [[nodiscard]] MemoryUse memory_use() const noexcept;

private:
    [[nodiscard]] auto name_of() const noexcept {
        return [this](std::uint32_t i) { return tables_[i]->name(); };
    }

    Language language_;
    std::vector<std::unique_ptr<TextTable>> tables_;
    detail::StringIndex by_name_;
    const TextTable* ui_ = nullptr;
    const TextTable* errors_ = nullptr;
    const TextTable* update_ = nullptr;
};

// The error code name of a family and number: ("BUILDING", 10) -> "BUILDING_ERROR10".
std::string error_code_name(std::string_view family, std::uint32_t number);

}  // namespace gamedata
