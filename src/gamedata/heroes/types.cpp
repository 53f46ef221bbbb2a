/*
 * Turns the text of an attribute list cell into checked pairs of id and amount, and gives hero
 * attributes their names.
 */
#include "gamedata/heroes/types.hpp"

namespace gamedata {

bool CellTraits<AttributeList>::parse(const RawCell& cell, AttributeList& out, const CellContext& ctx) {
    std::span<const std::int32_t> values;
    const bool list = parse_number_list(cell.text, values, ctx.arena);
    // "1,2,4,4" has four values and passes as two pairs; "1,2,4" fails on its odd count.
    bool pairs = list && !values.empty() && values.size() % 2 == 0 && values.size() <= 8;
    // Only even positions hold ids, so amounts go unchecked; the first unknown id, such as 8, ends
    // the loop.
    for (std::size_t i = 0; pairs && i < values.size(); i += 2) pairs = attribute_id(values[i]).has_value();
    if (!pairs) {
        ctx.expected(cell,
                     "an attribute list: one to four pairs of attribute id (1 to 7, 9 or 10) and amount, "
                     "separated by ',' without blanks");
        return false;
    }
    // Reached only on success, so a rejected cell leaves `out` untouched.
    out = AttributeList(NumberList(cell.text, values));
    return true;
}

std::string_view to_string(HeroAttribute attribute) noexcept {
    switch (attribute) {
        case HeroAttribute::affairs:
            return "affairs";
        case HeroAttribute::bravery:
            return "bravery";
        case HeroAttribute::wisdom:
            return "wisdom";
        case HeroAttribute::command:
            return "command";
    }
    // Reached only by a value cast from outside the four enumerators.
    return "unknown";
}

}  // namespace gamedata
