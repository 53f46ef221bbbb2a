#pragma once

// Guidance: the new-player guide, help entries, advisor tips and animated
// faces.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// ---------------------------------------------------------------------------
// New-player guide

enum class ArrowDirection : std::uint8_t { left, up, down };

// "left", "up" or "down"; none for anything else, the empty string included.
std::optional<ArrowDirection> arrow_direction(std::string_view word) noexcept;

// `cfg_guide`: the steps of the guide in chain order. A talk step shows a
// line of the advisor; a click step points an arrow at a spot to tap.
struct GuideStep {
    std::int32_t id = 0;
    std::int32_t next_id = 0;            // a step id; one that names no step ends the guide
    std::optional<std::int32_t> record;  // the checkpoint saved when the step completes
    JumpTarget jump_type;
    NumberList click_rect;  // four numbers, or empty
    std::string_view arrow_dir;
    NumberList arrow_pos_offset;  // x, y, or empty
    TextRef talk;
    NumberList talk_pos_offset;  // x, y
    std::optional<std::int32_t> talk_next_action;
    std::string_view click_image;
    NumberList click_image_offset;  // x, y, or empty
    std::int32_t just_tip = 0;
    NumberList check_finish;  // three numbers, or empty
    std::int32_t alpha = 0;

    [[nodiscard]] bool is_talk_step() const noexcept { return talk.has_key; }
    [[nodiscard]] std::optional<ArrowDirection> arrow() const noexcept { return arrow_direction(arrow_dir); }
};

template <>
struct TableSpec<GuideStep> {
    static constexpr std::string_view name = "cfg_guide";
    static constexpr std::string_view text_table = "cfg_guide_kv";
    static constexpr std::array columns{
        col<&GuideStep::id>("id"),
        col<&GuideStep::next_id>("next_id"),
        col<&GuideStep::record>("record"),
        col<&GuideStep::jump_type>("jump_type"),
        col<&GuideStep::click_rect>("click_rect"),
        col<&GuideStep::arrow_dir>("arrow_dir"),
        col<&GuideStep::arrow_pos_offset>("arrow_pos_offset"),
        col<&GuideStep::talk>("talk"),
        col<&GuideStep::talk_pos_offset>("talk_pos_offset"),
        col<&GuideStep::talk_next_action>("talk_next_action"),
        col<&GuideStep::click_image>("click_image"),
        col<&GuideStep::click_image_offset>("click_image_offset"),
        col<&GuideStep::just_tip>("just_tip"),
        col<&GuideStep::check_finish>("check_finish"),
        col<&GuideStep::alpha>("alpha"),
    };
    using keys = KeyList<Unique<&GuideStep::id>>;
    // Checks the lengths of the number lists.
    static void complete(GuideStep& row, const RowCheck& check);
};
using GuideTable = Table<GuideStep>;

// The step that follows `step`; null where its `next_id` names no step.
inline const GuideStep* next_step(const GuideTable& table, const GuideStep& step) noexcept {
    return table.find(step.next_id);
}
// Where the guide starts: the first row.
inline const GuideStep* first_step(const GuideTable& table) noexcept {
    return table.row(1);
}

// ---------------------------------------------------------------------------
// Help entries

// `cfg_help`: the help entries, grouped by topic (`group`).
struct HelpEntry {
    std::int32_t id = 0;
    std::string_view icon;  // an image path of the client
    std::int32_t group = 0;
    TextRef title;
    TextRef desc;
    JumpTarget jump;
};

template <>
struct TableSpec<HelpEntry> {
    static constexpr std::string_view name = "cfg_help";
    static constexpr std::string_view text_table = "cfg_help_kv";
    static constexpr std::array columns{
        col<&HelpEntry::id>("id"),       col<&HelpEntry::icon>("icon"), col<&HelpEntry::group>("group"),
        col<&HelpEntry::title>("title"), col<&HelpEntry::desc>("desc"), col<&HelpEntry::jump>("jump"),
    };
    using keys = KeyList<Unique<&HelpEntry::id>, Group<&HelpEntry::group>>;
};
using HelpTable = Table<HelpEntry>;

inline RowRange<HelpEntry> help_topic(const HelpTable& table, std::int32_t group) noexcept {
    return table.group<&HelpEntry::group>(group);
}

// ---------------------------------------------------------------------------
// Advisor tips

// `cfg_toast_config`: the advisor's tips. A tip with a condition has priority
// 1 and a rate; the others have neither.
struct AdvisorTip {
    std::int32_t id = 0;
    std::int32_t group = 0;
    std::int32_t priority = 0;
    TextRef conditions;  // data for the client, not shown to the player
    TextRef talk;
    std::optional<double> rate;

    [[nodiscard]] bool has_condition() const noexcept { return conditions.has_key; }
};

template <>
struct TableSpec<AdvisorTip> {
    static constexpr std::string_view name = "cfg_toast_config";
    static constexpr std::string_view text_table = "cfg_toast_config_kv";
    static constexpr std::array columns{
        col<&AdvisorTip::id>("id"),
        col<&AdvisorTip::group>("group"),
        col<&AdvisorTip::priority>("priority"),
        col<&AdvisorTip::conditions>("conditions"),
        col<&AdvisorTip::talk>("talk"),
        col<&AdvisorTip::rate>("rate"),
    };
    using keys = KeyList<Unique<&AdvisorTip::id>, Group<&AdvisorTip::group>>;
};
using AdvisorTipTable = Table<AdvisorTip>;

inline RowRange<AdvisorTip> tips_of_group(const AdvisorTipTable& table, std::int32_t group) noexcept {
    return table.group<&AdvisorTip::group>(group);
}

// A condition code: two whole numbers joined by '=' without blanks, what the
// client tests and the value it must hold ("6=2").
struct ConditionCode {
    std::int32_t subject = 0;
    std::int32_t value = 0;
    friend constexpr bool operator==(const ConditionCode&, const ConditionCode&) = default;
};

// The code a condition text holds; none for a text that is no code, such as
// a note in words.
std::optional<ConditionCode> parse_condition_code(std::string_view text) noexcept;

// ---------------------------------------------------------------------------
// Animated faces

// `cfg_spine_face`: the three animated faces, ids from 0, with the condition
// that unlocks each.
struct AnimatedFace {
    std::int32_t id = 0;
    std::int32_t face = 0;
    std::int32_t unlock_type = 0;
    std::int32_t unlock_need = 0;
};

template <>
struct TableSpec<AnimatedFace> {
    static constexpr std::string_view name = "cfg_spine_face";
    static constexpr std::array columns{
        col<&AnimatedFace::id>("id"),
        col<&AnimatedFace::face>("face"),
        col<&AnimatedFace::unlock_type>("unlock_type"),
        col<&AnimatedFace::unlock_need>("unlock_need"),
    };
    using keys = KeyList<Unique<&AnimatedFace::id>, Unique<&AnimatedFace::face>>;
};
using AnimatedFaceTable = Table<AnimatedFace>;

inline const AnimatedFace* find_face(const AnimatedFaceTable& table, std::int32_t face) noexcept {
    return table.find<&AnimatedFace::face>(face);
}

// Parsed and indexed in guidance.cpp.
GAMEDATA_EXTERN_TABLE(GuideStep);
GAMEDATA_EXTERN_TABLE(HelpEntry);
GAMEDATA_EXTERN_TABLE(AdvisorTip);
GAMEDATA_EXTERN_TABLE(AnimatedFace);

}  // namespace gamedata
