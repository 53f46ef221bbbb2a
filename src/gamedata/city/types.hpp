#pragma once

// Types that the city and research tables fix and that other tables reuse:
// resource codes and costs, building ids, technology tids and categories,
// prerequisites and power keys.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/core/cells.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// The four resources of a city. Not the order of the cost columns.
enum class ResourceCode : std::int32_t { none = 0, food = 1, wood = 2, stone = 3, iron = 4 };

// The twenty building kinds, by building id (`bid`).
enum class BuildingId : std::int32_t {
    farm = 1,
    sawmill = 2,
    quarry = 3,
    mine = 4,
    cottage = 5,
    headquarter = 6,
    academy = 7,
    war_hall = 8,
    barracks = 9,
    tavern = 10,
    villa = 11,
    embassy = 12,
    market = 13,
    blacksmith = 14,
    workshop = 15,
    stable = 16,
    warehouse = 17,
    way_station = 18,
    watchtower = 19,
    wall = 20,
};
template <>
struct CellTraits<BuildingId> : EnumRangeCellTraits<BuildingId, 1, 20> {
    static constexpr std::string_view defined_values = "a building id 1 to 20";
};

// The resource that a building produces: the Farm, Sawmill, Quarry and Mine
// carry their resource's code as building id; every other kind produces none.
constexpr ResourceCode produced_resource(BuildingId bid) noexcept {
    const auto code = static_cast<std::int32_t>(bid);
    return code >= 1 && code <= 4 ? static_cast<ResourceCode>(code) : ResourceCode::none;
}
// The building that produces a resource; none for `ResourceCode::none`.
constexpr std::optional<BuildingId> producer_of(ResourceCode code) noexcept {
    const auto value = static_cast<std::int32_t>(code);
    if (value < 1 || value > 4) return std::nullopt;
    return static_cast<BuildingId>(value);
}

// What an upgrade, a research or a training costs, in the order the cost
// columns are declared: wood, rock, iron, food, gold, then people.
struct ResourceCost {
    std::int32_t wood = 0;
    std::int32_t rock = 0;
    std::int32_t iron = 0;
    std::int32_t food = 0;
    std::int32_t gold = 0;
    std::int32_t people = 0;

    // The amount of one resource; 0 for `ResourceCode::none`.
    [[nodiscard]] constexpr std::int32_t of(ResourceCode code) const noexcept {
        switch (code) {
            case ResourceCode::food:
                return food;
            case ResourceCode::wood:
                return wood;
            case ResourceCode::stone:
                return rock;
            case ResourceCode::iron:
                return iron;
            case ResourceCode::none:
                break;
        }
        return 0;
    }
    friend constexpr bool operator==(const ResourceCost&, const ResourceCost&) = default;
};

// A technology tid: 1001 to 1054 domestic, 2001 to 2051 military. Only the
// tids of `cfg_technic` name a technology.
enum class TechnologyId : std::int32_t {};

constexpr TechnologyId technology_id(std::int32_t tid) noexcept {
    return static_cast<TechnologyId>(tid);
}
constexpr bool is_domestic_tid(TechnologyId tid) noexcept {
    const auto v = static_cast<std::int32_t>(tid);
    return v >= 1001 && v <= 1054;
}
constexpr bool is_military_tid(TechnologyId tid) noexcept {
    const auto v = static_cast<std::int32_t>(tid);
    return v >= 2001 && v <= 2051;
}
template <>
struct CellTraits<TechnologyId> : EnumCellTraits<TechnologyId> {
    static constexpr std::string_view defined_values = "a technology tid 1001 to 1054 or 2001 to 2051";
    static constexpr bool defined(TechnologyId id) noexcept {
        return is_domestic_tid(id) || is_military_tid(id);
    }
};

// A technology's category, the `type` column of `cfg_technic`. Categories 2
// to 5 are a soldier type plus 1. Read from the row, never from the tid.
enum class TechnologyCategory : std::int32_t {
    domestic = 0,
    general_military = 1,
    infantry = 2,
    cavalry = 3,
    ranged = 4,
    siege = 5,
};
template <>
struct CellTraits<TechnologyCategory> : EnumRangeCellTraits<TechnologyCategory, 0, 5> {
    static constexpr std::string_view defined_values = "a technology category 0 to 5";
};

// The soldier type (1 infantry to 4 siege) whose troops a category raises;
// none for the domestic and general military categories and unknown numbers.
constexpr std::optional<std::int32_t> soldier_type(TechnologyCategory category) noexcept {
    const auto v = static_cast<std::int32_t>(category);
    if (v < 2 || v > 5) return std::nullopt;
    return v - 1;
}

// The levels of one building or technology, in rising level order.
template <class Row>
class LevelRange {
public:
    LevelRange() = default;
    explicit LevelRange(RowRange<Row> rows) noexcept : rows_(rows) {}

    [[nodiscard]] auto begin() const noexcept { return rows_.begin(); }
    [[nodiscard]] auto end() const noexcept { return rows_.end(); }
    [[nodiscard]] std::size_t size() const noexcept { return rows_.size(); }
    [[nodiscard]] bool empty() const noexcept { return rows_.empty(); }
    [[nodiscard]] const Row& operator[](std::size_t i) const { return rows_[i]; }
    [[nodiscard]] RowRange<Row> rows() const noexcept { return rows_; }
    // The level of the last row; none when there are no levels.
    [[nodiscard]] std::optional<std::int32_t> top_level() const noexcept {
        if (rows_.empty()) return std::nullopt;
        return rows_.back().level;
    }

private:
    RowRange<Row> rows_;
};

// What a prerequisite asks for.
enum class PrerequisiteKind : std::int32_t { none = -1, building_level = 0, technology_level = 1, goods = 2 };

// One prerequisite, derived at load from the columns `pre_type`, `pre_id` and
// `pre_level` of a condition row. How several prerequisites of one owner
// combine is the client's.
struct Prerequisite {
    PrerequisiteKind kind = PrerequisiteKind::none;
    std::int32_t id = 0;     // a building id, a technology tid or a goods id; 0 names nothing
    std::int32_t level = 0;  // the level asked for, or the number of goods

    // The building whose level is asked for; none for other kinds or id 0.
    [[nodiscard]] constexpr std::optional<BuildingId> building() const noexcept {
        if (kind != PrerequisiteKind::building_level || id == 0) return std::nullopt;
        return static_cast<BuildingId>(id);
    }
    // The technology whose level is asked for; none for other kinds or id 0.
    [[nodiscard]] constexpr std::optional<TechnologyId> technology() const noexcept {
        if (kind != PrerequisiteKind::technology_level || id == 0) return std::nullopt;
        return static_cast<TechnologyId>(id);
    }
    // The goods id asked for; none for other kinds or id 0.
    [[nodiscard]] constexpr std::optional<std::int32_t> goods() const noexcept {
        if (kind != PrerequisiteKind::goods || id == 0) return std::nullopt;
        return id;
    }
    friend constexpr bool operator==(const Prerequisite&, const Prerequisite&) = default;
};

// The prerequisite of three raw cells. An unknown kind is reported against
// `type_column` and gives kind none.
Prerequisite make_prerequisite(std::int32_t type, std::int32_t id, std::int32_t level, const RowCheck& check,
                               std::string_view type_column = "pre_type");

// For the `complete` of a table whose rows hold `pre_type`, `pre_id`,
// `pre_level` and a derived `prerequisite`.
template <class Row>
void complete_prerequisite(Row& row, const RowCheck& check) {
    row.prerequisite = make_prerequisite(row.pre_type, row.pre_id, row.pre_level, check);
}

// What a power value counts. The table may hold kinds besides these two,
// whose ids no lookup reads, so every whole number is a kind.
enum class PowerKind : std::int32_t { building_level = 1, technology_level = 4 };
template <>
struct CellTraits<PowerKind> : EnumCellTraits<PowerKind> {
    static constexpr std::string_view defined_values = "a power kind";
    static constexpr bool defined(PowerKind) noexcept { return true; }
};

// The key of a power value, `<power kind>_<id>_<level>` in decimal, such as
// `1_1_11` or `4_2047_10`. Built whole from its parts and compared whole.
class PowerKey {
public:
    PowerKey(PowerKind kind, std::int32_t id, std::int32_t level) noexcept;
    static PowerKey building(BuildingId bid, std::int32_t level) noexcept {
        return {PowerKind::building_level, static_cast<std::int32_t>(bid), level};
    }
    static PowerKey technology(TechnologyId tid, std::int32_t level) noexcept {
        return {PowerKind::technology_level, static_cast<std::int32_t>(tid), level};
    }

    [[nodiscard]] std::string_view view() const noexcept { return {text_.data(), size_}; }
    friend bool operator==(const PowerKey& a, const PowerKey& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const PowerKey& a, std::string_view b) noexcept { return a.view() == b; }

private:
    std::array<char, 36> text_{};  // three 32-bit numbers and two underscores
    std::size_t size_ = 0;
};

}  // namespace gamedata
