// Texts and string cells are UTF-8: a byte sequence that is no UTF-8 is
// refused at load, where it was written, in table files and text tables alike.

#include "gamedata/core/utf8.hpp"

#include <gtest/gtest.h>

#include <string>

#include "gamedata/core/table_loader.hpp"
#include "gamedata/core/text_table.hpp"
#include "support/parse.hpp"

namespace gamedata {

// The row type for the string cell tests. path is a view and owns nothing, so it is read while the
// parsed table is still alive.
struct Named {
    std::int32_t id = 0;
    std::string_view path;
};

// Stands outside the unnamed namespace because a specialization must be declared in a namespace
// that encloses its template. It also has to come before the first use of parse_table with this
// row type.
template <>
struct TableSpec<Named> {
    static constexpr std::string_view name = "cfg_named";
    // These names are the ones written in the test's `-- head: id | path` line and as the cell
    // names in its row.
    static constexpr std::array columns{col<&Named::id>("id"), col<&Named::path>("path")};
    using keys = KeyList<Unique<&Named::id>>;
};

namespace {

// Also what invalid_utf8_at returns for well-formed bytes, since the first test compares the two
// directly. It cannot be swapped for another marker.
constexpr std::size_t kValid = std::string_view::npos;

// Bytes as they stand in a file, and the offset of the byte that begins the
// first malformed character.
const struct {
    const char* what;
    // Pasted unescaped between single quotes in a table file and double quotes in a text table. A
    // new case must therefore hold no quote, backslash or line feed.
    std::string bytes;
    // Counts to the start of the broken character, not to the byte that breaks it: in `ab`
    // followed by E3 80 the character is cut short at the end, but the offset is 2, where E3
    // stands.
    std::size_t bad;
} kCases[] = {
    {"ASCII", "plain text, long enough for whole words", kValid},
    {"two, three and four bytes", "\xC2\xA0|\xE3\x80\x80|\xF0\x9F\x98\x80", kValid},
    {"last code point", "\xF4\x8F\xBF\xBF", kValid},
    {"raw bytes", "\xFF\xFE", 0},
    {"lone continuation after ASCII words", "abcdefghijklmnop\x80", 16},
    {"overlong two bytes", "\xC0\xAF", 0},
    {"overlong three bytes", "x\xE0\x80\xAF", 1},
    {"surrogate", "\xED\xA0\x80", 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", 0},
    {"cut short at the end", "ab\xE3\x80", 2},
    {"cut short by ASCII", "\xE3\x80z", 0},
    {"valid, then a stray byte", "\xC3\xA9t\xC3\xA9\xA9", 5},
};

TEST(Utf8, FindsTheFirstMalformedCharacter) {
    for (const auto& c : kCases) EXPECT_EQ(detail::invalid_utf8_at(c.bytes), c.bad) << c.what;
}

// Works for both loaders because both sets of diagnostics carry the source name `t`. The byte
// passed in is the one that begins the malformed character, as the message quotes it.
std::string expected_diagnostic(std::uint32_t line, std::size_t column, unsigned char byte) {
    return "t:" + std::to_string(line) + ":" + std::to_string(column) + ": " +
           detail::invalid_utf8_message(byte);
}

TEST(Utf8, StringCellsAreUtf8) {
    // The prefix is 25 bytes long, so the cell's first byte is at column 26, and a fault at offset
    // 2 is expected at 3:28. The line is 3 because the head line and the table's own line come
    // before the row.
    const std::string prefix = "cfg_named[1]={id=1,path='";
    for (const auto& c : kCases) {
        const auto parsed =
            testing::parse_table<Named>("-- head: id | path\ncfg_named = {}\n" + prefix + c.bytes + "',}\n");
        if (c.bad == kValid) {
            ASSERT_TRUE(parsed.table) << c.what << ": " << parsed.first();
            EXPECT_EQ(parsed.table->row(1)->path, c.bytes) << c.what;
        } else {
            EXPECT_FALSE(parsed.table) << c.what;
            EXPECT_EQ(parsed.first(), expected_diagnostic(3, prefix.size() + 1 + c.bad,
                                                          static_cast<unsigned char>(c.bytes[c.bad])))
                << c.what;
        }
    }
}

struct ParsedText {
    std::unique_ptr<TextTable> table;
    std::vector<Diagnostic> diagnostics;
};

ParsedText parse_text(const std::string& line) {
    DiagnosticSink sink("t");
    ParsedText out;
    out.table = TextTable::parse(testing::buffer_of("cfg_x_kv = {\n" + line + "}\n"), "cfg_x_kv", sink);
    sink.flush_to(out.diagnostics);
    return out;
}

TEST(Utf8, TextsAreUtf8WrittenPlainly) {
    // Five bytes long, so offset 0 is column 6; the stray byte after sixteen letters is expected
    // at 2:22.
    const std::string prefix = "a = \"";
    for (const auto& c : kCases) {
        const auto parsed = parse_text(prefix + c.bytes + "\",\n");
        if (c.bad == kValid) {
            ASSERT_TRUE(parsed.table) << c.what;
            EXPECT_EQ(parsed.table->find("a"), c.bytes) << c.what;
        } else {
            EXPECT_FALSE(parsed.table) << c.what;
            ASSERT_FALSE(parsed.diagnostics.empty()) << c.what;
            EXPECT_EQ(
                to_string(parsed.diagnostics.front()),
                expected_diagnostic(2, prefix.size() + 1 + c.bad, static_cast<unsigned char>(c.bytes[c.bad])))
                << c.what;
        }
    }
}

// Decoded bytes are checked as the text holds them; a fault is reported at
// the escape or the raw byte that began the malformed character.
TEST(Utf8, TextsAreUtf8WrittenByEscape) {
    // Columns follow the text as written, while the message names the decoded byte. In `a =
    // "x\n\227\128",` the escape `\227` begins at column 9, although it decodes to the third byte
    // of the text, and the message is the one for 0xE3. NUL is refused by a rule of its own, since
    // it would be valid UTF-8.
    const struct {
        const char* what;
        std::string written;
        std::string diagnostic;  // empty: loads
    } cases[] = {
        {"no-break space", R"(a = "\194\160x",)", ""},
        {"escape and raw byte make one character", "a = \"\\227\x80\x80\",", ""},
        {"a lone \\255", R"(a = "ok \255",)", "t:2:9: " + detail::invalid_utf8_message(0xFF)},
        {"cut short by the closing quote", R"(a = "x\n\227\128",)",
         "t:2:9: " + detail::invalid_utf8_message(0xE3)},
        {"stray byte after an escape", "a = \"\\n\xA0\",", "t:2:8: " + detail::invalid_utf8_message(0xA0)},
        {"\\0", R"(a = "x\0",)", "t:2:7: expected a byte escape from \\1 to \\255: a text holds no NUL byte"},
        {"\\000", R"(a = "\000",)",
         "t:2:6: expected a byte escape from \\1 to \\255: a text holds no NUL byte"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_text(c.written + "\n");
        // Cases without a diagnostic are checked for loading alone; the decoded text is not
        // compared.
        if (c.diagnostic.empty()) {
            EXPECT_TRUE(parsed.table) << c.what;
        } else {
            EXPECT_FALSE(parsed.table) << c.what;
            ASSERT_FALSE(parsed.diagnostics.empty()) << c.what;
            EXPECT_EQ(to_string(parsed.diagnostics.front()), c.diagnostic) << c.what;
        }
    }
}

}  // namespace
}  // namespace gamedata
