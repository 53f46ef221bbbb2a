/*
 * Holds the attribute list parser to its reference grammar: "8,50" must be refused.
 */
#include "gamedata/heroes/types.hpp"
#include "harness.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return gamedata::fuzz::cell_form<gamedata::AttributeList>(data, size);
}
