/*
 * Reads reward lists and counted cost lists into RewardEntry arrays held in the arena, and holds
 * entries from cells and from row columns to the same rules in check_reward_entry. A cell goes
 * from CellTraits::parse to its list parser, which cuts out one entry at a time, reads its numbers
 * and checks them. The first failure stops the parse, and its message travels up through
 * `expected` to be reported on the cell. A reward row skips the text steps and reports on a column
 * instead.
 */
#include "gamedata/progression/rewards.hpp"

#include <algorithm>
#include <charconv>

#include "gamedata/progression/numbers.hpp"

namespace gamedata {
namespace {

using progression_detail::quoted;
using progression_detail::read_whole;

// The index counts from 0 and the message from 1, so index 0 reads "entry 1 of the reward list".
std::string entry_place(std::size_t index, std::string_view form) {
    return "entry " + std::to_string(index + 1) + " of the " + std::string(form);
}

// Reads "type,id,count" into `entry`.
bool read_entry_text(std::string_view text, RewardEntry& entry) {
    std::int32_t numbers[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        // The first two numbers must end at a comma, while the third takes all that is left. A
        // fourth number is thus refused: "0,5,2,9" leaves "2,9" for the last read_whole, which
        // accepts digits only.
        const std::size_t comma = i < 2 ? text.find(',') : std::string_view::npos;
        if (i < 2 && comma == std::string_view::npos) return false;
        if (!read_whole(text.substr(0, comma), numbers[i])) return false;
        text = i < 2 ? text.substr(comma + 1) : std::string_view();
    }
    // The cast accepts any number, so the type may be undefined until check_reward_entry has seen
    // it.
    entry = {static_cast<RewardType>(numbers[0]), numbers[1], numbers[2]};
    return true;
}

bool checked(const RewardEntry& entry, std::size_t index, std::string_view form, std::string& expected) {
    if (const auto problem = check_reward_entry(entry)) {
        expected = entry_place(index, form) + " with " + problem->expected;
        return false;
    }
    return true;
}

}  // namespace

// The order is type, id, count, and only the first problem is returned. The id rules depend on the
// type, so it has to be known good first: type 9 with count 0 is reported as a type problem.
std::optional<RewardProblem> check_reward_entry(const RewardEntry& entry) {
    const auto type = static_cast<std::int32_t>(entry.type);
    if (!is_reward_type(type)) {
        return RewardProblem{RewardField::type, "a reward type 0 to 8 or 11, found " + std::to_string(type)};
    }
    if (entry.is_amount() && entry.id != 0) {
        return RewardProblem{RewardField::id, "id 0 for the amount type " + std::to_string(type) +
                                                  ", found " + std::to_string(entry.id)};
    }
    if (entry.type == RewardType::goods && entry.id < 1) {
        return RewardProblem{RewardField::id,
                             "a goods id for the reward type 0, found " + std::to_string(entry.id)};
    }
    if (entry.type == RewardType::equipment && !is_armor_id(entry.id)) {
        return RewardProblem{RewardField::id,
                             "an armor id for the reward type 11, found " + std::to_string(entry.id)};
    }
    if (entry.count < 1) {
        return RewardProblem{RewardField::count,
                             "a count of at least 1, found " + std::to_string(entry.count)};
    }
    return std::nullopt;
}

bool parse_reward_list(std::string_view text, Arena& arena, RewardList& out, std::string& expected) {
    if (text.empty()) {
        expected = "a reward list of 1 to 10 entries type,id,count joined by ';', found the empty string";
        return false;
    }
    // A trailing ';' counts as one more, empty entry: "0,5,2;" gives 2, and the second entry then
    // fails to read. Empty text would count as 1, which is why it is turned away earlier.
    const auto count = static_cast<std::size_t>(std::count(text.begin(), text.end(), ';')) + 1;
    if (count > kMaxRewardListEntries) {
        expected = "a reward list of 1 to 10 entries, found " + std::to_string(count);
        return false;
    }
    RewardEntry* entries = arena.allocate<RewardEntry>(count);
    std::string_view rest = text;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view item = rest.substr(0, semicolon);
        if (!read_entry_text(item, entries[i])) {
            expected = entry_place(i, "reward list") + " as three whole numbers type,id,count, found " +
                       quoted(item);
            return false;
        }
        if (!checked(entries[i], i, "reward list", expected)) return false;
        rest = semicolon == std::string_view::npos ? std::string_view() : rest.substr(semicolon + 1);
    }
    // `out` is set only once all entries have passed. It holds views of `text` and of the arena's
    // array, so both must outlive it.
    out = RewardList(text, {entries, count});
    return true;
}

bool parse_counted_cost_list(std::string_view text, Arena& arena, CountedCostList& out,
                             std::string& expected) {
    std::string_view body = text;
    if (body.ends_with(',')) body.remove_suffix(1);  // one trailing ',' adds nothing
    const std::size_t comma = body.find(',');
    const std::string_view head = body.substr(0, comma);
    std::int32_t n = 0;
    // A negative count must stop here, before the casts to an unsigned size below.
    if (!read_whole(head, n) || n < 0) {
        expected = "a counted cost list beginning with its number of entries (\"0\" for none), found " +
                   quoted(text);
        return false;
    }
    std::string_view rest = comma == std::string_view::npos ? std::string_view() : body.substr(comma + 1);
    // Without a comma there are no numbers, though counting commas plus one would give 1. That
    // keeps "0" and "0," valid, while "0,," still has one empty number and fails.
    const std::size_t numbers = comma == std::string_view::npos
                                    ? 0
                                    : static_cast<std::size_t>(std::count(rest.begin(), rest.end(), ',')) + 1;
    const auto wanted = 3 * static_cast<std::size_t>(n);
    // The stated count must match the numbers present before it sizes the allocation. For
    // "2,8,0,50000,5,0,20000" five commas follow the head's, giving 6 numbers for 3 x 2.
    if (numbers != wanted) {
        expected = "a counted cost list of 3 x " + std::to_string(n) + " = " + std::to_string(wanted) +
                   " numbers after its count " + std::to_string(n) + ", found " + std::to_string(numbers);
        return false;
    }
    const auto count = static_cast<std::size_t>(n);
    RewardEntry* entries = arena.allocate<RewardEntry>(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The entry's three numbers, and the ',' after them unless it is the last.
        std::size_t end = 0;
        // Stops at the third comma or at the end of the text. In "8,0,50000,5,0,20000" `end` goes
        // 1, 3, 9, so the item is "8,0,50000". The npos test matters because npos + 1 wraps to 0
        // and the search would start over.
        for (int k = 0; k < 3 && end != std::string_view::npos; ++k)
            end = rest.find(',', k == 0 ? 0 : end + 1);
        const std::string_view item = rest.substr(0, end);
        if (!read_entry_text(item, entries[i])) {
            expected = entry_place(i, "counted cost list") + " as three whole numbers type,id,count, found " +
                       quoted(item);
            return false;
        }
        if (!checked(entries[i], i, "counted cost list", expected)) return false;
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    // The source is `text`, not `body`, so view() gives back the cell with its trailing comma.
    out = CountedCostList(text, {entries, count});
    return true;
}

bool CellTraits<RewardList>::parse(const RawCell& cell, RewardList& out, const CellContext& ctx) {
    std::string expected;
    if (parse_reward_list(cell.text, ctx.arena, out, expected)) return true;
    ctx.expected(cell, expected);
    return false;
}

bool CellTraits<CountedCostList>::parse(const RawCell& cell, CountedCostList& out, const CellContext& ctx) {
    std::string expected;
    if (parse_counted_cost_list(cell.text, ctx.arena, out, expected)) return true;
    ctx.expected(cell, expected);
    return false;
}

RewardEntry make_reward_entry(RewardType type, std::int32_t type_id, std::int32_t count,
                              const RowCheck& check) {
    const RewardEntry entry{type, type_id, count};
    if (const auto problem = check_reward_entry(entry)) {
        // Indexed by RewardField, so the names must keep that enum's order; its `id` is the column
        // "type_id".
        constexpr std::string_view columns[] = {"type", "type_id", "count"};
        check.expected(columns[static_cast<std::size_t>(problem->field)], problem->expected);
    }
    // The entry is returned even when a problem was reported, so the caller's row then holds the
    // values as read.
    return entry;
}

}  // namespace gamedata
