#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "gamedata/core/arena.hpp"
#include "gamedata/core/diagnostic.hpp"

namespace gamedata {

// The kind of a cell as written in a table file.
enum class CellKind : std::uint8_t { whole, real, string };

std::string_view to_string(CellKind kind) noexcept;

// A cell of a text column: the text key when the row wrote `_<column>`,
// none when it wrote the plain column with the empty string.
struct TextRef {
    std::string_view key;
    bool has_key = false;

    [[nodiscard]] explicit operator bool() const noexcept { return has_key; }
};

// A number list cell ("20,5,-20,-15"), parsed once at load. Keeps the
// string it was written as.
class NumberList {
public:
    NumberList() = default;
    NumberList(std::string_view source, std::span<const std::int32_t> values)
        : source_(source), values_(values) {}

    [[nodiscard]] std::span<const std::int32_t> values() const noexcept { return values_; }
    [[nodiscard]] std::string_view source() const noexcept { return source_; }
    [[nodiscard]] std::size_t size() const noexcept { return values_.size(); }
    [[nodiscard]] bool empty() const noexcept { return values_.empty(); }
    [[nodiscard]] std::int32_t operator[](std::size_t i) const noexcept { return values_[i]; }
    [[nodiscard]] auto begin() const noexcept { return values_.begin(); }
    [[nodiscard]] auto end() const noexcept { return values_.end(); }

private:
    std::string_view source_;
    std::span<const std::int32_t> values_;
};

// A cell as seen from outside its typed row, for generic readers such as the
// command-line tool.
struct CellValue {
    enum class Kind : std::uint8_t { not_set, whole, real, string, text_key };
    Kind kind = Kind::not_set;
    std::int64_t whole = 0;
    double real = 0.0;
    std::string_view text;  // string value or text key
};

std::string_view to_string(CellValue::Kind kind) noexcept;

// One cell as the table-file tokenizer found it.
struct RawCell {
    std::string_view column;  // trimmed, without the text-key underscore
    std::string_view text;    // digits of a number, or the string's contents
    // The value of a whole number, at most 2^32 - 1 in magnitude (which
    // stands for any larger one too).
    std::int64_t whole = 0;
    CellKind kind = CellKind::whole;
    bool text_key = false;  // written as `_<column>`
    std::uint32_t line = 0;
    std::uint32_t column_number = 0;  // where the value starts
    std::uint32_t name_column = 0;    // where the name starts, with its underscore
    // The column's position in the file's head, as the reader matched it;
    // kNotInHead for a name that the head does not declare.
    static constexpr std::uint16_t kNotInHead = 0xFFFF;
    std::uint16_t head = kNotInHead;
};

// How the row reader may store the cell of a well-formed row straight into
// its member, without a RawCell and the member's parse: `whole`, a 32-bit
// whole number (the member an int32 or an enumeration over one, which
// `accepts` may narrow); `real`, a double; `string`, a std::string_view;
// `text`, a TextRef. With `none` the cell goes through the member's parse.
// A cell that the store would refuse goes through the parse too, which
// reports it. Traits declare a store only where it gives what their parse
// would.
enum class DirectStore : std::uint8_t { none, whole, real, string, text };

// What a cell parser needs besides the cell: where to keep parsed forms and
// where to report what was expected.
struct CellContext {
    Arena& arena;
    DiagnosticSink& sink;

    void expected(const RawCell& cell, std::string_view what) const;
};

// Reports a whole number beyond 32 bits; false.
bool whole_out_of_range(const RawCell& cell, const CellContext& ctx);

// Whole numbers are 32-bit; the tokenizer has read the digits.
inline bool parse_whole(const RawCell& cell, std::int32_t& out, const CellContext& ctx) {
    if (cell.whole < INT32_MIN || cell.whole > INT32_MAX) return whole_out_of_range(cell, ctx);
    out = static_cast<std::int32_t>(cell.whole);
    return true;
}
bool parse_real(const RawCell& cell, double& out, const CellContext& ctx);
// The value of `digits` written with `fraction` of them after the point, when
// both are exact doubles, as parse_real gives it; `fraction` at most 15.
double exact_real(std::uint64_t digits, std::size_t fraction) noexcept;
// "" is the empty list; otherwise whole numbers separated by ',' without blanks.
bool parse_number_list(std::string_view text, std::span<const std::int32_t>& out, Arena& arena);

// How a member type is read from a cell and shown generically. Further
// parsed forms add a specialisation of their own.
template <class T>
struct CellTraits;

template <>
struct CellTraits<std::int32_t> {
    static constexpr CellKind kind = CellKind::whole;
    static constexpr DirectStore direct = DirectStore::whole;
    static bool parse(const RawCell& cell, std::int32_t& out, const CellContext& ctx) {
        return parse_whole(cell, out, ctx);
    }
    static CellValue view(std::int32_t v) { return {CellValue::Kind::whole, v, 0.0, {}}; }
};

template <>
struct CellTraits<double> {
    static constexpr CellKind kind = CellKind::real;
    static constexpr DirectStore direct = DirectStore::real;
    static bool parse(const RawCell& cell, double& out, const CellContext& ctx) {
        return parse_real(cell, out, ctx);
    }
    static CellValue view(double v) { return {CellValue::Kind::real, 0, v, {}}; }
};

template <>
struct CellTraits<std::string_view> {
    static constexpr CellKind kind = CellKind::string;
    static constexpr DirectStore direct = DirectStore::string;
    static bool parse(const RawCell& cell, std::string_view& out, const CellContext&) {
        out = cell.text;
        return true;
    }
    static CellValue view(std::string_view v) { return {CellValue::Kind::string, 0, 0.0, v}; }
};

template <>
struct CellTraits<TextRef> {
    static constexpr CellKind kind = CellKind::string;
    static constexpr bool text_column = true;
    static constexpr DirectStore direct = DirectStore::text;
    static bool parse(const RawCell& cell, TextRef& out, const CellContext& ctx) {
        if (cell.text_key) {
            if (cell.text.empty()) {
                ctx.expected(cell, "a text key after the underscore form, found the empty string");
                return false;
            }
            out = {cell.text, true};
            return true;
        }
        if (!cell.text.empty()) {
            ctx.expected(
                cell, "the empty string, or the text key written under `_" + std::string(cell.column) + "`");
            return false;
        }
        out = {};
        return true;
    }
    static CellValue view(const TextRef& v) {
        return v.has_key ? CellValue{CellValue::Kind::text_key, 0, 0.0, v.key}
                         : CellValue{CellValue::Kind::string, 0, 0.0, {}};
    }
};

template <>
struct CellTraits<NumberList> {
    static constexpr CellKind kind = CellKind::string;
    static bool parse(const RawCell& cell, NumberList& out, const CellContext& ctx) {
        std::span<const std::int32_t> values;
        if (!parse_number_list(cell.text, values, ctx.arena)) {
            ctx.expected(cell, "a number list: whole numbers separated by ',' without blanks");
            return false;
        }
        out = NumberList(cell.text, values);
        return true;
    }
    static CellValue view(const NumberList& v) { return {CellValue::Kind::string, 0, 0.0, v.source()}; }
};

// A numeric cell that a row may leave out: reads as not set, distinct from 0.
template <class T>
struct CellTraits<std::optional<T>> {
    static constexpr CellKind kind = CellTraits<T>::kind;
    static constexpr bool may_be_absent = true;
    static bool parse(const RawCell& cell, std::optional<T>& out, const CellContext& ctx) {
        T value{};
        if (!CellTraits<T>::parse(cell, value, ctx)) return false;
        out = value;
        return true;
    }
    static CellValue view(const std::optional<T>& v) { return v ? CellTraits<T>::view(*v) : CellValue{}; }
};

// A whole-number cell read into an id or code enumeration. The traits of
// the enumeration derive from this and name the values that it defines:
//     static constexpr std::string_view defined_values = "a quality 1 to 5";
//     static constexpr bool defined(Quality q) noexcept { ... }
// A value outside them is refused at load. Whether a defined id names a row
// of some table is for the lookups to say. The row reader stores a defined
// value directly (`direct`, `accepts`): traits that read the cell in a parse
// of their own set `direct` to DirectStore::none.
template <class E>
struct EnumCellTraits {
    static constexpr CellKind kind = CellKind::whole;
    static constexpr DirectStore direct =
        std::is_same_v<std::underlying_type_t<E>, std::int32_t> ? DirectStore::whole : DirectStore::none;
    static bool accepts(std::int32_t value) noexcept { return CellTraits<E>::defined(static_cast<E>(value)); }
    static bool parse(const RawCell& cell, E& out, const CellContext& ctx) {
        std::int32_t value = 0;
        if (!parse_whole(cell, value, ctx)) return false;
        if (!CellTraits<E>::defined(static_cast<E>(value))) {
            ctx.expected(cell,
                         std::string(CellTraits<E>::defined_values) + ", found " + std::to_string(value));
            return false;
        }
        out = static_cast<E>(value);
        return true;
    }
    static CellValue view(E v) { return {CellValue::Kind::whole, static_cast<std::int64_t>(v), 0.0, {}}; }
};

// An enumeration whose defined values are the whole numbers `Low` to `High`.
template <class E, std::int32_t Low, std::int32_t High>
struct EnumRangeCellTraits : EnumCellTraits<E> {
    static constexpr bool defined(E id) noexcept {
        const auto v = static_cast<std::int32_t>(id);
        return v >= Low && v <= High;
    }
};

template <class T>
concept TextColumnType = requires {
    CellTraits<T>::text_column;
};
template <class T>
concept AbsentableType = requires {
    CellTraits<T>::may_be_absent;
};

template <class T>
constexpr DirectStore direct_store() noexcept {
    if constexpr (requires { CellTraits<T>::direct; }) {
        return CellTraits<T>::direct;
    } else {
        return DirectStore::none;
    }
}
template <class T>
constexpr bool (*direct_accepts() noexcept)(std::int32_t) {
    if constexpr (requires(std::int32_t v) { CellTraits<T>::accepts(v); }) {
        return &CellTraits<T>::accepts;
    } else {
        return nullptr;
    }
}

}  // namespace gamedata
