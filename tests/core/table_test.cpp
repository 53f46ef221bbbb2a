/*
 * Checks the table reader on small hand-made tables: Sample covers the cell forms and kinds of
 * key, Step a row id made of two columns. Text goes in through parse_table or Table::parse, and
 * out comes either a table, whose rows, cells, keys and groups are examined, or diagnostics, which
 * are mostly compared word for word with their line and column. Some input is read in several ways
 * that must agree: under each scanner, or from a temporary file in pieces and from memory as a
 * whole. The last tests call parse_number_list and parse_real directly, at the limits of their
 * ranges and shortcuts.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/core/table_loader.hpp"
#include "support/parse.hpp"
#include "support/scanner.hpp"

namespace gamedata {

// A small table that exercises every cell form and key kind.
struct Sample {
    std::int32_t id = 0;
    std::int32_t owner = 0;
    // Read from the column `stage`, so diagnostics about this member speak of `stage`.
    std::int32_t level = 0;
    // Optional, so a row may leave this cell out. A written 0 still counts as set and differs from
    // a missing cell.
    std::optional<std::int32_t> rate;
    double factor = 0;
    // Written as `name=''` for no text or as `_name='key'` for a text key. A plain `name` with
    // content, or an empty key after the underscore, is refused.
    TextRef name;
    NumberList list;
    // Rows may share the value 0, because the key on this column leaves it out. Other values must
    // be unique.
    std::int32_t code = 0;
};

// The order of the keys matters to find_row_indices, which takes a key by its position from 0.
// Position 1 is the unique pair of owner and level, position 4 the group of owner and code.
// Inserting a key before these shifts the numbers used in the tests.
template <>
struct TableSpec<Sample> {
    static constexpr std::string_view name = "cfg_sample";
    // Ties members to column names. The two need not match: level is filled from `stage`.
    static constexpr std::array columns{
        col<&Sample::id>("id"),     col<&Sample::owner>("owner"),   col<&Sample::level>("stage"),
        col<&Sample::rate>("rate"), col<&Sample::factor>("factor"), col<&Sample::name>("name"),
        col<&Sample::list>("list"), col<&Sample::code>("code"),
    };
    using keys =
        KeyList<Unique<&Sample::id>, Unique<&Sample::owner, &Sample::level>, UniqueNonZero<&Sample::code>,
                Group<&Sample::owner>, Group<&Sample::owner, &Sample::code>>;
};

// A table whose row id is a pair of columns.
struct Step {
    std::int32_t chain = 0;
    std::int32_t step = 0;
};

// The one key here is a pair, so this table has no row id of a single column. The static_asserts
// below rest on that.
template <>
struct TableSpec<Step> {
    static constexpr std::string_view name = "cfg_step";
    static constexpr std::array columns{col<&Step::chain>("chain"), col<&Step::step>("step")};
    using keys = KeyList<Unique<&Step::chain, &Step::step>>;
};

// `find(id)` takes a row id of one column only: a number on a pair key would
// be searched among the packed pairs.
template <class T, class Id>
concept finds_by_id = requires(const T& table, Id id) {
    // A call that find() rules out by its constraints makes the concept false, so a refusal can be
    // asserted at compile time. An error inside the body of find() would stop the build instead.
    table.find(id);
};
static_assert(finds_by_id<Table<Sample>, int>);
static_assert(!finds_by_id<Table<Step>, int>);
// A 64-bit number is wide enough to pass for a packed pair, so it has to be refused as well.
static_assert(!finds_by_id<Table<Step>, std::int64_t>);
static_assert(!finds_by_id<Table<Step>, std::string_view>);
static_assert(!finds_by_id<Table<Step>, CellKind>);  // an enumeration
// The pair is looked up by naming both columns. The requires expression only checks that the call
// compiles; no lookup runs.
static_assert(requires(const Table<Step>& t) { t.find<&Step::chain, &Step::step>(7, 20); });

namespace {

using testing::parse_table;

// These two lines come before the rows, so row n is on line n + 2 and the first row is reported as
// `t:3:...`. The extra blank after `stage` must be trimmed from the column name.
constexpr std::string_view kHead =
    "-- head: id | owner | stage  | rate | factor | name | list | code\n"
    "cfg_sample = {}\n";

// Leaves out `rate` and sets `code`, the last column, so that the cell at the far end of the row
// has a value to find.
constexpr std::string_view kRowForCells =
    "cfg_sample[1]={id=1,owner=1,stage=1,factor=0.0,name='',list='',code=7,}\n";

std::string file(std::string_view rows) {
    return std::string(kHead) + std::string(rows);
}

TEST(TableFile, ReadsEveryCellForm) {
    // Row 1 has the id 7, which keeps row numbers and ids apart, and a blank before the `=` of its
    // stage cell. Row 2 gives its cells in reverse order and leaves out `rate`.
    const auto parsed = parse_table<Sample>(
        file("cfg_sample[1]={id=7,owner=2,stage "
             "=1,rate=0,factor=0.035,_name='cfg_sample_name_7',list='20,5,-20,-15',code=0,}\n"
             "cfg_sample[2]={code=9,list='',name='',factor=2.0,stage=2,owner=2,id=3,}\n"
             "cfg_sample[3]={id=1,owner=1,stage=1,factor=8300.0,name='',list='0',code=1024000000,}\n"));
    // Without a table the checks below would dereference null, so the test stops here and shows
    // the first diagnostic.
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& t = *parsed.table;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t.row(1)->id, 7);
    // row() counts from 1, so 0 and size + 1 are the nearest numbers outside the table. Both give
    // null.
    EXPECT_EQ(t.row(0), nullptr);
    EXPECT_EQ(t.row(4), nullptr);

    const Sample& first = *t.row(1);
    EXPECT_EQ(first.rate, 0);  // a written 0 is set
    EXPECT_DOUBLE_EQ(first.factor, 0.035);
    EXPECT_TRUE(first.name.has_key);
    EXPECT_EQ(first.name.key, "cfg_sample_name_7");
    EXPECT_EQ(std::vector<std::int32_t>(first.list.begin(), first.list.end()),
              (std::vector<std::int32_t>{20, 5, -20, -15}));

    const Sample& second = *t.row(2);  // cells in another order, blank before `=`
    EXPECT_EQ(second.level, 2);
    EXPECT_FALSE(second.rate.has_value());
    EXPECT_FALSE(second.name.has_key);
    EXPECT_TRUE(second.list.empty());
    EXPECT_EQ(t.row(3)->list.size(), 1u);
    EXPECT_EQ(t.row(3)->code, 1024000000);

    // The head keeps its declared order, trimmed.
    EXPECT_EQ(t.head()[2], "stage");
    // cell() counts rows and columns from 0, unlike row(). So cell(1, 3) is the `rate` that row 2
    // leaves out, and cell(0, 5) is the text key of row 1.
    EXPECT_EQ(t.cell(1, 3).kind, CellValue::Kind::not_set);
    EXPECT_EQ(t.cell(0, 5).kind, CellValue::Kind::text_key);
    // An empty `name` is a string cell, distinct both from a text key and from a cell that is not
    // set.
    EXPECT_EQ(t.cell(1, 5).kind, CellValue::Kind::string);
    EXPECT_EQ(t.cell(0, 4).kind, CellValue::Kind::real);
}

TEST(TableFile, KeysAndGroups) {
    // The ids 30, 10, 20 are out of order on purpose of the checks below, and two rows share code
    // 0 without breaking the unique key on it.
    const auto parsed = parse_table<Sample>(
        file("cfg_sample[1]={id=30,owner=2,stage=1,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[2]={id=10,owner=1,stage=1,factor=0.0,name='',list='',code=5,}\n"
             "cfg_sample[3]={id=20,owner=2,stage=2,factor=0.0,name='',list='',code=0,}\n"));
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& t = *parsed.table;
    EXPECT_EQ(t.find(10), t.row(2));
    EXPECT_EQ(t.find(11), nullptr);
    // Values follow the order of the columns named in the key: owner 2 and stage 2 pick row 3.
    // Owner 1 and stage 2 both occur, but in no row together, so the next lookup misses.
    EXPECT_EQ((t.find<&Sample::owner, &Sample::level>(2, 2)), t.row(3));
    EXPECT_EQ((t.find<&Sample::owner, &Sample::level>(1, 2)), nullptr);
    EXPECT_EQ(t.find<&Sample::code>(5), t.row(2));
    EXPECT_EQ(t.find<&Sample::code>(0), nullptr);  // 0 names nothing in this key

    const auto group = t.group<&Sample::owner>(2);
    ASSERT_EQ(group.size(), 2u);
    EXPECT_EQ(&group[0], t.row(1));  // row order, not id order
    EXPECT_EQ(&group[1], t.row(3));
    EXPECT_TRUE(t.group<&Sample::owner>(9).empty());

    // The same pair key, given as text. Owner 2 and stage 1 are in row 1, and indices count from
    // 0, hence {0}.
    const std::string_view pair[] = {"2", "1"};
    EXPECT_EQ(t.find_row_indices(1, pair), std::vector<std::size_t>{0});
    // A value that is no number matches nothing; it is not an error.
    const std::string_view bad[] = {"x", "1"};
    EXPECT_TRUE(t.find_row_indices(1, bad).empty());
}

TEST(TableFile, PairKeysAreExact) {
    // Each miss below lands on a row if a part is cut to its low 32 bits.
    const auto parsed = parse_table<Sample>(
        file("cfg_sample[1]={id=1,owner=2,stage=1,factor=0.0,name='',list='',code=1,}\n"
             "cfg_sample[2]={id=2,owner=2,stage=-2147483648,factor=0.0,name='',list='',code=-2147483648,}\n"
             "cfg_sample[3]={id=3,owner=-1,stage=5,factor=0.0,name='',list='',code=5,}\n"));
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& t = *parsed.table;
    // Adding or subtracting 2^32 changes a number but leaves its low 32 bits as they were.
    constexpr std::int64_t k32 = std::int64_t{1} << 32;
    struct Case {
        std::int64_t owner;
        std::int64_t second;  // the stage, and the code of the group
        const Sample* row;
    };
    // Cut to 32 bits, k32 + 1 would become 1 and hit row 1, 2147483648 would become -2147483648
    // and hit row 2, and k32 - 1 would become -1 and hit row 3. The exact values next to them must
    // still be found.
    const Case cases[] = {
        {2, 1, t.row(1)},       {2, k32 + 1, nullptr},      {k32 + 2, 1, nullptr},
        {2, -k32 + 1, nullptr}, {2, -2147483648, t.row(2)}, {2, 2147483648, nullptr},
        {-1, 5, t.row(3)},      {k32 - 1, 5, nullptr},      {INT64_MAX, INT64_MIN, nullptr},
    };
    for (const auto& c : cases) {
        const std::string shown = std::to_string(c.owner) + ", " + std::to_string(c.second);
        EXPECT_EQ((t.find<&Sample::owner, &Sample::level>(c.owner, c.second)), c.row) << shown;
        const auto group = t.group<&Sample::owner, &Sample::code>(c.owner, c.second);
        // An ASSERT, since group[0] is read next and needs a row to be there.
        ASSERT_EQ(group.size(), c.row ? 1u : 0u) << shown;
        if (c.row) {
            EXPECT_EQ(&group[0], c.row) << shown;
        }

        // The strings need names because the views in `values` point into them. Views of
        // temporaries would dangle by the time of the lookups.
        const std::string owner = std::to_string(c.owner), second = std::to_string(c.second);
        const std::string_view values[] = {owner, second};
        // number_of() counts from 1 and the indices from 0, hence the minus one. A miss expects an
        // empty vector.
        const auto expected =
            c.row ? std::vector<std::size_t>{t.number_of(*c.row) - 1} : std::vector<std::size_t>{};
        EXPECT_EQ(t.find_row_indices(1, values), expected) << shown;
        // Position 4 is the group on owner and code. It gives the same rows as the unique pair, as
        // stage equals code in each row.
        EXPECT_EQ(t.find_row_indices(4, values), expected) << shown;
    }
    // One part: a value outside its 32 bits names no row either.
    EXPECT_EQ(t.find<&Sample::code>(k32 + 5), nullptr);
    EXPECT_TRUE(t.group<&Sample::owner>(k32 + 2).empty());
    EXPECT_EQ(t.find(k32 + 1), nullptr);
}

TEST(TableFile, CellPastTheEndIsNotSet) {
    const auto parsed = parse_table<Sample>(file(kRowForCells));
    ASSERT_TRUE(parsed.table) << parsed.first();
    const auto& t = *parsed.table;
    // The last cell of the one row, so that the next column and the next row are truly the first
    // ones outside.
    EXPECT_EQ(t.cell(0, 7).kind, CellValue::Kind::whole);
    // Covers one step past each end and the largest possible index. With SIZE_MAX, a bounds check
    // that adds or multiplies before comparing could wrap round to a small number and let the
    // index through.
    const std::pair<std::size_t, std::size_t> outside[] = {
        {1, 0}, {0, 8}, {1, 8}, {SIZE_MAX, 0}, {0, SIZE_MAX}};
    for (const auto& [index, column] : outside) {
        EXPECT_EQ(t.cell(index, column).kind, CellValue::Kind::not_set) << index << ", " << column;
    }
    // With no rows even the cell at 0, 0 lies outside.
    const auto empty = parse_table<Sample>(kHead);
    ASSERT_TRUE(empty.table) << empty.first();
    EXPECT_EQ(empty.table->cell(0, 0).kind, CellValue::Kind::not_set);
}

TEST(TableFile, EmptyTableHasNoRows) {
    const auto parsed = parse_table<Sample>(kHead);
    ASSERT_TRUE(parsed.table) << parsed.first();
    EXPECT_TRUE(parsed.table->rows().empty());
    // The head is kept even when no row follows it.
    EXPECT_EQ(parsed.table->head().size(), 8u);
}

struct BadCase {
    // Names the case in the failure message, as the cases run in one loop.
    const char* what;
    std::string text;
    std::string diagnostic;  // the first diagnostic, whole
};

// A complete row with `rate` left out. Its code is 0, so a second copy or variant of it does not
// clash on the key for `code`, and a case shows just the fault it was made for.
constexpr std::string_view kRow = "cfg_sample[1]={id=1,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n";

std::string with_row(std::string_view row) {
    return file(row);
}

TEST(TableFile, MalformedInputIsReportedWithPlace) {
    // Places are line and column, both counted from 1. In `cfg_sample[1]={id=1,id=2` the row
    // number is at column 12, the first cell at 16, its value at 19 and the repeated `id` at 21. A
    // repeated key is reported at the start of the later row. The stage 4294967297 is 2^32 + 1,
    // which would pass as 1 if it were cut to 32 bits.
    const BadCase cases[] = {
        {"empty file", "", "t:1:1: expected the head line `-- head: ...`, found an empty file"},
        {"no head", "cfg_sample = {}\n",
         "t:1:1: expected the head line `-- head: <columns separated by ' | '>`"},
        {"wrong table line", "-- head: id\ncfg_other = {}\n",
         "t:2:1: expected the table line `cfg_sample = {}`"},
        {"missing column", "-- head: id\ncfg_sample = {}\n",
         "t:1:1: expected the column `owner` in the head"},
        {"truncated row", with_row("cfg_sample[1]={id=1,owner=1,"),
         "t:3:29: expected `}` closing the row (the line ends early)"},
        {"unterminated string", with_row("cfg_sample[1]={id=1,list='1,2,}\n"),
         "t:3:26: expected the closing `'` of the string (unterminated string)"},
        {"cell outside head",
         with_row("cfg_sample[1]={id=1,owner=1,stage=1,factor=0.0,name='',list='',code=0,extra=1,}\n"),
         "t:3:71: expected a column of the head; `extra` is none"},
        {"repeated cell",
         with_row("cfg_sample[1]={id=1,id=2,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n"),
         "t:3:21: expected each column once per row; `id` repeats"},
        {"row out of sequence",
         with_row("cfg_sample[2]={id=1,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n"),
         "t:3:12: expected row number 1, found 2"},
        {"repeated row number", with_row(std::string(kRow) + std::string(kRow)),
         "t:4:12: expected row number 2, found 1"},
        {"repeated unique key",
         with_row(std::string(kRow) +
                  "cfg_sample[2]={id=1,owner=1,stage=2,factor=0.0,name='',list='',code=0,}\n"),
         "t:4:1: expected a unique `id`; row 2 repeats 1 of row 1 (line 3)"},
        {"beyond 32 bits",
         with_row("cfg_sample[1]={id=2147483648,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n"),
         "t:3:19: column `id`: expected a whole number within 32 bits (-2147483648 to 2147483647)"},
        {"pair key part beyond 32 bits",
         with_row("cfg_sample[1]={id=1,owner=1,stage=4294967297,factor=0.0,name='',list='',code=0,}\n"),
         "t:3:35: column `stage`: expected a whole number within 32 bits (-2147483648 to 2147483647)"},
        {"exponent", with_row("cfg_sample[1]={id=1,owner=1,stage=1,factor=1.0e3,name='',list='',code=0,}\n"),
         "t:3:47: expected a number without an exponent"},
        {"no digits after point",
         with_row("cfg_sample[1]={id=1,owner=1,stage=1,factor=1.,name='',list='',code=0,}\n"),
         "t:3:46: expected digits after the decimal point"},
        {"whole for real",
         with_row("cfg_sample[1]={id=1,owner=1,stage=1,factor=1,name='',list='',code=0,}\n"),
         "t:3:44: column `factor`: expected a real number, found a whole number"},
        {"missing cell", with_row("cfg_sample[1]={id=1,owner=1,stage=1,name='',list='',code=0,}\n"),
         "t:3:1: expected a cell for `factor` in row 1"},
        {"bad number list",
         with_row("cfg_sample[1]={id=1,owner=1,stage=1,factor=0.0,name='',list='1, 2',code=0,}\n"),
         "t:3:61: column `list`: expected a number list: whole numbers separated by ',' without blanks"},
        {"key on plain column",
         with_row("cfg_sample[1]={_id=1,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n"),
         "t:3:16: expected `id` without the underscore: it is no text column"},
        {"NUL byte", with_row(std::string("cfg_sample[1]={id=1") + '\0' + "}\n"),
         "t:3:20: expected text, found a NUL byte"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_table<Sample>(c.text);
        // One fault is enough to withhold the table; no partly filled table comes back.
        EXPECT_FALSE(parsed.table) << c.what;
        // Only the first diagnostic is compared here, since a broken row may lead to more.
        EXPECT_EQ(parsed.first(), c.diagnostic) << c.what;
    }
}

// The same faults in a row followed by many well-formed ones, where the
// fast reader takes rows whose cells are the head's columns in order: a row
// that only looks like one must still be reported.
TEST(TableFile, FaultsAmongWellFormedRowsAreReportedAlike) {
    // Takes the cells with their closing comma, so that a case controls each byte between the
    // braces.
    const auto row = [](int n, std::string_view cells) {
        return "cfg_sample[" + std::to_string(n) + "]={" + std::string(cells) + "}\n";
    };
    std::string rest;
    for (int n = 2; n <= 40; ++n) {
        // These rows hold the eight columns in the order of the head. Ids and stages differ from
        // row to row and code stays 0, so no key repeats and each diagnostic can come from row 1
        // alone.
        rest += row(n, "id=" + std::to_string(n) + ",owner=1,stage=" + std::to_string(n) +
                           ",rate=1,factor=0.5,name='',list='1,2',code=0,");
    }
    struct Case {
        const char* what;
        std::string row;
        // The full list in order, so an extra diagnostic fails as much as a missing one.
        std::vector<std::string> diagnostics;
    };
    // Where a wrong cell takes the place of another, two diagnostics are due: the wrong cell at
    // its own column, then the missing column at the start of the row, which is known only once
    // the row has ended. A cell with a bad value or a needless underscore still counts as given,
    // so it is reported once.
    const Case cases[] = {
        {"last cell missing",
         row(1, "id=1,owner=1,stage=1,rate=1,factor=0.5,name='',list='',"),
         {"t:3:1: expected a cell for `code` in row 1"}},
        {"cell repeated in place of the next",
         row(1, "id=1,id=1,stage=1,rate=1,factor=0.5,name='',list='',code=0,"),
         {"t:3:21: expected each column once per row; `id` repeats",
          "t:3:1: expected a cell for `owner` in row 1"}},
        {"unknown cell in place of one",
         row(1, "id=1,owner=1,stage=1,rate=1,bogus=0.5,name='',list='',code=0,"),
         {"t:3:44: expected a column of the head; `bogus` is none",
          "t:3:1: expected a cell for `factor` in row 1"}},
        {"key on plain column",
         row(1, "_id=1,owner=1,stage=1,rate=1,factor=0.5,name='',list='',code=0,"),
         {"t:3:16: expected `id` without the underscore: it is no text column"}},
        {"whole for real",
         row(1, "id=1,owner=1,stage=1,rate=1,factor=1,name='',list='',code=0,"),
         {"t:3:51: column `factor`: expected a real number, found a whole number"}},
        {"beyond 32 bits",
         row(1, "id=1,owner=1,stage=1,rate=4294967296,factor=0.5,name='',list='',code=0,"),
         {"t:3:42: column `rate`: expected a whole number within 32 bits (-2147483648 to 2147483647)"}},
        {"below 32 bits",
         row(1, "id=1,owner=-2147483649,stage=1,rate=1,factor=0.5,name='',list='',code=0,"),
         {"t:3:27: column `owner`: expected a whole number within 32 bits (-2147483648 to 2147483647)"}},
        {"string for whole",
         row(1, "id=1,owner='1',stage=1,rate=1,factor=0.5,name='',list='',code=0,"),
         {"t:3:27: column `owner`: expected a whole number, found a string"}},
        {"real for whole",
         row(1, "id=1,owner=1.5,stage=1,rate=1,factor=0.5,name='',list='',code=0,"),
         {"t:3:27: column `owner`: expected a whole number, found a real number"}},
        {"text under the plain text column",
         row(1, "id=1,owner=1,stage=1,rate=1,factor=0.5,name='a',list='',code=0,"),
         {"t:3:60: column `name`: expected the empty string, or the text key written under `_name`"}},
        {"empty text key",
         row(1, "id=1,owner=1,stage=1,rate=1,factor=0.5,_name='',list='',code=0,"),
         {"t:3:61: column `name`: expected a text key after the underscore form, found the empty string"}},
        {"number for text",
         row(1, "id=1,owner=1,stage=1,rate=1,factor=0.5,name=0,list='',code=0,"),
         {"t:3:60: column `name`: expected a string, found a whole number"}},
    };
    for (const auto scanner : testing::kScanners) {
        // The object has a name so that it lives through the whole loop body. A nameless temporary
        // would be gone before the parse.
        const testing::UseScanner use(scanner);
        for (const auto& c : cases) {
            const auto parsed = parse_table<Sample>(file(c.row + rest));
            EXPECT_FALSE(parsed.table) << c.what;
            std::vector<std::string> shown;
            for (const auto& d : parsed.diagnostics) shown.push_back(to_string(d));
            EXPECT_EQ(shown, c.diagnostics) << c.what;
        }
    }
    // The counterpart of the cases: with a sound first row the same 39 rows give a table of 40, so
    // the faults above come from row 1.
    const auto sound = parse_table<Sample>(
        file(row(1, "id=1,owner=1,stage=1,rate=1,factor=0.5,name='',list='',code=0,") + rest));
    ASSERT_TRUE(sound.table) << sound.first();
    EXPECT_EQ(sound.table->size(), 40u);
}

// The whole numbers of well-formed rows, at the ends of their range and of
// every length, real numbers of either sign, text cells of both forms and
// a cell that a row may leave out, as each reader stores them.
TEST(TableFile, WellFormedRowsHoldTheirValuesUnderEveryScanner) {
    // Both ends of the 32-bit range, zero, and values of one, two, eight, nine and ten digits,
    // some of them negative.
    const std::int32_t owners[] = {INT32_MIN, INT32_MAX, 0, -7, 9, 10, 123456789, -99999999, 1000000000};
    std::string rows;
    int n = 0;
    for (const std::int32_t owner : owners) {
        ++n;
        const std::string name = n % 2 == 0 ? "_name='key_" + std::to_string(n) + "'" : "name=''";
        // Row 6, for example, has owner 10, stage 6, no rate, factor 6.125, the text key `key_6`
        // and code 6. Rate is missing in each third row, while factor and name change form between
        // odd and even rows. Id, stage and code follow the row number, so the keys stay unique.
        rows += "cfg_sample[" + std::to_string(n) + "]={id=" + std::to_string(n) +
                ",owner=" + std::to_string(owner) + ",stage=" + std::to_string(n) +
                (n % 3 == 0 ? "" : ",rate=-" + std::to_string(n)) +
                ",factor=" + (n % 2 == 0 ? std::to_string(n) + ".125" : "-" + std::to_string(n) + ".25") +
                "," + name + ",list='1,-2',code=" + std::to_string(n) + ",}\n";
    }
    for (const auto scanner : testing::kScanners) {
        const testing::UseScanner use(scanner);
        const auto parsed = parse_table<Sample>(file(rows));
        ASSERT_TRUE(parsed.table) << parsed.first();
        // The loop indexes the rows by the owners, so the sizes must agree first.
        ASSERT_EQ(parsed.table->size(), std::size(owners));
        for (std::size_t i = 0; i < std::size(owners); ++i) {
            const Sample& row = parsed.table->rows()[i];
            const auto number = static_cast<std::int32_t>(i + 1);
            EXPECT_EQ(row.owner, owners[i]);
            EXPECT_EQ(row.level, number);
            EXPECT_EQ(row.rate, number % 3 == 0 ? std::nullopt : std::optional(-number));
            // Fractions of .125 and .25 are exact in binary, so plain equality is right here.
            EXPECT_EQ(row.factor, number % 2 == 0 ? number + 0.125 : -(number + 0.25));
            EXPECT_EQ(row.name.has_key, number % 2 == 0);
            EXPECT_EQ(row.name.key, number % 2 == 0 ? "key_" + std::to_string(number) : "");
            EXPECT_EQ(std::vector<std::int32_t>(row.list.begin(), row.list.end()),
                      (std::vector<std::int32_t>{1, -2}));
            EXPECT_EQ(row.code, number);
        }
    }
}

// A cell name longer than any of the head's, running up to the end of the
// file: the plain reader must not read its value past the end (the
// sanitizer build catches a read beyond the buffer).
TEST(TableFile, ALongUnknownNameAtTheEndIsReportedAlikeByEveryScanner) {
    std::string text = file(std::string(kRow));
    // The row has neither a closing brace nor a line feed, so the digits after the long name are
    // the last bytes of the text. A reader that expects more after a value would run past them.
    text += "cfg_sample[2]={id=2,owner=1," + std::string(120, 'o') + "=123456";
    std::vector<std::string> first_scanner;
    for (const auto scanner : testing::kScanners) {
        const testing::UseScanner use(scanner);
        const auto parsed = parse_table<Sample>(text);
        EXPECT_FALSE(parsed.table);
        std::vector<std::string> shown;
        for (const auto& d : parsed.diagnostics) shown.push_back(to_string(d));
        // The first scanner sets the yardstick and the others must give the same list. No wording
        // is fixed here, only agreement.
        if (first_scanner.empty()) first_scanner = shown;
        EXPECT_EQ(shown, first_scanner);
    }
    // Equal but empty lists would pass the loop, so this demands that at least one diagnostic was
    // given.
    EXPECT_FALSE(first_scanner.empty());
}

TEST(TableFile, ReportsEveryProblemOfAFile) {
    // Each fault once: the rows after a broken or misnumbered row line stay in sequence.
    const auto parsed = parse_table<Sample>(
        file("cfg_sample[1]={id=x,}\n"
             "cfg_sample[2]={id=1,owner=1,stage=1,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[3]={id=1,owner=1,stage=2,factor=0.0,name='a',list='',code=0,}\n"
             "cfg_sample[9]={id=4,owner=1,stage=4,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[5]={id=5,owner=1,stage=5,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[7]={id=7,owner=1,stage=7,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[8]={id=8,owner=1,stage=8,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[8]={id=9,owner=1,stage=9,factor=0.0,name='',list='',code=0,}\n"
             "cfg_sample[9]={id=10,owner=1,stage=10,factor=0.0,name='',list='',code=0,}\n"));
    EXPECT_FALSE(parsed.table);
    std::vector<std::string> shown;
    for (const auto& d : parsed.diagnostics) shown.push_back(to_string(d));
    EXPECT_EQ(shown,
              (std::vector<std::string>{
                  "t:3:19: expected a whole number, a real number or a string in single quotes for `id`",
                  "t:5:53: column `name`: expected the empty string, or the text key written under `_name`",
                  "t:6:12: expected row number 4, found 9",
                  "t:8:12: expected row number 6, found 7",
                  "t:10:12: expected row number 9, found 8",
                  "t:5:1: expected a unique `id`; row 3 repeats 1 of row 2 (line 4)",
              }));
}

// A table larger than a piece is read through pieces of whole lines: rows,
// cells and diagnostics come out as from the whole file, with rows and
// faults right after the ends of pieces, a line longer than a piece and a
// last line without its line feed.
class TablePieces : public ::testing::Test {
protected:
    // Process id and test name go into the path, so tests running at the same time in separate
    // processes do not write to one file.
    void SetUp() override {
        path_ = std::filesystem::temp_directory_path() /
                ("gamedata-pieces-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    // Removing a file that does not exist is no error, which matters for a test of this class that
    // writes none.
    void TearDown() override { std::filesystem::remove(path_); }

    // The rows of a file of about three pieces; `fault(n)` may replace row n.
    template <class Fault>
    std::string big_file(Fault fault) const {
        std::string text(kHead);
        for (int n = 1; n <= 9000; ++n) {
            // An empty string means "no replacement", so a fault cannot stand for an empty line.
            std::string row = fault(n);
            if (row.empty()) {
                // Row 4000 gets a text key longer than a whole piece, so this line cannot fit into
                // a single piece of the usual size.
                const std::string key = n == 4000 ? std::string(FilePieces::kPieceBytes + 1000, 'k')
                                                  : "cfg_sample_name_" + std::to_string(n);
                // Row 10, for example, has owner 3, stage 10, factor 10.25, list `10,-0` and code
                // 30. Id and stage are the row number and code is three times that, so no unique
                // key repeats, while the owners 0 to 6 form large groups.
                row = "cfg_sample[" + std::to_string(n) + "]={id=" + std::to_string(n) +
                      ",owner=" + std::to_string(n % 7) + ",stage=" + std::to_string(n) +
                      ",factor=" + std::to_string(n % 13) + ".25,_name='" + key + "',list='" +
                      std::to_string(n) + ",-" + std::to_string(n % 5) + "',code=" + std::to_string(n * 3) +
                      ",}";
            }
            text += row;
            // No line feed after the last row: the end of the file has to close it.
            if (n != 9000) text += '\n';
        }
        return text;
    }

    // The table and the diagnostics, read from the file in pieces and whole.
    std::pair<std::string, std::string> both_ways(const std::string& text) const {
        {
            // The inner block closes the stream, and so flushes it, before the file is opened for
            // reading. Binary mode keeps the bytes the same as in `text`, which the offsets and
            // columns depend on.
            std::ofstream out(path_, std::ios::binary);
            out << text;
        }
        // Turns a result into one string: a line for each row with kind, whole, real and text of
        // its cells, then a line for each diagnostic. Without a table only the diagnostics appear,
        // so good and bad input can both be compared as strings.
        const auto show = [](const std::unique_ptr<Table<Sample>>& table, DiagnosticSink& sink) {
            std::string shown;
            if (table) {
                for (std::size_t i = 0; i < table->size(); ++i) {
                    for (std::size_t c = 0; c < table->head().size(); ++c) {
                        const CellValue v = table->cell(i, c);
                        shown += std::to_string(static_cast<int>(v.kind)) + ':' + std::to_string(v.whole) +
                                 ':' + std::to_string(v.real) + ':' + std::string(v.text) + ',';
                    }
                    shown += '\n';
                }
            }
            std::vector<Diagnostic> diagnostics;
            sink.flush_to(diagnostics);
            for (const auto& d : diagnostics) shown += to_string(d) + '\n';
            return shown;
        };
        // Both sinks carry the same name, otherwise the diagnostics would differ in their first
        // word.
        DiagnosticSink pieces_sink("t");
        FileBuffer file;
        EXPECT_TRUE(open_file(path_, file, pieces_sink));
        EXPECT_EQ(file.view(), "");  // opened, not read
        // The buffer is handed over to the parser, which reads the file from here on; `file` is
        // not used again.
        const auto in_pieces = Table<Sample>::parse(std::move(file), pieces_sink);
        DiagnosticSink whole_sink("t");
        const auto whole = Table<Sample>::parse(testing::buffer_of(text), whole_sink);
        return {show(in_pieces, pieces_sink), show(whole, whole_sink)};
    }

    std::filesystem::path path_;
};

TEST_F(TablePieces, ReadLikeTheWholeFile) {
    const std::string text = big_file([](int) { return std::string(); });
    // Guards the test itself: with larger pieces or a smaller file, the later pieces would no
    // longer be exercised.
    ASSERT_GT(text.size(), 3 * FilePieces::kPieceBytes);
    const auto [in_pieces, whole] = both_ways(text);
    // One line feed per row and nothing more shows that there is a table and no diagnostic.
    // Without this, two equal failures would pass the comparison below.
    EXPECT_EQ(std::count(in_pieces.begin(), in_pieces.end(), '\n'), 9000);
    EXPECT_EQ(in_pieces, whole);
}

TEST_F(TablePieces, KeysOfManyRowsFindTheirRows) {
    DiagnosticSink sink("t");
    const auto t =
        Table<Sample>::parse(testing::buffer_of(big_file([](int) { return std::string(); })), sink);
    ASSERT_TRUE(t);
    // The first two rows, one in the middle and the last two. Id and row number are the same in
    // this file, so the expected row follows from n.
    for (const int n : {1, 2, 4500, 8999, 9000}) {
        EXPECT_EQ(t->find(n), t->row(static_cast<std::size_t>(n))) << n;
        EXPECT_EQ((t->find<&Sample::owner, &Sample::level>(n % 7, n)), t->row(static_cast<std::size_t>(n)))
            << n;
        EXPECT_EQ(t->find<&Sample::code>(n * 3), t->row(static_cast<std::size_t>(n))) << n;
    }
    EXPECT_EQ(t->find(9001), nullptr);
    EXPECT_EQ(t->group<&Sample::owner>(3).size(), 1286u);  // 3, 10, ... 8998
}

TEST_F(TablePieces, FaultsAfterTheEndsOfPiecesAtTheirLines) {
    // Rows at and after each end of a piece, found in the file written once.
    const std::string sound = big_file([](int) { return std::string(); });
    // Row 9000 is always among them: it is the last line and has no line feed.
    std::vector<int> faulty{9000};
    // Pieces end at line ends, not at exact multiples of their size. Steps of half a piece
    // therefore mark more places than the multiples alone.
    for (std::size_t end = FilePieces::kPieceBytes; end < sound.size(); end += FilePieces::kPieceBytes / 2) {
        const auto line =
            static_cast<int>(std::count(sound.begin(), sound.begin() + static_cast<long>(end), '\n'));
        faulty.push_back(line - 2);  // row n is on line n + 2
        faulty.push_back(line - 1);
    }
    const std::string text = big_file([&faulty](int n) {
        if (std::find(faulty.begin(), faulty.end(), n) == faulty.end()) return std::string();
        // The bad value is `stage=x`. The row keeps its proper number, so no fault of sequence is
        // added.
        return "cfg_sample[" + std::to_string(n) + "]={id=" + std::to_string(n) +
               ",owner=1,stage=x,factor=0.0,name='',list='',code=0,}";
    });
    const auto [in_pieces, whole] = both_ways(text);
    // Makes sure that the faults were reported at all; equality alone would also hold if both ways
    // missed them.
    EXPECT_NE(in_pieces.find("expected a whole number, a real number or a string"), std::string::npos);
    EXPECT_EQ(in_pieces, whole);
}

TEST_F(TablePieces, NulInALaterPieceAtItsLine) {
    std::string text = big_file([](int) { return std::string(); });
    const std::size_t at = text.find("cfg_sample[8000]=");
    text[at + 3] = '\0';
    const auto [in_pieces, whole] = both_ways(text);
    // This line is the whole result: no table, and no further diagnostic for the row that the byte
    // has broken.
    EXPECT_EQ(in_pieces, "t:8002:4: expected text, found a NUL byte\n");
    EXPECT_EQ(in_pieces, whole);
}

TEST(NumberList, Forms) {
    // Declared before the span, which owns no numbers, so that the arena outlives it.
    Arena arena;
    std::span<const std::int32_t> out;
    ASSERT_TRUE(parse_number_list("0,0,0,0", out, arena));
    EXPECT_EQ(out.size(), 4u);
    // Both ends of the range are accepted. Leading zeros do not change the base, so 007 is 7, and
    // -0 is plain 0.
    ASSERT_TRUE(parse_number_list("-2147483648,2147483647,007,-0", out, arena));
    EXPECT_EQ(std::vector<std::int32_t>(out.begin(), out.end()),
              (std::vector<std::int32_t>{INT32_MIN, INT32_MAX, 7, 0}));
    // Every digit count, each with more of the list after it.
    ASSERT_TRUE(parse_number_list(
        "1,12,123,1234,12345,123456,1234567,12345678,123456789,-7654321,0,00000042,5", out, arena));
    EXPECT_EQ(std::vector<std::int32_t>(out.begin(), out.end()),
              (std::vector<std::int32_t>{1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 123456789,
                                         -7654321, 0, 42, 5}));
    // Refused are empty items, a plus sign, blanks, a lone or doubled minus and values one beyond
    // either end of the range. Several faults are repeated with more numbers after them, so that a
    // reader working on many bytes at once has to notice them in mid-text as well.
    for (const char* bad : {",",
                            "1,",
                            ",1",
                            "1,,2",
                            "+1",
                            " 1",
                            "1 ",
                            "a",
                            "99999999999",
                            "-",
                            "2147483648",
                            "-2147483649",
                            "1,-",
                            "--1",
                            "1-2",
                            "1234567a,1,2,3",
                            "12,34x,5678901",
                            "1,2147483648,1,2,3",
                            "99999999999,1,2,3",
                            "1,-,12345678"}) {
        EXPECT_FALSE(parse_number_list(bad, out, arena)) << bad;
    }
}

// Short lists and long ones are read by different ways: the lengths around
// the switch, whole and with a fault after their last number.
TEST(NumberList, LongLists) {
    Arena arena;
    std::span<const std::int32_t> out;
    for (const std::size_t count : {63u, 64u, 65u, 200u}) {
        std::string text;
        std::vector<std::int32_t> expected;
        for (std::size_t i = 0; i < count; ++i) {
            // Values run from -500 and 7419 up to 1575381, so the lengths of the numbers vary. The
            // cast comes before the subtraction; in unsigned arithmetic the first value would wrap
            // instead of being -500.
            const auto value = static_cast<std::int32_t>(i * 7919) - 500;
            text += (i == 0 ? "" : ",") + std::to_string(value);
            expected.push_back(value);
        }
        ASSERT_TRUE(parse_number_list(text, out, arena)) << count;
        EXPECT_EQ(std::vector<std::int32_t>(out.begin(), out.end()), expected) << count;
        // The three faults follow a list that was just accepted, so a refusal can only come from
        // the end: an empty item, a stray letter, a number one past the range.
        EXPECT_FALSE(parse_number_list(text + ",", out, arena)) << count;
        EXPECT_FALSE(parse_number_list(text + "x", out, arena)) << count;
        EXPECT_FALSE(parse_number_list(text + ",2147483648", out, arena)) << count;
    }
}

// Reals of few digits are read by a shortcut; it must give the same value,
// to the last bit, as the general reader, and leave the rest to it.
TEST(RealCell, SameValueAsTheGeneralReader) {
    Arena arena;
    DiagnosticSink sink("t", 10);
    const CellContext ctx{arena, sink};
    for (const char* text :
         {"0.0", "-0.0", "0.1", "0.035", "-12.5", "3.14159", "123456789012.345", "0.000000000000001",
          "999999999999999.0", "0.30000000000000004", "1234567890123456.5", "-0.00000000000000000000000123",
          "17976931348623157000000000000000.0"}) {
        RawCell cell;
        // The cell is filled in by hand, with its kind and its text, so parse_real is tested
        // without a table around it.
        cell.kind = CellKind::real;
        cell.text = text;
        // The two results start from different values that none of the texts stands for. If one
        // reader left its result untouched, the comparison would fail.
        double fast = 1.0;
        ASSERT_TRUE(parse_real(cell, fast, ctx)) << text;
        double general = 2.0;
        std::from_chars(cell.text.data(), cell.text.data() + cell.text.size(), general,
                        std::chars_format::fixed);
        // The bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost
        // sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(fast), std::bit_cast<std::uint64_t>(general)) << text;
    }
}

}  // namespace
}  // namespace gamedata
