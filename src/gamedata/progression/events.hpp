#pragma once

// Event rewards: the sign-in calendar and its special dates, the online-time
// rewards per nobility rank, and the share events.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>

#include "gamedata/core/table.hpp"
#include "gamedata/progression/types.hpp"

namespace gamedata {

// The entries of a reward list at a list of positions (from 0), in the order
// of the positions.
class PickedRewards {
public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RewardEntry;
        using difference_type = std::ptrdiff_t;
        using pointer = const RewardEntry*;
        using reference = const RewardEntry&;

        iterator() = default;
        iterator(const RewardEntries* list, const std::int32_t* at) : list_(list), at_(at) {}
        reference operator*() const { return (*list_)[static_cast<std::size_t>(*at_)]; }
        pointer operator->() const { return &**this; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            ++at_;
            return old;
        }
        friend bool operator==(iterator a, iterator b) { return a.at_ == b.at_; }

    private:
        const RewardEntries* list_ = nullptr;
        const std::int32_t* at_ = nullptr;
    };

    PickedRewards(const RewardEntries& list, const NumberList& positions) noexcept
        : list_(&list), positions_(positions) {}

    [[nodiscard]] std::size_t size() const noexcept { return positions_.size(); }
    [[nodiscard]] bool empty() const noexcept { return positions_.empty(); }
    [[nodiscard]] const RewardEntry& operator[](std::size_t i) const noexcept {
        return (*list_)[static_cast<std::size_t>(positions_[i])];
    }
    [[nodiscard]] iterator begin() const noexcept { return {list_, positions_.values().data()}; }
    [[nodiscard]] iterator end() const noexcept { return {list_, positions_.values().data() + size()}; }

private:
    const RewardEntries* list_;
    NumberList positions_;
};

// `cfg_sign_count_reward`: the sign-in calendar, seven days in each of two
// rounds; row number 7 x `round` + `days`.
struct SignInDay {
    std::int32_t round = 0;
    std::int32_t days = 0;
    RewardList rewards;
    std::string_view icon;  // a code held as text: "10", "20"
    std::int32_t effect = 0;
    NumberList spe_data;  // positions in `rewards` of the featured entries

    // The featured entries; the positions are checked against `rewards` at load.
    [[nodiscard]] PickedRewards featured() const noexcept { return {rewards, spe_data}; }
    [[nodiscard]] bool has_effect() const noexcept { return effect != 0; }
};

template <>
struct TableSpec<SignInDay> {
    static constexpr std::string_view name = "cfg_sign_count_reward";
    static constexpr std::array columns{
        col<&SignInDay::round>("round"),     col<&SignInDay::days>("days"),
        col<&SignInDay::rewards>("rewards"), col<&SignInDay::icon>("icon"),
        col<&SignInDay::effect>("effect"),   col<&SignInDay::spe_data>("spe_data"),
    };
    using keys = KeyList<Unique<&SignInDay::round, &SignInDay::days>, Group<&SignInDay::round>>;
    static void complete(SignInDay& row, const RowCheck& check);
};
using SignInDayTable = Table<SignInDay>;

inline const SignInDay* sign_in_day(const SignInDayTable& table, std::int32_t round,
                                    std::int32_t days) noexcept {
    return table.find<&SignInDay::round, &SignInDay::days>(round, days);
}
inline RowRange<SignInDay> sign_in_round(const SignInDayTable& table, std::int32_t round) noexcept {
    return table.group<&SignInDay::round>(round);
}

// `cfg_sign_special_reward`: rewards on special dates. The table is declared
// and holds no rows, while its text table holds titles and greetings of
// holidays under the ids that rows would have.
struct SpecialDateReward {
    std::int32_t id = 0;
    std::string_view date;
    RewardList rewards;
    TextRef title;
    TextRef description;
};

template <>
struct TableSpec<SpecialDateReward> {
    static constexpr std::string_view name = "cfg_sign_special_reward";
    static constexpr std::string_view text_table = "cfg_sign_special_reward_kv";
    static constexpr std::array columns{
        col<&SpecialDateReward::id>("id"),
        col<&SpecialDateReward::date>("date"),
        col<&SpecialDateReward::rewards>("rewards"),
        col<&SpecialDateReward::title>("title"),
        col<&SpecialDateReward::description>("description"),
    };
    using keys = KeyList<Unique<&SpecialDateReward::id>>;
};
using SpecialDateRewardTable = Table<SpecialDateReward>;

// The holiday title and greeting of an id, by the key built from it.
inline std::optional<std::string_view> special_date_title(const SpecialDateRewardTable& table,
                                                          std::int32_t id) noexcept {
    return table.text_by_id("title", id);
}
inline std::optional<std::string_view> special_date_greeting(const SpecialDateRewardTable& table,
                                                             std::int32_t id) noexcept {
    return table.text_by_id("description", id);
}

// `cfg_online_reward`: seven online-time steps for each nobility rank; row
// number 7 x `nobility` + `step`.
struct OnlineReward {
    NobilityRank nobility{};
    std::int32_t step = 0;
    std::int32_t time_cost = 0;  // seconds online
    RewardList rewards;
};

template <>
struct TableSpec<OnlineReward> {
    static constexpr std::string_view name = "cfg_online_reward";
    static constexpr std::array columns{
        col<&OnlineReward::nobility>("nobility"),
        col<&OnlineReward::step>("step"),
        col<&OnlineReward::time_cost>("time_cost"),
        col<&OnlineReward::rewards>("rewards"),
    };
    using keys =
        KeyList<Unique<&OnlineReward::nobility, &OnlineReward::step>, Group<&OnlineReward::nobility>>;
};
using OnlineRewardTable = Table<OnlineReward>;

inline const OnlineReward* online_reward(const OnlineRewardTable& table, NobilityRank rank,
                                         std::int32_t step) noexcept {
    return table.find<&OnlineReward::nobility, &OnlineReward::step>(rank, step);
}
inline RowRange<OnlineReward> online_rewards(const OnlineRewardTable& table, NobilityRank rank) noexcept {
    return table.group<&OnlineReward::nobility>(rank);
}

// `cfg_facebook_share`: one row per share event type, row number `type`.
struct ShareEvent {
    std::int32_t type = 0;
    std::int32_t value = 0;
    RewardList rewards;
    TextRef description;  // the message to share
};

template <>
struct TableSpec<ShareEvent> {
    static constexpr std::string_view name = "cfg_facebook_share";
    static constexpr std::string_view text_table = "cfg_facebook_share_kv";
    static constexpr std::array columns{
        col<&ShareEvent::type>("type"),
        col<&ShareEvent::value>("value"),
        col<&ShareEvent::rewards>("rewards"),
        col<&ShareEvent::description>("description"),
    };
    using keys = KeyList<Unique<&ShareEvent::type>>;
};
using ShareEventTable = Table<ShareEvent>;

// Parsed and indexed in events.cpp.
GAMEDATA_EXTERN_TABLE(SignInDay);
GAMEDATA_EXTERN_TABLE(SpecialDateReward);
GAMEDATA_EXTERN_TABLE(OnlineReward);
GAMEDATA_EXTERN_TABLE(ShareEvent);

}  // namespace gamedata
