#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "gamedata/gamedata.hpp"

namespace gamedata::testing {

// The shipped data set of a language, loaded once per test binary.
inline const GameData& shipped(Language language = Language::en) {
    static std::array<std::unique_ptr<const GameData>, kLanguages.size()> loaded;
    auto& slot = loaded[static_cast<std::size_t>(language)];
    if (!slot) {
        auto result = GameData::load({.root = GAMEDATA_RES_DIR, .language = language, .threads = 0});
        std::string problems;
        for (const auto& d : result.diagnostics) problems += to_string(d) + "\n";
        if (!result) {
            ADD_FAILURE() << "the shipped data did not load:\n" << problems;
            std::abort();
        }
        slot = std::move(result.data);
    }
    return *slot;
}

// The text that a lookup must find. Where it finds none the test fails and
// the empty text stands in, so that reading on cannot crash the test.
inline std::string_view found_text(std::optional<std::string_view> text) {
    if (!text) ADD_FAILURE() << "expected a text, found none";
    return text.value_or(std::string_view());
}

}  // namespace gamedata::testing
