/*
 * Feeds small in-memory inputs to the text table and settings parsers and to the placeholder,
 * line-break, language and error-name helpers, then compares the results with expected values. For
 * parser faults, the helpers collect what the sink received, and the tests compare it as rendered
 * text, place included. Text tables go through parse_text, and outcome flattens such a parse into
 * a single string, so that readings under different scanners can be compared by plain equality.
 * The scanner has to be chosen before a parse starts. Two tests build on this: one slides a
 * feature across window positions, the other damages a whole file byte by byte.
 */
#include "gamedata/core/text_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/core/language.hpp"
#include "gamedata/core/scan.hpp"
#include "gamedata/core/settings.hpp"
#include "gamedata/core/texts.hpp"
#include "gamedata/core/utf8.hpp"
#include "support/parse.hpp"
#include "support/scanner.hpp"

namespace gamedata {
namespace {

using testing::buffer_of;

// A failed parse leaves table null, so tests check it before they use it. The diagnostics are kept
// next to it because the sink itself ends with parse_text.
struct ParsedText {
    std::unique_ptr<TextTable> table;
    std::vector<Diagnostic> diagnostics;
};

// The sink's name `t` becomes the first part of each place, as in `t:2:7:`. The name `cfg_x_kv` is
// what the first line of the text has to declare, so an input that opens with `cfg_y_kv = {`
// fails.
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
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // the empty list of a successful parse.
    ASSERT_TRUE(parsed.table) << to_string(parsed.diagnostics.front());
    const TextTable& t = *parsed.table;
    EXPECT_EQ(t.size(), 5u);
    EXPECT_EQ(t.find("a"), "line one\nline two");
    // Escapes are decimal: 227 is 0xE3 and 128 is 0x80, so three escapes give the three bytes of
    // one character.
    EXPECT_EQ(t.find("b"), "\xE3\x80\x80Go to");
    EXPECT_EQ(t.find("c"), "trail  ");
    // The `|n` is kept as two characters here; turning it into a line break is left to shown_form.
    EXPECT_EQ(t.find("d"), "\xC2\xA0|nxA1");  // three digits at most: \065 then '1'
    EXPECT_EQ(t.find("e"), "it's ok");
    EXPECT_EQ(t.find("f"), std::nullopt);
    EXPECT_EQ(t.find("A"), std::nullopt);  // keys are exact
    EXPECT_EQ(t.entries()[3].key, "d");    // file order kept
}

TEST(TextTable, MalformedInputIsReportedWithPlace) {
    // Places are line:column, both counted from 1, with columns in bytes. In `a = "x\256",` the
    // opening quote is column 5 and `x` column 6, so the bad escape is reported at 2:7. A missing
    // comma is reported where it should have stood, just past the closing quote, at 2:8.
    const struct {
        const char* what;
        // An owning string with its own length, because two cases hold a NUL byte that would end a
        // C string early. The count 25 in the first of them is the whole input: 13 bytes for the
        // first line, 10 for the second and 2 for the brace line. It must be changed along with
        // that text.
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
        // A NUL byte within the first 64 bytes and past them, where the
        // line feeds are counted in blocks.
        {"NUL byte", std::string("cfg_x_kv = {\na = \"x\0\",\n}\n", 25),
         "t:2:7: expected text, found a NUL byte"},
        {"NUL byte past 64 bytes",
         "cfg_x_kv = {\n" + std::string(80, 'a') + " = \"x\",\nb = \"" + std::string(1, '\0') +
             "\",\nc = \"" + std::string(200, 'c') + "\",\n}\n",
         "t:3:6: expected text, found a NUL byte"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_text(c.text);
        EXPECT_FALSE(parsed.table) << c.what;
        ASSERT_FALSE(parsed.diagnostics.empty()) << c.what;
        // Just the first diagnostic is compared, so any that follow it are not pinned down here.
        EXPECT_EQ(to_string(parsed.diagnostics.front()), c.diagnostic) << c.what;
    }
}

using testing::kScanners;
using testing::Scanner;
using testing::UseScanner;

// Everything a parse hands out, as text: the diagnostics, then each entry.
std::string outcome(std::string_view text, Scanner scanner) {
    // parse_text takes no scanner, so the choice reaches the parse through this object. It must be
    // made before the call and stay in scope during it.
    const UseScanner use(scanner);
    const auto parsed = parse_text(text);
    std::string out;
    for (const Diagnostic& d : parsed.diagnostics) out += to_string(d) + '\n';
    if (parsed.table) {
        for (const TextEntry& e : parsed.table->entries())
            out += std::string(e.key) + '|' + std::string(e.text) + '\n';
    }
    return out;
}

// Keys, texts, escapes, bytes above ASCII and faults at each place of the
// 16-byte windows that the readings by masks look through, and past them.
TEST(TextTable, EachPlaceInAWindowReadsAlikeByEveryScanner) {
    const std::string head = "cfg_x_kv = {\n";
    const std::string bad_byte = detail::invalid_utf8_message(0xFF);
    const std::string bad_continuation = detail::invalid_utf8_message(0xA0);
    // With 0 to 40 filler bytes, the feature under test lands on each offset of a 16-byte window
    // and also past two full windows.
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string x(n, 'x');
        // The opening `a = "` takes five bytes and columns begin at 1, so the byte after the
        // filler is at 6 + n: column 6 for n = 0 and 22 for n = 16.
        const std::string column = std::to_string(6 + n);  // of the byte after n of x in `a = "`
        // The last two cases count columns in the file, not in the decoded text. The two escapes
        // `\194\160` take eight bytes after the five of `a = "`, which puts the stray byte at 14 +
        // n. Two `\n` escapes take four, which gives 10 + n. A reader that counted decoded bytes
        // would report a smaller column.
        const struct {
            std::string line;
            std::string expected;  // the outcome: entries, or the first diagnostic
        } cases[] = {
            {"k" + std::string(n, 'e') + " = \"v\",", "k" + std::string(n, 'e') + "|v\n"},
            {"a = \"" + x + "\",", "a|" + x + "\n"},
            {"a = \"" + x + "\xC3\xA9" + "yy\",", "a|" + x + "\xC3\xA9yy\n"},
            {"a = \"" + x + "\\n" + "y\",", "a|" + x + "\ny\n"},
            {"a = \"" + x + "\\065\\66y\",", "a|" + x + "ABy\n"},
            {"a = \"" + x + "\xFF\",", "t:2:" + column + ": " + bad_byte + "\n"},
            {"a = \"" + x + "\\255y\",", "t:2:" + column + ": " + bad_byte + "\n"},
            {"a = \"" + x + "\\t\",",
             "t:2:" + column + ": expected the escape `\\n` or `\\` with one to three decimal digits\n"},
            {"a = \"" + x + "\n", "t:2:" + column + ": expected `\"` closing the text (unterminated text)\n"},
            // Columns after escapes: each escape is one byte of the text.
            {"a = \"\\194\\160" + x + "\xA0\",",
             "t:2:" + std::to_string(14 + n) + ": " + bad_continuation + "\n"},
            {"a = \"\\n\\n" + x + "\\255\",", "t:2:" + std::to_string(10 + n) + ": " + bad_byte + "\n"},
        };
        for (const auto& c : cases) {
            // The second tail ends the input right at the brace, so the readers meet the end of
            // the buffer without a last line feed.
            for (const std::string tail : {"\n}\n", "\n}"}) {
                const std::string text = head + c.line + tail;
                for (const Scanner s : kScanners) {
                    std::string got = outcome(text, s);
                    // An expected value that begins with `t:` is one diagnostic, so the outcome is
                    // cut after its first line. Entry outcomes begin with `k` or `a` and are
                    // compared whole.
                    if (c.expected.starts_with("t:")) got = got.substr(0, got.find('\n') + 1);
                    // The message ends with the tail's size, which tells the two inputs apart: 3
                    // with the last line feed, 2 without.
                    EXPECT_EQ(got, c.expected) << static_cast<int>(s) << " " << c.line << tail.size();
                }
            }
        }
    }
}

// Lines that cross windows, escapes, bytes above ASCII, blanks, and the last
// line without its line feed.
const std::string kTextFile =
    "cfg_x_kv = {\n"
    "ARMOR_ERROR0 = \"Equipment not exist\",\n"
    "a_rather_long_text_key_of_forty_bytes_1 = \"" +
    std::string(40, 't') +
    "\",\n"
    "b=\"\\227\\128\\128Go to\\n\\194\\160:\",\n"
    "c   =   \"trail  \",  \n"
    "d = \"\xC3\xA9t\xC3\xA9 \xE3\x80\x80 \xF0\x9F\x98\x80 end of a text\",\n"
    "e = \"\",\n"
    "}";

// Every byte of the file replaced by each of the bytes that the readers
// look for, or removed, or the file cut there: each scanner reads the
// damaged file as the checked reading does, diagnostics included.
TEST(TextTable, DamagedFilesReadAlikeByEveryScanner) {
    const std::string reference = outcome(kTextFile, Scanner::checked);
    // Makes sure the undamaged file loads through to its last entry, whose text is empty. Without
    // this, scanners that all failed alike would still agree.
    ASSERT_NE(reference.find("e|\n"), std::string::npos) << reference;
    for (const Scanner s : kScanners) EXPECT_EQ(outcome(kTextFile, s), reference) << static_cast<int>(s);
    // Fifteen bytes: the marks of the syntax, characters that may belong to keys or escapes, and
    // bytes above ASCII. A NUL cannot be added in this form, since the view's length stops at the
    // first one.
    const std::string_view replacements = "\"\\\n =,}_n09a\x80\xC3\xFF";
    for (std::size_t i = 0; i < kTextFile.size(); ++i) {
        // The two values of r past the replacements stand for the other kinds of damage: 15
        // removes the byte and 16 cuts the file there.
        for (std::size_t r = 0; r <= replacements.size() + 1; ++r) {
            std::string damaged = kTextFile;
            if (r == replacements.size()) {
                damaged.erase(i, 1);
            } else if (r == replacements.size() + 1) {
                // Keeps the i bytes before this place, so i = 0 gives an empty file.
                damaged.resize(i);
            } else {
                damaged[i] = replacements[r];
            }
            // The whole outcome is compared, so a scanner that finds the same first fault but
            // differs in a later diagnostic fails too.
            const std::string checked = outcome(damaged, Scanner::checked);
            EXPECT_EQ(outcome(damaged, Scanner::portable), checked) << i << ' ' << r;
            EXPECT_EQ(outcome(damaged, Scanner::sse2), checked) << i << ' ' << r;
        }
    }
}

TEST(Placeholders, FilledInOnePass) {
    // Numbers count from 1, so `{2}` takes the second value. With three values, `{4}` and `{0}`
    // are out of range, `{x}` is no number and `{1` is not closed; all four stay as written.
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

// The pair `|n` becomes one line feed. A real line feed passes through, a bar at the very end is
// kept though nothing follows it, and `|N` does not count because case matters.
TEST(Placeholders, ShownFormBreaksLines) {
    EXPECT_EQ(shown_form("Phone model x|nCountry: y|nProblem"), "Phone model x\nCountry: y\nProblem");
    EXPECT_EQ(shown_form("a\nb|"), "a\nb|");
    EXPECT_EQ(shown_form("|N stays"), "|N stays");
}

// Each code must survive the way to text and back. A match has to be whole and exact in case, so a
// shorter or longer word, a path around the code or a trailing line feed is refused.
TEST(Language, OnlyTheSevenCodes) {
    for (const Language l : kLanguages) EXPECT_EQ(parse_language(to_string(l)), l);
    for (const char* bad : {"", "EN", "../en", "en/", "english", "e", "en\n"}) {
        EXPECT_EQ(parse_language(bad), std::nullopt) << bad;
    }
}

// The number is appended without padding, and zero is still written.
TEST(ErrorCodes, NameBuiltWhole) {
    EXPECT_EQ(error_code_name("BUILDING", 10), "BUILDING_ERROR10");
    EXPECT_EQ(error_code_name("ARMOR", 0), "ARMOR_ERROR0");
}

// Diagnostics are handed over only if the caller passes a vector; otherwise they end with the
// sink.
std::optional<Settings> parse_settings(std::string_view text, std::vector<Diagnostic>* out = nullptr) {
    DiagnosticSink sink("cfg_config");
    auto settings = Settings::parse(text, sink);
    if (out) sink.flush_to(*out);
    return settings;
}

// `New_Setting2` has no accessor here, yet its line does not make the parse fail. A setting that
// is absent reads as nullopt, not as a default.
TEST(Settings, ReadsTheThreeSettingsWithTheirKinds) {
    const auto s = parse_settings(
        "--[[\nServerIndex = 99\n]]\nServerIndex = 4\nDEBUG_FPS = false\nZEM_CHANNEL = "
        "\"Google_AppStore\"\nNew_Setting2 = 7\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->server_index(), 4);  // the comment block yields nothing
    // An unset optional does not equal false, so this also proves that the setting was read.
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
        // The value's kind depends on the name: 0 is a whole number, but `DEBUG_FPS` takes `true`
        // or `false`, so it is refused at column 13, where the value begins. Repeats are refused
        // even for a name such as `Other` and even with the same value, and the message names the
        // line of the first.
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
        // One bad line means no settings at all, even when the other lines are well formed.
        EXPECT_FALSE(parse_settings(c.text, &diagnostics)) << c.text;
        ASSERT_FALSE(diagnostics.empty()) << c.text;
        EXPECT_EQ(to_string(diagnostics.front()), c.diagnostic) << c.text;
    }
}

}  // namespace
}  // namespace gamedata
