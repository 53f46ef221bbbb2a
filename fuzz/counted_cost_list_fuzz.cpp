/*
 * Holds the counted cost list parser to its reference grammar: "0," must parse as empty.
 */
#include "gamedata/progression/rewards.hpp"
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return gamedata::fuzz::cell_form<gamedata::CountedCostList>(data, size);
}
