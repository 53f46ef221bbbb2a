/*
 * Collects what is known about one level of one building into a single struct. The level row is
 * looked up first and alone decides whether there is a result; the other lookups use the same
 * building and level, and each may come back empty. The result points at rows of the loaded
 * tables, so the data set must outlive it.
 */
#include "gamedata/views/building_upgrade.hpp"

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"

namespace gamedata {
namespace {

template <class Row>
BuildingLimitsRow limits_row(const Table<Row>& table, std::int32_t level) {
    // A failed lookup becomes the empty alternative here. Returned as it is, the null would be
    // stored as a row pointer, and callers that test only which alternative is held would
    // dereference it.
    if (const Row* row = table.find(level)) return row;
    return std::monostate{};
}

BuildingLimitsRow building_limits(const GameData& data, BuildingId bid, std::int32_t level) {
    switch (bid) {
        case BuildingId::barracks:
            return limits_row(data.table<BarrackLimit>(), level);
        case BuildingId::war_hall:
            return limits_row(data.table<GroundLimit>(), level);
        case BuildingId::watchtower:
            return limits_row(data.table<BalefireLimit>(), level);
        case BuildingId::market:
            return limits_row(data.table<MarketLimit>(), level);
        case BuildingId::wall:
            return limits_row(data.table<WallLimit>(), level);
        default:
            return std::monostate{};
    }
}

}  // namespace

std::optional<BuildingUpgrade> building_upgrade(const GameData& data, BuildingId bid, std::int32_t level) {
    const auto& levels = data.table<BuildingLevel>();
    const BuildingLevel* row = levels.find<&BuildingLevel::bid, &BuildingLevel::level>(bid, level);
    // Leaving here keeps `level` non-null and makes reading `row->description` below valid.
    if (row == nullptr) return std::nullopt;

    const auto& kinds = data.table<Building>();
    const auto& powers = data.table<PowerValue>();
    BuildingUpgrade up{
        .building = kinds.find(static_cast<std::int32_t>(bid)),
        .level = row,
        .prerequisites = building_prerequisites(data.table<BuildingCondition>(), bid, level),
        .function = data.table<BuildingLevelFunction>()
                        .find<&BuildingLevelFunction::bid, &BuildingLevelFunction::level>(bid, level),
        .limits = building_limits(data, bid, level),
        .power_key = PowerKey::building(bid, level),
        .power = nullptr,
        .name = std::nullopt,
        .summary = std::nullopt,
        .description = std::nullopt,
        .label = levels.text(row->description),
    };
    // The lookup reuses the key stored above, so key and power row cannot disagree.
    up.power = find_power(powers, up.power_key);
    if (up.building != nullptr) {
        up.name = kinds.text(up.building->name);
        up.summary = kinds.text(up.building->summary);
        up.description = kinds.text(up.building->description);
    }
    return up;
}

}  // namespace gamedata
