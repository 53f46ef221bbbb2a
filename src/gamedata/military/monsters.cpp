/*
 * Reads the number out of a spoil's icon path, which icon_goods then tests against 100000, and
 * supplies the loading code of the monster tables.
 */
#include "gamedata/military/monsters.hpp"

#include <charconv>

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

std::optional<std::int32_t> MonsterDropShow::icon_number() const noexcept {
    constexpr std::string_view prefix = "MainUI/Bag/goods_ui/goodicon/good_icon_";
    constexpr std::string_view suffix = ".jpg";
    if (!image.starts_with(prefix) || !image.ends_with(suffix)) return std::nullopt;
    // The prefix has no dot, so it cannot overlap the suffix and the length never wraps.
    const std::string_view digits = image.substr(prefix.size(), image.size() - prefix.size() - suffix.size());
    // from_chars would accept a minus sign, so "-5" is turned away here.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
    std::int32_t n = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // Rejects "12a", which stops early, and numbers beyond 32 bits.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return n;
}

// The loading code of the tables declared in monsters.hpp.
GAMEDATA_COMPILE_TABLE(Monster);
GAMEDATA_COMPILE_TABLE(MonsterAttributes);
GAMEDATA_COMPILE_TABLE(MonsterDropShow);

}  // namespace gamedata
