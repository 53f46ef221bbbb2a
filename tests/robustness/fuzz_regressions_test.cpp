// Replays the saved fuzz inputs (tests/fixtures/fuzz/<target>/: seeds and
// every input that once crashed or broke a promise) through the fuzz
// harnesses in the ordinary build, so that a fixed fault stays fixed
// without clang or libFuzzer. A broken promise aborts with its reason.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../fuzz/harness.hpp"
#include "gamedata/heroes/types.hpp"
#include "gamedata/progression/jump.hpp"
#include "gamedata/progression/rewards.hpp"
#include "robustness/scratch.hpp"

namespace gamedata {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "fuzz";

std::size_t replay(std::string_view target, int (*harness)(const std::uint8_t*, std::size_t)) {
    const fs::path dir = kFixtures / std::string(target);
    std::vector<fs::path> inputs;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& input : inputs) {
        std::fprintf(stderr, "replaying %s\n", input.c_str());
        const std::string bytes = testing::read_bytes(input);
        harness(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return inputs.size();
}

TEST(FuzzRegressions, SavedInputsKeepTheirPromises) {
    EXPECT_GT(replay("table_file", fuzz::table_file<>), 0u);
    EXPECT_GT(replay("text_table", fuzz::text_table), 0u);
    EXPECT_GT(replay("settings", fuzz::settings), 0u);
    EXPECT_GT(replay("number_list", fuzz::cell_form<NumberList>), 0u);
    EXPECT_GT(replay("attribute_list", fuzz::cell_form<AttributeList>), 0u);
    EXPECT_GT(replay("reward_list", fuzz::cell_form<RewardList>), 0u);
    EXPECT_GT(replay("counted_cost_list", fuzz::cell_form<CountedCostList>), 0u);
    EXPECT_GT(replay("jump_target", fuzz::cell_form<JumpTarget>), 0u);
}

TEST(FuzzRegressions, TheShippedFilesKeepTheirPromises) {
    // The fuzzers' seeds, whole: every table file, text table and the settings.
    const fs::path cfg = fs::path(GAMEDATA_RES_DIR) / "cfg";
    for (const auto& entry : fs::recursive_directory_iterator(cfg)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = testing::read_bytes(entry.path());
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        if (entry.path().filename() == "cfg_config") {
            fuzz::settings(data, bytes.size());
        } else if (entry.path().parent_path().parent_path().filename() == "localization") {
            fuzz::text_table(data, bytes.size());
        } else {
            fuzz::table_file(data, bytes.size());
        }
    }
}

}  // namespace
}  // namespace gamedata
