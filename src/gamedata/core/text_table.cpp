#include "gamedata/core/text_table.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "gamedata/core/table_file.hpp"
#include "gamedata/core/utf8.hpp"

namespace gamedata {
namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_key_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || is_digit(c) || c == '_';
}
bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Counts in runs of 255 bytes into a byte-wide counter, which the compiler
// turns into wide compares and adds (std::count widens every byte to 64 bits
// and takes several times as long).
std::size_t count_line_feeds(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t run = std::min<std::size_t>(text.size(), 255);
        std::uint8_t in_run = 0;
        for (std::size_t i = 0; i < run; ++i) in_run = static_cast<std::uint8_t>(in_run + (text[i] == '\n'));
        count += in_run;
        text.remove_prefix(run);
    }
    return count;
}

// A cursor over the writable file buffer; decoded texts are written back
// into the same bytes, which never grow.
class TextFileParser {
public:
    TextFileParser(char* data, std::size_t size, DiagnosticSink& sink)
        : data_(data), size_(size), sink_(sink) {}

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

    Line next(TextEntry& entry) {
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
        // the text. Bytes move only from the first escape on.
        char* const text_start = data_ + pos_;
        const std::size_t line_end = find(pos_, size_, '\n');
        const std::size_t quote = find(pos_, line_end, '"');
        if (quote == line_end) {
            pos_ = line_end;
            return bad("expected `\"` closing the text (unterminated text)");
        }
        const std::uint32_t text_column = column();
        pos_ = find(pos_, quote, '\\');
        // From the first escape on, the column of each decoded byte, so that
        // a byte that is no UTF-8 is reported where it was written.
        const auto first_escape = static_cast<std::size_t>(data_ + pos_ - text_start);
        source_columns_.clear();
        char* out = data_ + pos_;
        while (pos_ < quote) {
            const char c = data_[pos_];
            if (c != '\\') {
                source_columns_.push_back(column());
                *out++ = c;
                ++pos_;
                continue;
            }
            const std::uint32_t escape_column = column();
            source_columns_.push_back(escape_column);
            ++pos_;
            if (pos_ < quote && data_[pos_] == 'n') {
                *out++ = '\n';
                ++pos_;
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
                *out++ = static_cast<char>(value);
            } else {
                sink_.report(line_, escape_column,
                             "expected the escape `\\n` or `\\` with one to three decimal digits");
                skip_line();
                return Line::bad;
            }
        }
        entry.text = std::string_view(text_start, static_cast<std::size_t>(out - text_start));
        const std::size_t invalid = detail::invalid_utf8_at(entry.text);
        if (invalid != std::string_view::npos) {
            const std::uint32_t at = invalid < first_escape
                                         ? text_column + static_cast<std::uint32_t>(invalid)
                                         : source_columns_[invalid - first_escape];
            sink_.report(line_, at,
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

    [[nodiscard]] std::uint32_t line() const noexcept { return line_; }

private:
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

    char* data_;
    std::size_t size_;
    DiagnosticSink& sink_;
    std::size_t pos_ = 0;
    std::size_t line_start_ = 0;
    std::uint32_t line_ = 1;
    std::vector<std::uint32_t> source_columns_;
};

}  // namespace

std::unique_ptr<TextTable> TextTable::parse(FileBuffer buffer, std::string_view name, DiagnosticSink& sink) {
    if (buffer.size() == 0) {
        sink.report(1, 1, "expected `" + std::string(name) + " = {`, found an empty file");
        return nullptr;
    }
    if (!detail::check_no_nul(buffer.view(), sink)) return nullptr;
    auto table = std::unique_ptr<TextTable>(new TextTable());
    table->name_ = std::string(name);
    TextFileParser parser(buffer.data(), buffer.size(), sink);
    if (!parser.opening_line(name)) return nullptr;
    // One entry a line, but for the first and the last.
    const std::size_t line_count = count_line_feeds(buffer.view());
    table->entries_.reserve(line_count);
    std::vector<std::uint32_t> lines;
    lines.reserve(line_count);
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
