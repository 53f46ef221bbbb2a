// A copy of the shipped data set with one or several files damaged: the load
// hands out nothing, names every fault by file, line and column with what
// was expected there (and nothing else), and the command-line tool exits
// non-zero with the same diagnostics.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/core/file.hpp"
#include "robustness/scratch.hpp"
#include "support/cli.hpp"

namespace gamedata {
namespace {

using testing::ScratchData;

constexpr std::string_view kGoods = "cfg/cfg_goods";
constexpr std::string_view kSettings = "cfg/cfg_config";

// A diagnostic a case must cause, kept free of the scratch folder's path until shown() adds it.
// Line and column count from 1; 0 and 0 mean the fault concerns the file or folder as a whole.
struct Expected {
    std::string file;  // under the root
    std::uint32_t line;
    std::uint32_t column;
    std::string message;
};

// Expected and actual diagnostics both go through to_string(), so tests compare the very lines a
// user reads, and a mismatch prints legibly.
std::vector<std::string> shown(const ScratchData& data, const std::vector<Expected>& expected) {
    std::vector<std::string> out;
    for (const auto& e : expected)
        out.push_back(to_string(Diagnostic{data.file_name(e.file), e.line, e.column, e.message}));
    return out;
}

std::vector<std::string> shown(const std::vector<Diagnostic>& diagnostics) {
    std::vector<std::string> out;
    for (const auto& d : diagnostics) out.push_back(to_string(d));
    return out;
}

// Turns a zero-based offset in a line into the one-based column of a diagnostic: offset 10 is
// column 11. Given the length of a cut line, it yields the column just past its end.
std::uint32_t col(std::size_t index) {
    return static_cast<std::uint32_t>(index + 1);
}

// The start of the value of cell `column` in a row line.
std::size_t value_at(const std::string& line, std::string_view column) {
    // The comma in front keeps a name from matching the tail of a longer one, but it also means
    // that the row's first cell cannot be found this way.
    const std::size_t at = line.find("," + std::string(column) + "=");
    EXPECT_NE(at, std::string::npos) << column << " in " << line;
    // Skips the comma, the name and the equals sign: for `,value=7` found at 20 the value starts
    // at 20 + 5 + 2 = 27.
    return at + column.size() + 2;
}

// Replaces the value of cell `column` in a row line.
std::string with_value(std::string line, std::string_view column, std::string_view value) {
    const std::size_t first = value_at(line, column);
    // The value is taken to end at the next comma, so this suits numbers but not strings that
    // contain commas. The start of the value does not move, which lets callers work out the column
    // from the undamaged line.
    line.replace(first, line.find(',', first) - first, value);
    return line;
}

// Counts the empty piece after a final newline as a line: "a\nb\n" gives 3. For a text that ends
// in a newline, the last real line is therefore this count less one.
std::uint32_t line_count(const std::string& text) {
    return static_cast<std::uint32_t>(std::count(text.begin(), text.end(), '\n') + 1);
}

// Gives the one-based number of the first line with that beginning. If there is none, the test is
// marked failed and 1 is returned, so the caller can still go on.
std::size_t line_of(const ScratchData& data, std::string_view rel, std::string_view starts_with) {
    const std::string text = data.read(rel);
    std::size_t n = 1;
    for (std::size_t at = 0; at < text.size(); at = text.find('\n', at) + 1, ++n) {
        if (std::string_view(text).substr(at).starts_with(starts_with)) return n;
        // Stops on a last line without a newline; otherwise npos + 1 would wrap to 0 and the
        // search would start over without end.
        if (text.find('\n', at) == std::string::npos) break;
    }
    ADD_FAILURE() << "no line of " << rel << " starts with " << starts_with;
    return 1;
}

std::string language_folder(const ScratchData& data) {
    return "cfg/localization/" + std::string(to_string(data.language()));
}

// One way to spoil a copy. `apply` edits the files on disk and returns the diagnostics that the
// edit must cause, in report order; `what` labels failures and is also the name by which fault()
// finds the case, so it has to be unique.
struct Damage {
    const char* what;
    std::function<std::vector<Expected>(const ScratchData&)> apply;
};

// Each case damages the copy in one place and gives the diagnostics it must
// cause; places are found in the shipped lines, so that the cases hold while
// the data grows.
const std::vector<Damage>& single_faults() {
    // Built once and kept for the whole run, which is why fault() can hand out references into it.
    static const std::vector<Damage> cases{
        {"empty table file",
         [](const ScratchData& d) -> std::vector<Expected> {
             d.write(kGoods, "");
             return {
                 {std::string(kGoods), 1, 1, "expected the head line `-- head: ...`, found an empty file"}};
         }},
        {"missing table file",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove(d.path(kGoods));
             return {{std::string(kGoods), 0, 0, "expected a data file, but there is none"}};
         }},
        {"directory in place of a table file",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove(d.path(kGoods));
             std::filesystem::create_directory(d.path(kGoods));
             return {
                 {std::string(kGoods), 0, 0, "expected a regular file, found a directory or special file"}};
         }},
        {"named pipe in place of a table file (refused, not waited on)",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove(d.path(kGoods));
             // Opening a pipe that nobody writes to normally blocks, so a loader that simply
             // opened the path would hang here instead of failing.
             EXPECT_EQ(::mkfifo(d.path(kGoods).c_str(), 0644), 0);
             return {
                 {std::string(kGoods), 0, 0, "expected a regular file, found a directory or special file"}};
         }},
        // Sparse files: their size costs no disk, and is refused before any of it is read.
        {"table file just above the size limit",
         [](const ScratchData& d) -> std::vector<Expected> {
             // One byte over the limit, to pin the boundary. The message spells out both sizes, so
             // a change of kMaxDataFileBytes needs a change of this text and the next case's.
             std::filesystem::resize_file(d.path(kGoods), kMaxDataFileBytes + 1);
             return {{std::string(kGoods), 0, 0,
                      "expected a data file of at most 268435456 bytes, found 268435457 bytes"}};
         }},
        {"text table of 64 GiB",
         [](const ScratchData& d) -> std::vector<Expected> {
             // The shift has to be done in a 64-bit type, as 64 << 30 = 68719476736 does not fit
             // an int.
             std::filesystem::resize_file(d.path(d.text_path("cfg_goods_kv")), std::uintmax_t{64} << 30);
             return {{d.text_path("cfg_goods_kv"), 0, 0,
                      "expected a data file of at most 268435456 bytes, found 68719476736 bytes"}};
         }},
        {"missing text table",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove(d.path(d.text_path("cfg_goods_kv")));
             return {{d.text_path("cfg_goods_kv"), 0, 0, "expected a data file, but there is none"}};
         }},
        // A directory that is missing is one problem, not one for each file
        // it should hold; the files elsewhere are still checked.
        {"missing configuration folder",
         [](const ScratchData& d) -> std::vector<Expected> {
             // The settings, the language folder and the goods table all lie under this folder,
             // yet only the folder itself is named.
             std::filesystem::remove_all(d.path("cfg"));
             return {{"cfg", 0, 0, "expected a data directory, but there is none"}};
         }},
        {"missing language folder, and a damaged table beside it",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove_all(d.path(language_folder(d)));
             // The second fault shows that the missing folder does not stop the check of tables
             // outside it. The folder is reported first.
             d.write(kGoods, "");
             return {
                 {language_folder(d), 0, 0, "expected a data directory, but there is none"},
                 {std::string(kGoods), 1, 1, "expected the head line `-- head: ...`, found an empty file"}};
         }},
        {"file in place of the language folder",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove_all(d.path(language_folder(d)));
             // The folder must be gone before a file can take its name.
             d.write(language_folder(d), "");
             return {{language_folder(d), 0, 0, "expected a data directory, found a file"}};
         }},
        // A file in place of a folder above it: the language folder is not there.
        {"file in place of the localization folder",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove_all(d.path("cfg/localization"));
             // The file now stands one level higher, so the language folder counts as missing and
             // not as a file, in contrast to the case before.
             d.write("cfg/localization", "");
             return {{language_folder(d), 0, 0, "expected a data directory, but there is none"}};
         }},
        {"directory in place of the settings file",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::filesystem::remove(d.path(kSettings));
             std::filesystem::create_directory(d.path(kSettings));
             return {{std::string(kSettings), 0, 0,
                      "expected a regular file, found a directory or special file"}};
         }},
        {"row line cut after a cell",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string line = d.line(kGoods, 3);
             // Cuts right after the first comma in the second half of the line, so the last cell
             // kept is whole and only the closing brace is wanting. With 40 characters kept, the
             // fault is at column 41.
             const std::size_t cut = line.find(',', line.size() / 2) + 1;
             d.replace_line(kGoods, 3, line.substr(0, cut));
             return {
                 {std::string(kGoods), 3, col(cut), "expected `}` closing the row (the line ends early)"}};
         }},
        {"file cut inside its last row",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string text = d.read(kGoods);
             // Starting two characters before the end steps over the final newline, so the search
             // finds the one in front of the last row.
             const std::size_t last = text.rfind('\n', text.size() - 2) + 1;
             const std::size_t cut = text.find(',', last + (text.size() - last) / 2) + 1;
             d.write(kGoods, text.substr(0, cut));
             // `cut` is an offset in the file; taking away `last` makes it an offset in the row.
             // The line number comes from the undamaged text, which ends in a newline, hence the
             // minus one.
             return {{std::string(kGoods), line_count(text) - 1, col(cut - last),
                      "expected `}` closing the row (the line ends early)"}};
         }},
        {"unterminated string",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 4);
             const std::size_t close = line.rfind('\'');
             const std::size_t open = line.rfind('\'', close - 1);
             // Removes the last quote of the row, so its final string never closes. The fault is
             // placed on the opening quote, which lies before the erased one and so does not move.
             d.replace_line(kGoods, 4, line.erase(close, 1));
             return {{std::string(kGoods), 4, col(open),
                      "expected the closing `'` of the string (unterminated string)"}};
         }},
        {"cell outside the head",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 5);
             // The new cell goes in right behind the opening brace, so its name starts at this
             // offset and that is where the fault points.
             const std::size_t at = line.find("={") + 2;
             d.replace_line(kGoods, 5, line.insert(at, "bogus=1,"));
             return {{std::string(kGoods), 5, col(at), "expected a column of the head; `bogus` is none"}};
         }},
        {"repeated cell, written with a blank before `=`",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 6);
             const std::size_t first = line.find("={") + 2;
             // Copies the first cell with its comma, so it can go in front of the closing brace as
             // a well-formed cell. The blank before the equals sign shows that the name is
             // compared without it. The message names `gid`, so that must stay the first cell.
             std::string cell = line.substr(first, line.find(',', first) + 1 - first);
             cell.insert(cell.find('='), " ");
             const std::size_t at = line.size() - 1;
             d.replace_line(kGoods, 6, line.insert(at, cell));
             return {{std::string(kGoods), 6, col(at), "expected each column once per row; `gid` repeats"}};
         }},
        {"row number out of sequence",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 7);
             d.replace_line(kGoods, 7, line.replace(0, line.find(']'), "cfg_goods[50"));
             return {{std::string(kGoods), 7, 11, "expected row number 5, found 50"}};
         }},
        {"row number out of sequence after a comment line",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 7);
             d.replace_line(kGoods, 7, "-- c\n" + line.replace(0, line.find(']'), "cfg_goods[50"));
             return {{std::string(kGoods), 8, 11, "expected row number 5, found 50"}};
         }},
        {"row number repeated",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 8);
             d.replace_line(kGoods, 8, line.replace(0, line.find(']'), "cfg_goods[5"));
             return {{std::string(kGoods), 8, 11, "expected row number 6, found 5"}};
         }},
        {"row missing from the sequence",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string text = d.read(kGoods);
             const std::size_t at = text.find("\ncfg_goods[3]=") + 1;
             d.write(kGoods, text.substr(0, at) + text.substr(text.find('\n', at) + 1));
             return {{std::string(kGoods), 5, 11, "expected row number 3, found 4"}};
         }},
        {"repeated value in a unique key",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string first = d.line(kGoods, 3);
             const std::size_t at = first.find("gid=") + 4;
             const std::string gid = first.substr(at, first.find(',', at) - at);
             std::string line = d.line(kGoods, 9);
             const std::size_t own = line.find("gid=") + 4;
             d.replace_line(kGoods, 9, line.replace(own, line.find(',', own) - own, gid));
             return {{std::string(kGoods), 9, 1,
                      "expected a unique `gid`; row 7 repeats " + gid + " of row 1 (line 3)"}};
         }},
        {"whole number beyond 32 bits",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string line = d.line(kGoods, 10);
             // One more than the largest 32-bit signed number, 2147483647.
             d.replace_line(kGoods, 10, with_value(line, "value", "2147483648"));
             return {{std::string(kGoods), 10, col(value_at(line, "value")),
                      "column `value`: expected a whole number within 32 bits (-2147483648 to 2147483647)"}};
         }},
        {"real number with an exponent",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string line = d.line(kGoods, 11);
             // The number is sound up to `1.0`, so the fault sits three characters into the value,
             // on the `e`.
             d.replace_line(kGoods, 11, with_value(line, "value", "1.0e3"));
             return {{std::string(kGoods), 11, col(value_at(line, "value") + 3),
                      "expected a number without an exponent"}};
         }},
        {"real number without digits after the point",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string line = d.line(kGoods, 12);
             // The fault is two characters into the value, right behind the point, where a digit
             // has to follow.
             d.replace_line(kGoods, 12, with_value(line, "value", "1."));
             return {{std::string(kGoods), 12, col(value_at(line, "value") + 2),
                      "expected digits after the decimal point"}};
         }},
        {"NUL byte",
         [](const ScratchData& d) -> std::vector<Expected> {
             std::string line = d.line(kGoods, 13);
             const std::size_t at = line.size() / 2;
             line[at] = '\0';
             d.replace_line(kGoods, 13, line);
             return {{std::string(kGoods), 13, col(at), "expected text, found a NUL byte"}};
         }},
        {"escape above \\255 in a text table",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string rel = d.text_path("UILocalizationConfig");
             std::string line = d.line(rel, 2);
             const std::size_t at = line.find('"') + 1;
             // Inserts a backslash and the digits 256, read as a decimal byte value; 255 is the
             // most a byte can hold. The fault points at the backslash.
             d.replace_line(rel, 2, line.insert(at, "\\256"));
             return {{rel, 2, col(at), "expected a byte escape of at most \\255, found \\256"}};
         }},
        {"unknown escape in a text table",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string rel = d.text_path("SysErrCodeLocalizationConfig");
             std::string line = d.line(rel, 3);
             const std::size_t at = line.find('"') + 1;
             // The doubled backslash puts the two characters `\t` into the file, not a tab.
             d.replace_line(rel, 3, line.insert(at, "\\t"));
             return {{rel, 3, col(at), "expected the escape `\\n` or `\\` with one to three decimal digits"}};
         }},
        {"text table without its closing brace",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string rel = d.text_path("UILocalizationConfig_update");
             const std::string text = d.read(rel);
             const std::string cut = text.substr(0, text.rfind("}\n"));
             d.write(rel, cut);
             // The cut text still ends in a newline, so line_count() without the minus one gives
             // the empty line behind it, where the brace should have been.
             return {{rel, line_count(cut), 1, "expected `}` closing the table, the file ends"}};
         }},
        {"settings line without `=`",
         [](const ScratchData& d) -> std::vector<Expected> {
             // The line is looked up by its beginning and not by a fixed number, so the case holds
             // if lines are added to the settings above it.
             const std::size_t n = line_of(d, kSettings, "ServerIndex");
             d.replace_line(kSettings, n, "ServerIndex 4");
             return {{std::string(kSettings), static_cast<std::uint32_t>(n), 1,
                      "expected a setting `<name> = <value>`"}};
         }},
        {"settings value of the wrong kind",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::size_t n = line_of(d, kSettings, "DEBUG_FPS");
             d.replace_line(kSettings, n, "DEBUG_FPS = 0");
             // `DEBUG_FPS = ` takes twelve characters, so the value starts at column 13. A 0 is
             // not accepted for `false`.
             return {{std::string(kSettings), static_cast<std::uint32_t>(n), 13,
                      "setting `DEBUG_FPS`: expected `true` or `false`"}};
         }},
        {"setting after the `]]` closing the settings comment",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::size_t n = line_of(d, kSettings, "]]");
             const std::size_t next = line_of(d, kSettings, "ServerIndex");
             // The setting has to be copied before its own line is blanked. Blanking it leaves the
             // setting in one place only and keeps the line numbers, so the text behind the
             // brackets, at column 4, is the single fault.
             d.replace_line(kSettings, n, "]] " + d.line(kSettings, next));
             d.replace_line(kSettings, next, "");
             return {{std::string(kSettings), static_cast<std::uint32_t>(n), 4,
                      "expected the end of the line after `]]` closing the comment block"}};
         }},
        {"settings comment block not closed",
         [](const ScratchData& d) -> std::vector<Expected> {
             const std::string text = d.read(kSettings);
             const std::size_t close = text.find("]]\n");
             // Drops the closing brackets with their newline, three characters in all. The comment
             // then stays open to the end of the file, and the fault is reported there.
             const std::string damaged = text.substr(0, close) + text.substr(close + 3);
             d.write(kSettings, damaged);
             return {{std::string(kSettings), line_count(damaged) - 1, 1,
                      "expected `]]` closing the comment block"}};
         }},
    };
    return cases;
}

// Checks one damaged copy twice, through the library and through the command-line tool, against
// the same list. The list must be complete and in report order, since the comparisons are for
// equality: an extra diagnostic fails just as a missing one does.
void expect_refused(const ScratchData& data, const std::vector<std::string>& expected, const char* what) {
    const LoadResult result = data.load();
    EXPECT_FALSE(result) << what;
    EXPECT_EQ(result.data, nullptr) << what;
    EXPECT_EQ(shown(result.diagnostics), expected) << what;

    // No language is passed, so the tool's default has to lead to the same diagnostics as
    // data.load() does.
    const auto run = testing::run_cli({"--root", data.root().string(), "summary"});
    EXPECT_EQ(run.exit_code, 3) << what;
    // A refused data set leaves standard output empty; the whole report goes to the error stream.
    EXPECT_TRUE(run.out.empty()) << what;
    std::string report;
    for (const auto& line : expected) report += line + "\n";
    // The total equals the number of lines only while all problems are listed, so this helper is
    // not for copies with more than 50 of them.
    report += "gamedata: the data set did not load (" + std::to_string(expected.size()) + " problem(s))\n";
    EXPECT_EQ(run.err, report) << what;
}

// The baseline for the other tests: if the untouched copy did not load, their diagnostics would
// prove nothing about the damage.
TEST(DamagedData, TheShippedCopyLoads) {
    const ScratchData data;
    const LoadResult result = data.load();
    ASSERT_TRUE(result) << (result.diagnostics.empty() ? "" : to_string(result.diagnostics.front()));
}

TEST(DamagedData, EachFaultIsNamedAndNothingIsHandedOut) {
    for (const Damage& c : single_faults()) {
        // Each case gets a fresh copy, so faults cannot mix and line numbers refer to the shipped
        // file.
        const ScratchData data;
        const auto expected = c.apply(data);
        expect_refused(data, shown(data, expected), c.what);
    }
}

const Damage& fault(std::string_view what) {
    for (const Damage& c : single_faults()) {
        // One side is a string_view, so the texts are compared and not the pointers.
        if (c.what == what) return c;
    }
    ADD_FAILURE() << "no case " << what;
    // There is no case to return a reference to, so the run ends here, after the failure has been
    // recorded.
    std::abort();
}

// Applies many cases to one copy. They can be combined because each touches its own line or file
// and none adds or removes a line of the goods table, so the positions each case works out remain
// true. Adding a case that shifts lines would break that.
TEST(DamagedData, EveryFaultOfOneDataSetIsReportedInOneRun) {
    const ScratchData data;
    std::vector<Expected> expected;
    // Each case is applied to the copy as the earlier ones left it, and its diagnostics are
    // appended, so the calls must follow the order of the report.
    const auto add = [&](std::string_view what) {
        const auto more = fault(what).apply(data);
        expected.insert(expected.end(), more.begin(), more.end());
    };
    // In the order of the report: the settings, the text tables, the
    // configuration tables, each file's faults in line order.
    add("settings line without `=`");
    add("unknown escape in a text table");
    add("missing text table");
    // Several faults in one table file, the last far from the others.
    add("row line cut after a cell");
    add("unterminated string");
    add("row number out of sequence");
    add("row number repeated");
    add("whole number beyond 32 bits");
    // The last row, found in the damaged file; the minus one allows for the newline at its end.
    const std::uint32_t last = line_count(data.read(kGoods)) - 1;
    const std::string line = data.line(kGoods, last);
    data.replace_line(kGoods, last, with_value(line, "group", "'x'"));
    expected.push_back({std::string(kGoods), last, col(value_at(line, "group")),
                        "column `group`: expected a whole number, found a string"});

    const LoadResult result = data.load();
    EXPECT_FALSE(result);
    // Equality covers the order as well as the content.
    EXPECT_EQ(shown(result.diagnostics), shown(data, expected));
}

TEST(DamagedData, ProblemsPastTheListedOnesAreCounted) {
    const ScratchData data;
    std::string text = data.read(kGoods);
    std::size_t damaged = 0;
    for (std::size_t at = text.find(",group="); at != std::string::npos; at = text.find(",group=", at + 1)) {
        // 7 is the length of `,group=`. The text up to the next comma is replaced by a string,
        // which gives one fault for each match.
        text.replace(at + 7, text.find(',', at + 7) - (at + 7), "'x'");
        ++damaged;
    }
    data.write(kGoods, text);
    const LoadResult result = data.load();
    // The count covers every problem, including those that are not listed.
    EXPECT_EQ(result.problems, damaged);
    // 50 diagnostics are listed and one closing entry counts the rest, so the table needs more
    // than 50 rows. With 120 damaged rows the last entry would speak of 70 further problems.
    ASSERT_EQ(result.diagnostics.size(), 51u);
    EXPECT_EQ(result.diagnostics.front().kind, DiagnosticKind::at_position);
    EXPECT_EQ(result.diagnostics.back().kind, DiagnosticKind::further_problems);
    EXPECT_EQ(to_string(result.diagnostics.back()),
              data.file_name(kGoods) + ": " + std::to_string(damaged - 50) + " further problem(s) not shown");
}

TEST(DamagedData, ARootThatIsNoDirectoryIsOneProblem) {
    const ScratchData data;
    data.write("file", "");
    // A root that is absent and a root that is a file differ only in the message. Either way there
    // is one problem, not one for each file expected below it.
    for (const auto& [root, message] :
         {std::pair{data.path("absent"), "expected a data directory, but there is none"},
          std::pair{data.path("file"), "expected a data directory, found a file"}}) {
        const LoadResult result = GameData::load({.root = root, .language = Language::en, .threads = 0});
        EXPECT_EQ(result.problems, 1u);
        // A fault of a whole file or folder is shown as path and message, with no line or column
        // in between.
        EXPECT_EQ(shown(result.diagnostics),
                  std::vector<std::string>{root.generic_string() + ": " + message});
        // Has to stop the test on an empty list, since the next line reads the first entry.
        ASSERT_FALSE(result.diagnostics.empty());
        EXPECT_EQ(result.diagnostics[0].kind, DiagnosticKind::whole_file);
    }
}

TEST(DamagedData, AHeadOfAnyLengthIsCheckedQuickly) {
    // 100,000 names and a repeat at the end: the names are not compared pair
    // by pair (that took half a minute), and the repeat is still found.
    const ScratchData data;
    std::string head = "-- head: c0";
    for (int i = 1; i < 100000; ++i) head += " | c" + std::to_string(i);
    head += " | ";
    // Taken before the repeated name is added, so it is the offset where that name starts.
    const std::size_t repeat = head.size();
    head += "c0\ncfg_goods = {}\n";
    // The table has no rows and the made-up head replaces the real one, yet the repeated name is
    // the only fault expected: nothing is said of the columns now missing.
    data.write(kGoods, head);
    // The steady clock does not jump when the system time is set, so the measured span is
    // reliable.
    const auto started = std::chrono::steady_clock::now();
    const LoadResult result = data.load();
    // The limit leaves slow machines ample room and is still well below the half minute that
    // comparing pairs took.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_FALSE(result);
    EXPECT_EQ(shown(result.diagnostics),
              shown(data, {{std::string(kGoods), 1, col(repeat),
                            "expected each column once in the head; `c0` repeats"}}));
}

TEST(DamagedData, LanguageCodesOtherThanTheSevenAreRefused) {
    const ScratchData data;
    // A code must match exactly: a path, upper case, an empty text, a trailing slash and a full
    // language name all fail.
    for (const char* code : {"../en", "EN", "", "en/", "english"}) {
        const auto run = testing::run_cli({"--root", data.root().string(), "--lang", code, "summary"});
        // Exit code 2 marks a wrong argument, as opposed to the 3 for data that does not load; the
        // copy itself is undamaged here.
        EXPECT_EQ(run.exit_code, 2) << code;
        EXPECT_EQ(run.err, "gamedata: unknown language code '" + std::string(code) +
                               "'; expected de, en, es, fr, jp, ko or tr\n")
            << code;
    }
    // The same command with a valid code succeeds, which shows that the refusals above come from
    // the code and not from the copy or the other arguments.
    const auto run = testing::run_cli({"--root", data.root().string(), "--lang", "en", "summary"});
    EXPECT_EQ(run.exit_code, 0) << run.err;
}

}  // namespace
}  // namespace gamedata
