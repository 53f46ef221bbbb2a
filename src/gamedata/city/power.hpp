#pragma once

// Power values of building and technology levels.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "gamedata/city/types.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// `cfg_power_kv`, a configuration table despite its name: the power a level
// gives and the power reaching it adds, found by the power key.
struct PowerValue {
    PowerKind tid{};       // the power kind, not a technology
    std::int32_t bid = 0;  // the id within the kind: a building id or a technology tid
    std::int32_t level = 0;
    std::string_view key;  // `<tid>_<bid>_<level>`
    double value = 0;      // the power at this level: the running sum of `add_value`
    double add_value = 0;  // the power reaching this level adds
};

template <>
struct TableSpec<PowerValue> {
    static constexpr std::string_view name = "cfg_power_kv";
    static constexpr std::array columns{
        col<&PowerValue::tid>("tid"),     col<&PowerValue::bid>("bid"),
        col<&PowerValue::level>("level"), col<&PowerValue::key>("key"),
        col<&PowerValue::value>("value"), col<&PowerValue::add_value>("add_value"),
    };
    using keys = KeyList<Unique<&PowerValue::key>, Group<&PowerValue::tid, &PowerValue::bid>>;
    // The key is the other three cells joined, so it is unique exactly when they are.
    static void complete(PowerValue& row, const RowCheck& check);
    // The levels of each building or technology rise by one from 1, and the
    // value of each is the value of the level before plus what it adds.
    static void check_table(const auto& table, const TableCheck& check) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const PowerValue& first = table.rows()[i];
            const auto levels =
                table.template group<&PowerValue::tid, &PowerValue::bid>(first.tid, first.bid);
            if (levels.indices().front() != i) continue;
            check_levels(levels, check);
        }
    }
    static void check_levels(const RowRange<PowerValue>& levels, const TableCheck& check);
};
using PowerTable = Table<PowerValue>;

inline const PowerValue* find_power(const PowerTable& table, const PowerKey& key) noexcept {
    return table.find(key.view());
}
// The power that reaching the level of `key` adds.
inline std::optional<double> power_gained(const PowerTable& table, const PowerKey& key) noexcept {
    const PowerValue* row = find_power(table, key);
    return row ? std::optional<double>(row->add_value) : std::nullopt;
}
// The power of a building or technology at the level of `key`.
inline std::optional<double> power_at(const PowerTable& table, const PowerKey& key) noexcept {
    const PowerValue* row = find_power(table, key);
    return row ? std::optional<double>(row->value) : std::nullopt;
}
// The power rows of one building or technology, from level 1 upward.
inline RowRange<PowerValue> power_levels(const PowerTable& table, PowerKind kind, std::int32_t id) noexcept {
    return table.group<&PowerValue::tid, &PowerValue::bid>(kind, id);
}

// Parsed and indexed in power.cpp.
GAMEDATA_EXTERN_TABLE(PowerValue);

}  // namespace gamedata
