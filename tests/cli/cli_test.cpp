// The command-line tool: its answers and exit codes on the shipped data,
// its default data root, and failures to write its answer.

#include "support/cli.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "robustness/scratch.hpp"

namespace gamedata {
namespace {

using testing::run_cli;

constexpr int kFound = 0, kNotFound = 1, kUsage = 2, kLoadFailed = 3, kWriteFailed = 4;

std::vector<std::string> on_shipped(std::vector<std::string> args) {
    args.insert(args.begin(), {"--root", GAMEDATA_RES_DIR});
    return args;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        out.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

struct Case {
    std::vector<std::string> args;  // on the shipped data
    int exit_code;
    std::string out;  // a part of what it prints; empty: it prints nothing
    std::string err;  // the first lines of its errors; empty: none
};

TEST(Cli, AnswersAndExitCodes) {
    const std::string usage_line = "usage: gamedata [--root DIR] [--lang CODE] [--json] COMMAND ...";
    const std::vector<Case> cases{
        // Found: a row by id, by owner and second column (either order of
        // the two values finds another row), a table without rows.
        {{"row", "cfg_goods", "100121"}, kFound, "  gid = 100121\n", ""},
        {{"row", "cfg_building_level", "1", "2"}, kFound, "  bid = 1\n  level = 2\n", ""},
        {{"row", "cfg_building_level", "2", "1"}, kFound, "  bid = 2\n  level = 1\n", ""},
        {{"--json", "row", "cfg_building_level", "1", "2"},
         kFound,
         R"("bid":{"kind":"whole","value":1},"level":{"kind":"whole","value":2})",
         ""},
        {{"rows", "cfg_sign_special_reward"}, kFound, "", ""},
        // A string key takes any text.
        {{"row", "cfg_power_kv", "1_1_1"}, kFound, "  key = '1_1_1'\n", ""},
        {{"row", "cfg_power_kv", "+1 x"}, kNotFound, "", "gamedata: no row of cfg_power_kv with that key"},
        // Nothing found.
        {{"row", "cfg_goods", "1"}, kNotFound, "", "gamedata: no row of cfg_goods with that key"},
        {{"row", "cfg_building_level", "1", "99"},
         kNotFound,
         "",
         "gamedata: no row of cfg_building_level with that key"},
        {{"rows", "cfg_building_level", "bid=99"},
         kNotFound,
         "",
         "gamedata: no rows of cfg_building_level with those values"},
        {{"text", "UILocalizationConfig", "no_such_id"},
         kNotFound,
         "",
         "gamedata: no text for 'no_such_id' in UILocalizationConfig (en)"},
        // Values that no key can hold name the value.
        {{"row", "cfg_goods", "abc"},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `gid`, found 'abc'"},
        {{"row", "cfg_goods", "99999999999"},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `gid`, found '99999999999'"},
        {{"row", "cfg_goods", "+100121"},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `gid`, found '+100121'"},
        {{"row", "cfg_goods", ""},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `gid`, found ''"},
        {{"row", "cfg_building_level", "1", "2x"},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `level`, found '2x'"},
        {{"rows", "cfg_building_level", "bid=farm"},
         kUsage,
         "",
         "gamedata: expected a whole number within 32 bits for `bid`, found 'farm'"},
        // Filters: each column once, and only columns of the table.
        {{"rows", "cfg_building_condition", "level=1", "level=11"},
         kUsage,
         "",
         "gamedata: the column 'level' is given twice"},
        {{"rows", "cfg_goods", "colour=1"}, kUsage, "", "gamedata: cfg_goods has no column 'colour'"},
        {{"rows", "cfg_goods", "group"}, kUsage, "", "gamedata: expected COLUMN=VALUE, found 'group'"},
        {{"row", "cfg_building_condition", "1", "11"},
         kUsage,
         "",
         "gamedata: cfg_building_condition has no unique key of 2 column(s); list its rows with `rows "
         "cfg_building_condition COLUMN=VALUE`"},
        // Arguments.
        {{"row", "cfg_nope", "1"}, kUsage, "", "gamedata: no configuration table named 'cfg_nope'"},
        {{"summary", "--root"}, kUsage, "", "gamedata: option '--root' needs a value\n" + usage_line},
        {{"summary", "--lang"}, kUsage, "", "gamedata: option '--lang' needs a value\n" + usage_line},
        {{"--colour", "summary"}, kUsage, "", "gamedata: unknown option '--colour'\n" + usage_line},
        {{"fetch"}, kUsage, "", "gamedata: unknown command 'fetch'\n" + usage_line},
        {{}, kUsage, "", usage_line},
        // A root that is not there is named once.
        {{"--root", "/nonexistent-gamedata-root", "summary"},
         kLoadFailed,
         "",
         "/nonexistent-gamedata-root: expected a data directory, but there is none\n"
         "gamedata: the data set did not load (1 problem(s))"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += " '" + a + "'";
        const auto run = run_cli(on_shipped(c.args));
        EXPECT_EQ(run.exit_code, c.exit_code) << shown << '\n' << run.err;
        if (c.out.empty()) {
            EXPECT_EQ(run.out, "") << shown;
        } else {
            EXPECT_NE(run.out.find(c.out), std::string::npos) << shown << '\n' << run.out;
        }
        const auto expected = lines(c.err);
        auto got = lines(run.err);
        if (got.size() > expected.size()) got.resize(expected.size());
        EXPECT_EQ(got, expected) << shown;
    }
}

// One JSON object per line; the value of a whole-number cell in it.
std::string whole_cell(const std::string& line, const std::string& column) {
    const std::string prefix = "\"" + column + "\":{\"kind\":\"whole\",\"value\":";
    const std::size_t at = line.find(prefix);
    if (at == std::string::npos) return "(none)";
    const std::size_t first = at + prefix.size();
    return line.substr(first, line.find('}', first) - first);
}

TEST(Cli, RowsOfAGroupOverTwoColumnsTakeEachValueForItsColumn) {
    // The shipped prerequisites hold two rows of building 1 at level 11 and
    // one of building 11 at level 1.
    for (const auto& [bid, level, count] : {std::tuple{"1", "11", 2u}, std::tuple{"11", "1", 1u}}) {
        for (const bool bid_first : {true, false}) {
            const std::string b = std::string("bid=") + bid, l = std::string("level=") + level;
            const auto run = run_cli(on_shipped(
                {"--json", "rows", "cfg_building_condition", bid_first ? b : l, bid_first ? l : b}));
            ASSERT_EQ(run.exit_code, kFound) << run.err;
            const auto rows = lines(run.out);
            EXPECT_EQ(rows.size(), count) << b << ' ' << l;
            for (const auto& row : rows) {
                EXPECT_EQ(whole_cell(row, "bid"), bid) << row;
                EXPECT_EQ(whole_cell(row, "level"), level) << row;
            }
        }
    }
}

TEST(Cli, TheDefaultRootIsResInTheWorkingDirectory) {
    // A damaged ./res is what the tool loads, not the shipped data it was
    // built beside; the summary names the root it loaded.
    const testing::ScratchData data;
    const std::filesystem::path place = data.root().string() + ".place";
    std::filesystem::create_directory(place);
    std::filesystem::create_directory_symlink(data.root(), place / "res");

    auto run = run_cli({"summary"}, {.directory = place});
    EXPECT_EQ(run.exit_code, kFound) << run.err;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "data root: " + (place / "res").generic_string());
    run = run_cli({"--json", "summary"}, {.directory = place});
    EXPECT_TRUE(run.out.starts_with("{\"root\":\"" + (place / "res").generic_string() + "\",")) << run.out;

    data.write("cfg/cfg_goods", "");
    run = run_cli({"summary"}, {.directory = place});
    EXPECT_EQ(run.exit_code, kLoadFailed);
    EXPECT_TRUE(run.err.starts_with("res/cfg/cfg_goods:1:1: ")) << run.err;

    std::filesystem::remove_all(place);
}

TEST(Cli, AnAnswerThatCannotBeWrittenIsAFailure) {
    for (const std::string redirect : {">/dev/full", ">&-"}) {
        for (const auto& args : {std::vector<std::string>{"summary"}, {"rows", "cfg_goods"}, {"--help"}}) {
            const auto run = run_cli(on_shipped(args), {.stdout_redirect = redirect});
            EXPECT_EQ(run.exit_code, kWriteFailed) << redirect << ' ' << args.front();
            EXPECT_TRUE(run.err.starts_with("gamedata: the output could not be written")) << run.err;
        }
    }
    // Nothing to write is no failure.
    const auto run =
        run_cli(on_shipped({"rows", "cfg_sign_special_reward"}), {.stdout_redirect = ">/dev/full"});
    EXPECT_EQ(run.exit_code, kFound) << run.err;
}

TEST(Cli, EveryProblemIsCountedAndControlBytesAreShownEscaped) {
    // More faults in one file than are listed: the list stops, the count
    // does not. A carriage return in a fault is shown as `\r`.
    const testing::ScratchData data;
    const std::string goods = "cfg/cfg_goods";
    std::string text = data.read(goods);
    std::size_t damaged = 0;
    for (std::size_t at = text.find(",group="); at != std::string::npos; at = text.find(",group=", at + 1)) {
        text.replace(at + 7, text.find(',', at + 7) - (at + 7), "'x'");
        ++damaged;
    }
    ASSERT_GT(damaged, 100u);
    data.write(goods, text);
    std::string buildings = data.read("cfg/cfg_building");
    buildings.replace(buildings.find('\n'), 1, "\r\n");
    data.write("cfg/cfg_building", buildings);

    const auto run = run_cli({"--root", data.root().string(), "summary"});
    EXPECT_EQ(run.exit_code, kLoadFailed);
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(lines(run.err).back(),
              "gamedata: the data set did not load (" + std::to_string(damaged + 1) + " problem(s))");
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
    EXPECT_NE(run.err.find("\\r"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace gamedata
