/*
 * Turns arrow words and condition texts into typed values, giving none for text that does not fit,
 * and checks the list lengths of a guide step. The length checks only report through the row check
 * and leave the row as it was. The loading code of the four guidance tables is placed here as
 * well.
 */
#include "gamedata/progression/guidance.hpp"

#include <string>

#include "gamedata/core/table_loader.hpp"
#include "gamedata/progression/numbers.hpp"

namespace gamedata {
namespace {

// A number list that must be empty or hold `size` numbers; `optional` false
// where it must hold them.
void check_length(const NumberList& list, std::string_view column, std::size_t size, bool optional,
                  const RowCheck& check) {
    if (list.size() == size || (optional && list.empty())) return;
    const std::string wanted =
        std::to_string(size) + " whole numbers" + (optional ? " or the empty list" : "");
    check.expected(column, wanted + ", found " + std::to_string(list.size()));
}

}  // namespace

std::optional<ArrowDirection> arrow_direction(std::string_view word) noexcept {
    if (word == "left") return ArrowDirection::left;
    if (word == "up") return ArrowDirection::up;
    if (word == "down") return ArrowDirection::down;
    return std::nullopt;
}

// Each list is checked on its own, so one row can report several wrong lengths. Only
// `talk_pos_offset` must be filled.
void TableSpec<GuideStep>::complete(GuideStep& row, const RowCheck& check) {
    check_length(row.click_rect, "click_rect", 4, true, check);
    check_length(row.arrow_pos_offset, "arrow_pos_offset", 2, true, check);
    check_length(row.talk_pos_offset, "talk_pos_offset", 2, false, check);
    check_length(row.click_image_offset, "click_image_offset", 2, true, check);
    check_length(row.check_finish, "check_finish", 3, true, check);
}

std::optional<ConditionCode> parse_condition_code(std::string_view text) noexcept {
    // Splits at the first '=', so "6=2" gives subject 6 and value 2. A later '=' stays in the
    // second part.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    ConditionCode code;
    if (!progression_detail::read_whole(text.substr(0, eq), code.subject) ||
        !progression_detail::read_whole(text.substr(eq + 1), code.value)) {
        return std::nullopt;
    }
    return code;
}

// The loading code of the tables declared in guidance.hpp.
GAMEDATA_COMPILE_TABLE(GuideStep);
GAMEDATA_COMPILE_TABLE(HelpEntry);
GAMEDATA_COMPILE_TABLE(AdvisorTip);
GAMEDATA_COMPILE_TABLE(AnimatedFace);

}  // namespace gamedata
