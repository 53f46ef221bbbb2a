#include "gamedata/core/text_table.hpp"

#include <gtest/gtest.h>

#include "gamedata/core/language.hpp"
#include "gamedata/core/settings.hpp"
#include "gamedata/core/texts.hpp"
#include "support/parse.hpp"

namespace gamedata {
namespace {

using testing::buffer_of;

struct ParsedText {
    std::unique_ptr<TextTable> table;
    std::vector<Diagnostic> diagnostics;
};

ParsedText parse_text(std::string_view text) {
    DiagnosticSink sink("t");
    ParsedText out;
    out.table = TextTable::parse(buffer_of(text), "cfg_x_kv", sink);
    sink.flush_to(out.diagnostics);
    return out;
}

TEST(TextTable, DecodesEscapesAndKeepsTextsAsStored) {
    const auto parsed = parse_text(
        "cfg_x_kv = {\n"
        "a = \"line one\\nline two\",\n"
        "b=\"\\227\\128\\128Go to\",\n"
        "c   =   \"trail  \",\n"
        "d = \"\\194\\160|nx\\0651\",\n"
        "e = \"it's ok\",\n"
        "}\n");
    ASSERT_TRUE(parsed.table) << to_string(parsed.diagnostics.front());
    const TextTable& t = *parsed.table;
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(t.find("a"), "line one\nline two");
    EXPECT_EQ(t.find("b"), "\xE3\x80\x80Go to");
    EXPECT_EQ(t.find("c"), "trail  ");
    EXPECT_EQ(t.find("d"), "\xC2\xA0|nxA1");  // three digits at most: \065 then '1'
    EXPECT_EQ(t.find("e"), "it's ok");
    EXPECT_EQ(t.find("f"), std::nullopt);
    EXPECT_EQ(t.find("A"), std::nullopt);  // keys are exact
    EXPECT_EQ(t.entries()[3].key, "d");    // file order kept
}

TEST(TextTable, MalformedInputIsReportedWithPlace) {
    const struct {
        const char* what;
        std::string text;
        std::string diagnostic;
    } cases[] = {
        {"empty", "", "t:1:1: expected `cfg_x_kv = {`, found an empty file"},
        {"wrong name", "cfg_y_kv = {\n}\n", "t:1:1: expected `cfg_x_kv = {` on the first line"},
        {"escape above 255", "cfg_x_kv = {\na = \"x\\256\",\n}\n",
         "t:2:7: expected a byte escape of at most \\255, found \\256"},
        {"unknown escape", "cfg_x_kv = {\na = \"x\\t\",\n}\n",
         "t:2:7: expected the escape `\\n` or `\\` with one to three decimal digits"},
        {"no closing brace", "cfg_x_kv = {\na = \"x\",\n",
         "t:3:1: expected `}` closing the table, the file ends"},
        {"unterminated", "cfg_x_kv = {\na = \"x,\n}\n",
         "t:2:8: expected `\"` closing the text (unterminated text)"},
        {"no comma", "cfg_x_kv = {\na = \"x\"\n}\n", "t:2:8: expected `,` after the closing `\"`"},
        {"key with digit first", "cfg_x_kv = {\n1a = \"x\",\n}\n",
         "t:2:1: expected a text key beginning with a letter"},
        {"repeated key", "cfg_x_kv = {\na = \"x\",\na = \"y\",\n}\n",
         "t:3:1: expected each text key once; `a` already stands on line 2"},
        {"text after brace", "cfg_x_kv = {\n}\nx\n", "t:3:1: expected nothing after the closing `}`"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_text(c.text);
        EXPECT_FALSE(parsed.table) << c.what;
        ASSERT_FALSE(parsed.diagnostics.empty()) << c.what;
        EXPECT_EQ(to_string(parsed.diagnostics.front()), c.diagnostic) << c.what;
    }
}

TEST(Placeholders, FilledInOnePass) {
    const struct {
        std::string_view text;
        std::vector<std::string_view> values;
        std::string expected;
    } cases[] = {
        {"Support Rate increases {1}!", {"5"}, "Support Rate increases 5!"},
        {"no placeholders", {"5"}, "no placeholders"},
        {"{2} then {1} then {3}", {"a", "b", "c"}, "b then a then c"},
        {"{1}{1}", {"x"}, "xx"},
        {"value {1} holds {2}", {"{2}", "y"}, "value {2} holds y"},  // not filled again
        {"missing {2}", {"a"}, "missing {2}"},                       // stays as written
        {"{4} {0} {x} {1", {"a", "b", "c"}, "{4} {0} {x} {1"},
        {"{", {}, "{"},
    };
    for (const auto& c : cases) EXPECT_EQ(fill_placeholders(c.text, c.values), c.expected) << c.text;
}

TEST(Placeholders, ShownFormBreaksLines) {
    EXPECT_EQ(shown_form("Phone model x|nCountry: y|nProblem"), "Phone model x\nCountry: y\nProblem");
    EXPECT_EQ(shown_form("a\nb|"), "a\nb|");
    EXPECT_EQ(shown_form("|N stays"), "|N stays");
}

TEST(Language, OnlyTheSevenCodes) {
    for (const Language l : kLanguages) EXPECT_EQ(parse_language(to_string(l)), l);
    for (const char* bad : {"", "EN", "../en", "en/", "english", "e", "en\n"}) {
        EXPECT_EQ(parse_language(bad), std::nullopt) << bad;
    }
}

TEST(ErrorCodes, NameBuiltWhole) {
    EXPECT_EQ(error_code_name("BUILDING", 10), "BUILDING_ERROR10");
    EXPECT_EQ(error_code_name("ARMOR", 0), "ARMOR_ERROR0");
}

std::optional<Settings> parse_settings(std::string_view text, std::vector<Diagnostic>* out = nullptr) {
    DiagnosticSink sink("cfg_config");
    auto settings = Settings::parse(text, sink);
    if (out) sink.flush_to(*out);
    return settings;
}

TEST(Settings, ReadsTheThreeSettingsWithTheirKinds) {
    const auto s = parse_settings(
        "--[[\nServerIndex = 99\n]]\nServerIndex = 4\nDEBUG_FPS = false\nZEM_CHANNEL = "
        "\"Google_AppStore\"\nNew_Setting2 = 7\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->server_index(), 4);  // the comment block yields nothing
    EXPECT_EQ(s->debug_fps(), false);
    EXPECT_EQ(s->zem_channel(), "Google_AppStore");

    const auto partial = parse_settings("DEBUG_FPS = true\n");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->debug_fps(), true);
    EXPECT_EQ(partial->server_index(), std::nullopt);
    EXPECT_EQ(partial->zem_channel(), std::nullopt);
}

TEST(Settings, MalformedLinesAreReported) {
    const struct {
        std::string_view text;
        std::string diagnostic;
    } cases[] = {
        {"ServerIndex 4\n", "cfg_config:1:1: expected a setting `<name> = <value>`"},
        {"ServerIndex = four\n",
         "cfg_config:1:15: expected a whole number, `true`, `false` or a string in double quotes"},
        {"DEBUG_FPS = 0\n", "cfg_config:1:13: setting `DEBUG_FPS`: expected `true` or `false`"},
        {"ZEM_CHANNEL = \"open\n",
         "cfg_config:1:15: expected a whole number, `true`, `false` or a string in double quotes"},
        {"--[[\nno end\n", "cfg_config:2:1: expected `]]` closing the comment block"},
        // Settings that would be lost or replaced without a word.
        {"\xEF\xBB\xBFServerIndex = 4\n", "cfg_config:1:1: expected UTF-8 text without a byte-order mark"},
        {"--[[\nnote\n]] ServerIndex = 4\n",
         "cfg_config:3:4: expected the end of the line after `]]` closing the comment block"},
        {"--[[ note ]]  DEBUG_FPS = true\n",
         "cfg_config:1:15: expected the end of the line after `]]` closing the comment block"},
        {"Server Index = 4\n",
         "cfg_config:1:1: expected a setting name of letters, digits and `_`, found `Server Index`"},
        {"ServerIndex = 4\nDEBUG_FPS = false\n  ServerIndex = 5\n",
         "cfg_config:3:3: setting `ServerIndex` is set again; it was set on line 1"},
        {"Other = 1\nOther = 1\n", "cfg_config:2:1: setting `Other` is set again; it was set on line 1"},
    };
    for (const auto& c : cases) {
        std::vector<Diagnostic> diagnostics;
        EXPECT_FALSE(parse_settings(c.text, &diagnostics)) << c.text;
        ASSERT_FALSE(diagnostics.empty()) << c.text;
        EXPECT_EQ(to_string(diagnostics.front()), c.diagnostic) << c.text;
    }
}

}  // namespace
}  // namespace gamedata
