#include "gamedata/core/text_table.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "gamedata/core/pages.hpp"
#include "gamedata/core/scan.hpp"
#include "gamedata/core/table_file.hpp"
#include "gamedata/core/utf8.hpp"

namespace gamedata {
namespace {

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}
constexpr bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The line feeds of a text, and whether it holds a NUL byte, in one pass.
struct LineScan {
    std::size_t line_feeds = 0;
    bool nul = false;
};

// Counts into byte-wide counters, emptied before they can overflow: with
// SSE2 sixteen of them, four line feeds at most in each per 64-byte step;
// else one per run of 255 bytes, which the compiler turns into wide compares
// and adds (std::count widens every byte to 64 bits and takes several times
// as long).
LineScan scan_lines(std::string_view text) {
    LineScan scan;
#if defined(__SSE2__)
    const __m128i line_feed = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    __m128i nuls = zero;
    while (text.size() >= 64) {
        const std::size_t steps = std::min<std::size_t>(text.size() / 64, 63);
        const char* p = text.data();
        __m128i in_run = zero;  // each compare adds -1 or 0 to a byte
        for (std::size_t i = 0; i < steps; ++i, p += 64) {
            for (int k = 0; k < 4; ++k) {
                const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
                in_run = _mm_sub_epi8(in_run, _mm_cmpeq_epi8(bytes, line_feed));
                nuls = _mm_or_si128(nuls, _mm_cmpeq_epi8(bytes, zero));
            }
        }
        const __m128i sums = _mm_sad_epu8(in_run, zero);
        scan.line_feeds += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(sums, 8)));
        text.remove_prefix(steps * 64);
    }
    scan.nul = _mm_movemask_epi8(nuls) != 0;
#endif
    while (!text.empty()) {
        const std::size_t run = std::min<std::size_t>(text.size(), 255);
        std::uint8_t in_run = 0;
        bool nul = false;
        for (std::size_t i = 0; i < run; ++i) {
            in_run = static_cast<std::uint8_t>(in_run + (text[i] == '\n'));
            nul |= text[i] == '\0';
        }
        scan.line_feeds += in_run;
        scan.nul |= nul;
        text.remove_prefix(run);
    }
    return scan;
}

// The classes of bytes that the reading by windows looks for; a window is
// the 16 bytes from some position, and its bits say which of them are in
// the classes asked for.
enum ByteClass : std::uint8_t {
    kNonKey = 1,    // no letter, digit or `_`
    kTextEnd = 2,   // `"` or a line feed
    kEscape = 4,    // `\`
    kNonAscii = 8,  // 0x80 and above
};
constexpr std::array<std::uint8_t, 256> kByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (unsigned b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        std::uint8_t k = is_key_char(c) ? 0 : kNonKey;
        if (c == '"' || c == '\n') k |= kTextEnd;
        if (c == '\\') k |= kEscape;
        if (b >= 0x80) k |= kNonAscii;
        classes[b] = k;
    }
    return classes;
}();

template <bool Sse2, std::uint8_t classes>
std::uint32_t window_bits(const char* p) noexcept {
#if defined(__SSE2__)
    if constexpr (Sse2) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i hits = _mm_setzero_si128();
        if constexpr ((classes & kNonKey) != 0) {
            // Letters folded to lower case, then each range moved to the
            // bottom of the signed bytes, where one compare bounds it.
            const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
            const __m128i letter =
                _mm_cmplt_epi8(_mm_add_epi8(lower, _mm_set1_epi8(static_cast<char>(128 - 'a'))),
                               _mm_set1_epi8(static_cast<char>(-128 + 26)));
            const __m128i digit =
                _mm_cmplt_epi8(_mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(128 - '0'))),
                               _mm_set1_epi8(static_cast<char>(-128 + 10)));
            const __m128i key =
                _mm_or_si128(_mm_or_si128(letter, digit), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_')));
            if constexpr (classes == kNonKey)
                return ~static_cast<std::uint32_t>(_mm_movemask_epi8(key)) & 0xFFFF;
            hits = _mm_andnot_si128(key, _mm_set1_epi8(-1));
        }
        if constexpr ((classes & kTextEnd) != 0) {
            hits = _mm_or_si128(hits, _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')),
                                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        }
        if constexpr ((classes & kEscape) != 0)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\')));
        if constexpr ((classes & kNonAscii) != 0)
            hits = _mm_or_si128(hits, bytes);  // the top bit is what counts
        return static_cast<std::uint32_t>(_mm_movemask_epi8(hits));
    }
#endif
    std::uint32_t bits = 0;
    for (unsigned i = 0; i < 16; ++i) {
        bits |= std::uint32_t{(kByteClasses[static_cast<unsigned char>(p[i])] & classes) != 0} << i;
    }
    return bits;
}

// A cursor over the writable file buffer; decoded texts are written back
// into the same bytes, which never grow.
class TextFileParser {
public:
    TextFileParser(char* data, std::size_t size, DiagnosticSink& sink)
        : data_(data), size_(size), sink_(sink), scanner_(detail::scanner()) {}

    bool opening_line(std::string_view name) {
        const std::size_t start = pos_;
        const std::size_t name_end = pos_ + name.size();
        if (view(start, name.size()) != name || name_end > size_)
            return fail("expected `" + std::string(name) + " = {` on the first line");
        pos_ = name_end;
        skip_blanks();
        if (!take('=')) return fail("expected `=` after the table name");
        skip_blanks();
        if (!take('{')) return fail("expected `{` after `=`");
        skip_blanks();
        if (!end_of_line()) return fail("expected the end of the first line after `{`");
        return true;
    }

    enum class Line { entry, bad, closing, eof };

    // Reads the line that begins at the cursor.
    Line next(TextEntry& entry) {
        Line line = Line::bad;
        if (scanner_ == Scanner::sse2 && read_plain<true>(entry, line)) return line;
        if (scanner_ == Scanner::portable && read_plain<false>(entry, line)) return line;
        return read_checked(entry);
    }

    [[nodiscard]] std::uint32_t line() const noexcept { return line_; }

private:
    using Scanner = detail::Scanner;

    // Reads an entry line by windows, or returns false, having changed
    // nothing, when the line is not plainly an entry (a closing `}`, the end
    // of the file, or a fault anywhere before the closing quote): the checked
    // reading then reads it and says why.
    template <bool Sse2>
    bool read_plain(TextEntry& entry, Line& line) {
        const char* const end = data_ + size_;
        const char* const key = data_ + pos_;
        if (key == end || !is_letter(*key)) return false;
        // A window past the end holds NUL bytes, which end a key.
        const char* p = key;
        std::uint32_t bits;
        while ((bits = window_bits<Sse2, kNonKey>(window(p, end))) == 0) p += 16;
        p += std::countr_zero(bits);
        const char* const key_end = p;
        if (end - p >= 4 && std::memcmp(p, " = \"", 4) == 0) {
            p += 4;
        } else {
            while (p != end && *p == ' ') ++p;
            if (p == end || *p++ != '=') return false;
            while (p != end && *p == ' ') ++p;
            if (p == end || *p++ != '"') return false;
        }
        const char* const text = p;
        while ((bits = window_bits<Sse2, kTextEnd | kEscape | kNonAscii>(window(p, end))) == 0) {
            p += 16;
            if (p >= end) return false;
        }
        p += std::countr_zero(bits);
        const char* first_escape = nullptr;
        bool non_ascii = false;
        if (*p != '"') {
            // Each of an escape and a byte above ASCII is looked for until
            // the first one.
            if (!find_quote<Sse2>(p, first_escape, non_ascii)) return false;
        }
        entry.key = std::string_view(key, static_cast<std::size_t>(key_end - key));
        const auto quote = static_cast<std::size_t>(p - data_);
        if (first_escape == nullptr && end - p >= 3 && p[1] == ',' && p[2] == '\n' &&
            (!non_ascii ||
             detail::invalid_utf8_at({text, static_cast<std::size_t>(p - text)}) == std::string_view::npos)) {
            entry.text = std::string_view(text, static_cast<std::size_t>(p - text));
            pos_ = quote + 3;
            ++line_;
            line_start_ = pos_;
            line = Line::entry;
            return true;
        }
        pos_ = static_cast<std::size_t>(text - data_);
        line = read_text(entry, quote, first_escape ? static_cast<std::size_t>(first_escape - data_) : quote,
                         non_ascii || first_escape);
        return true;
    }

    // From `p`, at an escape or a byte above ASCII in a text, to the closing
    // quote; false at the end of the line or the file. After the first
    // escape only the end is looked for: the decoding checks the rest.
    template <bool Sse2>
    bool find_quote(const char*& p, const char*& first_escape, bool& non_ascii) {
        const char* const end = data_ + size_;
        while (true) {
            if (*p == '"') return true;
            if (*p == '\n') return false;
            if (*p == '\\') {
                first_escape = p;
            } else {
                non_ascii = true;
            }
            ++p;
            std::uint32_t bits = 0;
            while (true) {
                if (p >= end) return false;
                const char* const w = window(p, end);
                bits = first_escape == nullptr ? window_bits<Sse2, kTextEnd | kEscape>(w)
                                               : window_bits<Sse2, kTextEnd>(w);
                if (bits != 0) break;
                p += 16;
            }
            p += std::countr_zero(bits);
        }
    }

    // 16 readable bytes from `p`: the file's own, or a copy padded with NUL
    // bytes where the file ends sooner (a NUL is in no class but kNonKey).
    const char* window(const char* p, const char* end) noexcept {
        if (end - p >= 16) return p;
        const auto left = static_cast<std::size_t>(end - p);
        std::memset(tail_, 0, sizeof tail_);
        std::memcpy(tail_, p, left);
        return tail_;
    }

    // Reads a line byte by byte.
    Line read_checked(TextEntry& entry) {
        if (pos_ >= size_) {
            sink_.report(line_, column(), "expected `}` closing the table, the file ends");
            return Line::eof;
        }
        if (data_[pos_] == '}') {
            ++pos_;
            skip_blanks();
            end_of_line();
            if (pos_ != size_) {
                fail("expected nothing after the closing `}`");
                return Line::bad;
            }
            return Line::closing;
        }
        const std::size_t key_start = pos_;
        if (!is_letter(data_[pos_])) return bad("expected a text key beginning with a letter");
        while (pos_ < size_ && is_key_char(data_[pos_])) ++pos_;
        entry.key = view(key_start, pos_ - key_start);
        skip_blanks();
        if (!take('=')) return bad("expected `=` after the text key");
        skip_blanks();
        if (!take('"')) return bad("expected `\"` opening the text");
        // No text holds a double quote, so the first one on the line closes
        // the text.
        const std::size_t line_end = find(pos_, size_, '\n');
        const std::size_t quote = find(pos_, line_end, '"');
        if (quote == line_end) {
            pos_ = line_end;
            return bad("expected `\"` closing the text (unterminated text)");
        }
        return read_text(entry, quote, find(pos_, quote, '\\'), true);
    }

    // Reads the text from the cursor, just after its opening quote, to the
    // closing `quote`, and the rest of the line. Bytes move only from the
    // first escape on; the text is checked to be UTF-8 when `check_utf8`.
    Line read_text(TextEntry& entry, std::size_t quote, std::size_t first_escape, bool check_utf8) {
        char* const text_start = data_ + pos_;
        const std::uint32_t text_column = column();
        // Where each escape's byte went and the column after the escape,
        // so that a byte that is no UTF-8 is reported where it was written.
        escapes_.clear();
        pos_ = first_escape;
        char* out = data_ + pos_;
        while (pos_ < quote) {
            const char c = data_[pos_];
            if (c != '\\') {
                *out++ = c;
                ++pos_;
                continue;
            }
            const std::uint32_t escape_column = column();
            ++pos_;
            if (pos_ < quote && data_[pos_] == 'n') {
                ++pos_;
                escapes_.push_back({static_cast<std::uint32_t>(out - text_start), escape_column, column()});
                *out++ = '\n';
            } else if (pos_ < quote && is_digit(data_[pos_])) {
                unsigned value = 0;
                for (int digits = 0; digits < 3 && pos_ < quote && is_digit(data_[pos_]); ++digits) {
                    value = value * 10 + static_cast<unsigned>(data_[pos_++] - '0');
                }
                if (value > 255) {
                    sink_.report(line_, escape_column,
                                 "expected a byte escape of at most \\255, found \\" + std::to_string(value));
                    skip_line();
                    return Line::bad;
                }
                if (value == 0) {
                    sink_.report(line_, escape_column,
                                 "expected a byte escape from \\1 to \\255: a text holds no NUL byte");
                    skip_line();
                    return Line::bad;
                }
                escapes_.push_back({static_cast<std::uint32_t>(out - text_start), escape_column, column()});
                *out++ = static_cast<char>(value);
            } else {
                sink_.report(line_, escape_column,
                             "expected the escape `\\n` or `\\` with one to three decimal digits");
                skip_line();
                return Line::bad;
            }
        }
        entry.text = std::string_view(text_start, static_cast<std::size_t>(out - text_start));
        const std::size_t invalid = check_utf8 ? detail::invalid_utf8_at(entry.text) : std::string_view::npos;
        if (invalid != std::string_view::npos) {
            sink_.report(line_, source_column(text_column, invalid),
                         detail::invalid_utf8_message(static_cast<unsigned char>(entry.text[invalid])));
            skip_line();
            return Line::bad;
        }
        ++pos_;  // closing quote
        if (!take(',')) return bad("expected `,` after the closing `\"`");
        skip_blanks();
        if (!end_of_line()) return bad("expected the end of the line after `,`");
        return Line::entry;
    }

    // The column at which the byte at `offset` of the decoded text was
    // written: the escape that gave it, or a plain byte after the last escape
    // before it.
    [[nodiscard]] std::uint32_t source_column(std::uint32_t text_column, std::size_t offset) const noexcept {
        for (std::size_t i = escapes_.size(); i-- > 0;) {
            const Escape& e = escapes_[i];
            if (e.offset == offset) return e.column;
            if (e.offset < offset) return e.column_after + static_cast<std::uint32_t>(offset - e.offset - 1);
        }
        return text_column + static_cast<std::uint32_t>(offset);
    }

    [[nodiscard]] std::string_view view(std::size_t start, std::size_t n) const {
        if (start >= size_) return {};
        return {data_ + start, std::min(n, size_ - start)};
    }
    [[nodiscard]] std::uint32_t column() const noexcept {
        return static_cast<std::uint32_t>(pos_ - line_start_ + 1);
    }
    // The position of the first `c` in [from, to), or `to`.
    [[nodiscard]] std::size_t find(std::size_t from, std::size_t to, char c) const noexcept {
        const void* at = std::memchr(data_ + from, c, to - from);
        return at == nullptr ? to : static_cast<std::size_t>(static_cast<const char*>(at) - data_);
    }
    void skip_blanks() {
        while (pos_ < size_ && data_[pos_] == ' ') ++pos_;
    }
    bool take(char c) {
        if (pos_ < size_ && data_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    // Consumes the line feed (or accepts the end of the file).
    bool end_of_line() {
        if (pos_ == size_) return true;
        if (data_[pos_] != '\n') return false;
        ++pos_;
        ++line_;
        line_start_ = pos_;
        return true;
    }
    void skip_line() {
        while (pos_ < size_ && data_[pos_] != '\n') ++pos_;
        end_of_line();
    }
    bool fail(std::string message) {
        sink_.report(line_, column(), std::move(message));
        return false;
    }
    Line bad(std::string message) {
        fail(std::move(message));
        skip_line();
        return Line::bad;
    }

    struct Escape {
        std::uint32_t offset;        // of its byte in the decoded text
        std::uint32_t column;        // of its `\`
        std::uint32_t column_after;  // of the byte after it
    };

    char* data_;
    std::size_t size_;
    DiagnosticSink& sink_;
    Scanner scanner_;
    std::size_t pos_ = 0;
    std::size_t line_start_ = 0;
    std::uint32_t line_ = 1;
    std::vector<Escape> escapes_;
    char tail_[16] = {};
};

}  // namespace

std::unique_ptr<TextTable> TextTable::parse(FileBuffer buffer, std::string_view name, DiagnosticSink& sink) {
    if (buffer.size() == 0) {
        sink.report(1, 1, "expected `" + std::string(name) + " = {`, found an empty file");
        return nullptr;
    }
    // The NUL check reports where the byte is; it runs only when there is one.
    const LineScan scan = scan_lines(buffer.view());
    if (scan.nul && !detail::check_no_nul(buffer.view(), sink)) return nullptr;
    auto table = std::unique_ptr<TextTable>(new TextTable());
    table->name_ = std::string(name);
    TextFileParser parser(buffer.data(), buffer.size(), sink);
    if (!parser.opening_line(name)) return nullptr;
    // One entry a line, but for the first and the last.
    const std::size_t line_count = scan.line_feeds;
    detail::reserve_with_huge_pages(table->entries_, line_count);
    std::vector<std::uint32_t> lines;
    detail::reserve_with_huge_pages(lines, line_count);
    for (bool done = false; !done;) {
        TextEntry entry;
        const std::uint32_t line = parser.line();
        switch (parser.next(entry)) {
            case TextFileParser::Line::entry:
                table->entries_.push_back(entry);
                lines.push_back(line);
                break;
            case TextFileParser::Line::bad:
                break;
            case TextFileParser::Line::closing:
            case TextFileParser::Line::eof:
                done = true;
                break;
        }
    }
    table->index_.reserve(table->entries_.size());
    for (std::uint32_t i = 0; i < table->entries_.size(); ++i) {
        const std::uint32_t first = table->index_.insert(table->entries_[i].key, i, table->key_of());
        if (first != detail::kNoRow) {
            sink.report(lines[i], 1,
                        "expected each text key once; `" + std::string(table->entries_[i].key) +
                            "` already stands on line " + std::to_string(lines[first]));
        }
    }
    if (sink.failed()) return nullptr;
    table->buffer_ = std::move(buffer);
    return table;
}

MemoryUse TextTable::memory_use() const noexcept {
    MemoryUse use;
    use.files = buffer_.size();
    use.rows = entries_.capacity() * sizeof(TextEntry);
    use.indexes = index_.bytes();
    use.other = sizeof(*this) + (name_.capacity() > 15 ? name_.capacity() + 1 : 0);
    return use;
}

std::string fill_placeholders(std::string_view text, std::span<const std::string_view> values) {
    std::string out;
    std::size_t extra = 0;
    for (const auto v : values) extra += v.size();
    out.reserve(text.size() + extra);
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        if (open + 2 < text.size() && text[open + 2] == '}' && text[open + 1] >= '1' &&
            text[open + 1] <= '3') {
            const auto slot = static_cast<std::size_t>(text[open + 1] - '1');
            if (slot < values.size()) {
                out.append(text, i, open - i);
                out.append(values[slot]);
                i = open + 3;
                continue;
            }
        }
        out.append(text, i, open + 1 - i);
        i = open + 1;
    }
    out.append(text, i);
    return out;
}

std::string shown_form(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '|' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace gamedata
