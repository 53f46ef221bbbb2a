/*
 * Converts between the languages and the codes that name their folders. Parsing compares against
 * the printed codes, so the two directions agree.
 */
#include "gamedata/core/language.hpp"

namespace gamedata {

std::string_view to_string(Language language) noexcept {
    switch (language) {
        case Language::de:
            return "de";
        case Language::en:
            return "en";
        case Language::es:
            return "es";
        case Language::fr:
            return "fr";
        case Language::jp:
            return "jp";
        case Language::ko:
            return "ko";
        case Language::tr:
            return "tr";
    }
    // Reached only for a value outside the enumerators, such as one cast from a number.
    return "en";
}

std::optional<Language> parse_language(std::string_view code) noexcept {
    for (const Language language : kLanguages) {
        if (to_string(language) == code) return language;
    }
    return std::nullopt;
}

}  // namespace gamedata
