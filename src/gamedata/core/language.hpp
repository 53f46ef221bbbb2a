#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace gamedata {

// The seven languages; each names its folder res/cfg/localization/<code>/.
enum class Language { de, en, es, fr, jp, ko, tr };

inline constexpr std::array<Language, 7> kLanguages{Language::de, Language::en, Language::es, Language::fr,
                                                    Language::jp, Language::ko, Language::tr};

std::string_view to_string(Language language) noexcept;

// The language of a code; none for anything but the seven codes exactly
// ("EN", "../en" and "" are refused), so that only known folder names ever
// reach a path.
std::optional<Language> parse_language(std::string_view code) noexcept;

}  // namespace gamedata
