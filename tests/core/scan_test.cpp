// The file readers give the same results and diagnostics whichever way they
// find their way through a file: line by line, or by block masks found byte
// by byte or with SSE2.

#include "gamedata/core/scan.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gamedata/core/table_file.hpp"
#include "gamedata/core/text_table.hpp"
#include "support/parse.hpp"
#include "support/scanner.hpp"

namespace gamedata {
namespace {

using testing::kScanners;
using testing::Scanner;
using testing::UseScanner;

TEST(Scan, BlockMasksAgree) {
    if (!detail::has_sse2()) GTEST_SKIP() << "no SSE2 on this target";
#if defined(__SSE2__)
    using Set = detail::ByteSet<'=', '\n', '\''>;
    // Every byte value at every position, among others.
    std::string block(64, 'a');
    for (int c = 0; c < 256; ++c) {
        for (std::size_t i = 0; i < 64; i += 7) {
            block.assign(64, static_cast<char>(255 - c));
            block[i] = static_cast<char>(c);
            block[63 - i] = '=';
            EXPECT_EQ(Set::mask_sse2(block.data()), Set::mask_portable(block.data())) << c << " at " << i;
        }
    }
#endif
}

// The quote search against a byte-by-byte one: a quote or line feed at each
// position of the first blocks, a non-ASCII byte before, at or after it, and
// too few bytes left to read a block.
TEST(Scan, QuoteSearchFindsTheFirstQuoteOrLineFeed) {
    const auto expected = [](std::string_view bytes) -> detail::QuoteSearch {
        bool ascii = true;
        for (const char& c : bytes) {
            if (c == '\'' || c == '\n') return {&c, ascii};
            ascii &= static_cast<unsigned char>(c) < 0x80;
        }
        return {nullptr, false};
    };
    for (const char stop : {'\'', '\n'}) {
        for (std::size_t at = 0; at < 40; ++at) {
            for (const std::size_t high : {std::size_t{0}, at, at + 1, std::size_t{99}}) {
                std::string bytes(48, 'a');
                bytes[at] = stop;
                if (high < bytes.size()) bytes[high] = static_cast<char>(0xC3);
                const auto want = expected(bytes);
                const auto portable = detail::find_quote_portable(bytes.data(), bytes.data() + bytes.size());
                EXPECT_EQ(portable.at, want.at) << at << ' ' << high;
                EXPECT_EQ(portable.ascii, want.ascii) << at << ' ' << high;
#if defined(__SSE2__)
                const auto sse2 = detail::find_quote_sse2(bytes.data(), bytes.data() + bytes.size());
                EXPECT_EQ(sse2.at, want.at) << at << ' ' << high;
                EXPECT_EQ(sse2.ascii, want.ascii) << at << ' ' << high;
#endif
            }
        }
    }
    // Nothing is read past the end: a quote in the last bytes that do not
    // fill a block is not found, and the caller reads the line with care.
    std::string none(20, 'a');
    none[18] = '\'';
    EXPECT_EQ(detail::find_quote_portable(none.data(), none.data() + none.size()).at, nullptr);
#if defined(__SSE2__)
    EXPECT_EQ(detail::find_quote_sse2(none.data(), none.data() + none.size()).at, nullptr);
#endif
}

TEST(Scan, LeadingDigits) {
    const struct {
        const char* bytes;  // eight bytes are read
        unsigned count;
        std::uint32_t value;
    } cases[] = {
        {"0,......", 1, 0},        {"7]={....", 1, 7},        {"1024000,", 7, 1024000},
        {"12345678", 8, 12345678}, {"99999999", 8, 99999999}, {"-5,.....", 0, 0},
        {"x1234567", 0, 0},        {"00042.5,", 5, 42},       {"9/:.....", 1, 9},
    };
    for (const auto& c : cases) {
        const auto d = detail::leading_digits(c.bytes);
        EXPECT_EQ(d.count, c.count) << c.bytes;
        EXPECT_EQ(d.value, c.value) << c.bytes;
    }
}

// Everything the table-file reader hands out, as text.
std::string read_all(std::string_view text, Scanner scanner) {
    const UseScanner use(scanner);
    DiagnosticSink sink("t", 1000000);
    detail::TableFileReader reader(text, "cfg_x", sink);
    std::pmr::vector<std::string_view> head;
    std::ostringstream out;
    out << reader.read_head(head) << '\n';
    for (int rows = 0; head.size() && rows < 1000; ++rows) {
        std::uint32_t number = 0;
        const auto status = reader.next_row(number);
        if (status == detail::TableFileReader::Status::end) break;
        out << static_cast<int>(status) << ' ' << number << " @" << reader.row_line() << ':';
        for (const RawCell& c : reader.cells()) {
            out << " [" << c.column << '|' << c.text << '|' << static_cast<int>(c.kind) << c.text_key << ' '
                << c.line << ':' << c.column_number << " h" << c.head << " w" << c.whole << ']';
        }
        out << '\n';
    }
    std::vector<Diagnostic> diagnostics;
    sink.flush_to(diagnostics);
    for (const Diagnostic& d : diagnostics) out << to_string(d) << '\n';
    return out.str();
}

// Well-formed rows whose lines, strings and numbers cross 64-byte blocks,
// cells out of head order, blanks before `=`, comments and the last line
// without its line feed.
const std::string kTableFile =
    "-- head: id | name | list | rate  | path\n"
    "cfg_x = {}\n"
    "cfg_x[1]={id=1,_name='cfg_x_name_1',list='1,2,-3',rate=0.035,path='a/b/c.png',}\n"
    "-- a comment with a ' quote\n"
    "cfg_x[2]={path='" +
    std::string(150, 'p') +
    "',rate  =12.5,list='',name='',id=-2147483648,}\n"
    "cfg_x[3]={id=1024000000,name='',list='7',rate=2.0,path='\xC3\xA9t\xC3\xA9',}\n"
    "cfg_x[4]={id=12345678901234567,name='',list='0',rate=0.0,path='',}\n"
    "cfg_x[5]={id=5,name='',list='0',rate=0.5,path='x',}";

TEST(Scan, TableFileReadAlikeByEveryScanner) {
    const std::string reference = read_all(kTableFile, Scanner::checked);
    ASSERT_NE(reference.find("cfg_x_name_1"), std::string::npos);
    for (const Scanner s : kScanners) EXPECT_EQ(read_all(kTableFile, s), reference) << static_cast<int>(s);
}

// Every byte of the file replaced by each of the bytes that the readers
// look for, or removed: the damaged files are read alike, diagnostics
// included.
TEST(Scan, DamagedTableFilesReadAlikeByEveryScanner) {
    const std::string_view replacements = "'=,{}\n _-.9\x80";
    for (std::size_t i = 0; i < kTableFile.size(); ++i) {
        for (std::size_t r = 0; r <= replacements.size(); ++r) {
            std::string damaged = kTableFile;
            if (r == replacements.size()) {
                damaged.erase(i, 1);
            } else {
                damaged[i] = replacements[r];
            }
            const std::string reference = read_all(damaged, Scanner::checked);
            EXPECT_EQ(read_all(damaged, Scanner::portable), reference) << i << ' ' << r;
            EXPECT_EQ(read_all(damaged, Scanner::sse2), reference) << i << ' ' << r;
        }
    }
}

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Scan, ShippedTableFilesReadAlikeByEveryScanner) {
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(GAMEDATA_RES_DIR) / "cfg")) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !name.starts_with("cfg_") || name == "cfg_config") continue;
        // Read under its own name: the reader takes the table name for its row lines.
        std::string text = file_text(entry.path());
        const std::string header = "cfg_x";
        for (std::size_t at = 0; (at = text.find(name + "[", at)) != std::string::npos;)
            text.replace(at, name.size(), header);
        for (std::size_t at = 0; (at = text.find(name + " = {}", at)) != std::string::npos;)
            text.replace(at, name.size(), header);
        const std::string reference = read_all(text, Scanner::checked);
        EXPECT_EQ(reference.find("t:"), std::string::npos) << name;
        EXPECT_EQ(read_all(text, Scanner::sse2), reference) << name;
        ++files;
    }
    EXPECT_GT(files, 70u);
}

}  // namespace
}  // namespace gamedata
