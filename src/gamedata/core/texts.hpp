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

// The 35 text tables of every language folder: the three general tables,
// then one per configuration table whose texts it holds.
inline constexpr std::array<std::string_view, 35> kTextTableNames{
    kErrorTextTable,
    kUiTextTable,
    kUpdateTextTable,
    "cfg_armor_kv",
    "cfg_armor_stuff_group_kv",
    "cfg_armor_stuff_kv",
    "cfg_armor_suit_info_kv",
    "cfg_building_kv",
    "cfg_building_level_kv",
    "cfg_daily_kv",
    "cfg_defence_kv",
    "cfg_facebook_share_kv",
    "cfg_gem_kv",
    "cfg_goods_kv",
    "cfg_guide_kv",
    "cfg_help_kv",
    "cfg_horse_stuff_kv",
    "cfg_monster_battle_drop_show_kv",
    "cfg_monster_kv",
    "cfg_nobility_kv",
    "cfg_reward_hero_kv",
    "cfg_sign_special_reward_kv",
    "cfg_soldier_kv",
    "cfg_task_group_kv",
    "cfg_task_kv",
    "cfg_technic_kv",
    "cfg_time_task_kv",
    "cfg_toast_config_kv",
    "cfg_trick_kv",
    "cfg_union_shop_kv",
    "cfg_union_target_kv",
    "cfg_union_technic_kv",
    "cfg_union_technic_stage_kv",
    "cfg_world_resource_kv",
    "cfg_world_treasure_info_kv",
};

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

    // Takes the table; its name must be one of kTextTableNames.
    void add(std::unique_ptr<TextTable> table);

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

    [[nodiscard]] std::size_t memory_bytes() const noexcept;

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
