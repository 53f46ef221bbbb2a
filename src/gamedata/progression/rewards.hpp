#pragma once

// Rewards and costs: the reward entry of three whole numbers and the three
// forms that hold entries. A reward list ("0,200079,2;0,200099,2") and a
// counted cost list ("4,8,0,50000,5,0,20000,0,400170,10,0,400171,5,") are
// string cells parsed once at load; a reward row is one entry spread over
// the `type`, `type_id` and `count` columns of a row.
//
// The parsers are free functions over a plain string as well, so that they
// can be driven without a table around them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/core/arena.hpp"
#include "gamedata/core/cells.hpp"
#include "gamedata/core/table.hpp"
#include "gamedata/heroes/types.hpp"

namespace gamedata {

// What an entry gives or asks. Types 1 to 8 are amounts of a stock that is
// no item; what each stock is belongs to the client.
enum class RewardType : std::int32_t {
    goods = 0,
    amount_1 = 1,
    amount_2 = 2,
    amount_3 = 3,
    amount_4 = 4,
    amount_5 = 5,
    amount_6 = 6,
    amount_7 = 7,
    amount_8 = 8,
    equipment = 11,
};

// Whether a number is one of the reward types in use: 0 to 8 and 11.
constexpr bool is_reward_type(std::int32_t value) noexcept {
    return (value >= 0 && value <= 8) || value == 11;
}
template <>
struct CellTraits<RewardType> : EnumCellTraits<RewardType> {
    static constexpr std::string_view defined_values = "a reward type 0 to 8 or 11";
    static constexpr bool defined(RewardType id) noexcept {
        return is_reward_type(static_cast<std::int32_t>(id));
    }
};
constexpr bool is_amount_type(RewardType type) noexcept {
    const auto v = static_cast<std::int32_t>(type);
    return v >= 1 && v <= 8;
}

// Which ids an entry's id is: the reward type alone decides, since the same
// number can be a goods id and an armor id.
enum class RewardIdSpace : std::uint8_t { none, goods, armor };

constexpr RewardIdSpace id_space(RewardType type) noexcept {
    switch (type) {
        case RewardType::goods:
            return RewardIdSpace::goods;
        case RewardType::equipment:
            return RewardIdSpace::armor;
        default:
            return RewardIdSpace::none;
    }
}

// One reward or cost: its type, the id it names (0 for the amount types)
// and how many.
struct RewardEntry {
    RewardType type{};
    std::int32_t id = 0;
    std::int32_t count = 0;

    [[nodiscard]] constexpr RewardIdSpace id_space() const noexcept { return gamedata::id_space(type); }
    [[nodiscard]] constexpr bool is_amount() const noexcept { return is_amount_type(type); }
    // The goods id of a goods entry; none for other types.
    [[nodiscard]] constexpr std::optional<std::int32_t> goods() const noexcept {
        if (type != RewardType::goods) return std::nullopt;
        return id;
    }
    // The equipment piece of an equipment entry; none for other types.
    [[nodiscard]] constexpr std::optional<ArmorId> armor() const noexcept {
        if (type != RewardType::equipment) return std::nullopt;
        return static_cast<ArmorId>(id);
    }
    friend constexpr bool operator==(const RewardEntry&, const RewardEntry&) = default;
};

// Shorthands, for callers and tests.
constexpr RewardEntry goods_reward(std::int32_t gid, std::int32_t count) noexcept {
    return {RewardType::goods, gid, count};
}
constexpr RewardEntry amount_reward(RewardType type, std::int32_t count) noexcept {
    return {type, 0, count};
}
constexpr RewardEntry equipment_reward(ArmorId piece, std::int32_t count = 1) noexcept {
    return {RewardType::equipment, to_int(piece), count};
}

// Which part of an entry breaks the rules of the form.
enum class RewardField : std::uint8_t { type, id, count };

struct RewardProblem {
    RewardField field;
    std::string expected;  // what the field should hold, and what it holds
};

// The form's rules for one entry: a reward type in use, a goods id (from 1)
// on goods, an armor id on equipment, id 0 on the amount types, a count of at
// least 1. Whether the id names an existing row is for the tables to say.
std::optional<RewardProblem> check_reward_entry(const RewardEntry& entry);

// The entries of a parsed cell in the order written, beside the cell's
// string as stored.
class RewardEntries {
public:
    RewardEntries() = default;
    RewardEntries(std::string_view source, std::span<const RewardEntry> entries) noexcept
        : source_(source), entries_(entries) {}

    [[nodiscard]] std::span<const RewardEntry> entries() const noexcept { return entries_; }
    [[nodiscard]] std::string_view source() const noexcept { return source_; }
    [[nodiscard]] std::size_t size() const noexcept { return entries_.size(); }
    [[nodiscard]] bool empty() const noexcept { return entries_.empty(); }
    [[nodiscard]] const RewardEntry& operator[](std::size_t i) const noexcept { return entries_[i]; }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }

private:
    std::string_view source_;
    std::span<const RewardEntry> entries_;
};

// Reward entries joined by ';', the numbers of an entry by ','; 1 to 10
// entries.
class RewardList : public RewardEntries {
public:
    using RewardEntries::RewardEntries;
};

// A count N, then N entries, all joined by ','; one trailing ',' adds
// nothing; "0" is the empty list.
class CountedCostList : public RewardEntries {
public:
    using RewardEntries::RewardEntries;
};

inline constexpr std::size_t kMaxRewardListEntries = 10;

// Parse `text` into entries kept in `arena`. On failure they return false
// and set `expected` to what the text should have been and what it holds.
bool parse_reward_list(std::string_view text, Arena& arena, RewardList& out, std::string& expected);
bool parse_counted_cost_list(std::string_view text, Arena& arena, CountedCostList& out,
                             std::string& expected);

template <>
struct CellTraits<RewardList> {
    static constexpr CellKind kind = CellKind::string;
    static bool parse(const RawCell& cell, RewardList& out, const CellContext& ctx);
    static CellValue view(const RewardList& v) { return {CellValue::Kind::string, 0, 0.0, v.source()}; }
};

template <>
struct CellTraits<CountedCostList> {
    static constexpr CellKind kind = CellKind::string;
    static bool parse(const RawCell& cell, CountedCostList& out, const CellContext& ctx);
    static CellValue view(const CountedCostList& v) { return {CellValue::Kind::string, 0, 0.0, v.source()}; }
};

// The entry of a reward row, from its three columns. A problem is reported
// against the column that holds it.
RewardEntry make_reward_entry(RewardType type, std::int32_t type_id, std::int32_t count,
                              const RowCheck& check);

// For the `complete` of a reward-row table, whose rows hold `type`,
// `type_id`, `count` and the derived `reward`.
template <class Row>
void complete_reward_row(Row& row, const RowCheck& check) {
    row.reward = make_reward_entry(row.type, row.type_id, row.count, check);
}

}  // namespace gamedata
