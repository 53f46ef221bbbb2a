#pragma once

// The table model: every configuration table is declared once by a
// `TableSpec<Row>` specialisation (its file name, its columns bound to the
// row's members, its unique keys and its groups). Parsing, binding and
// indexing are shared by all tables.
//
// Lookups that find nothing say so: a row lookup returns a null pointer, a
// group lookup an empty range, a text lookup an empty optional. No lookup
// ever returns a made-up row or text, and none allocates.
//
// A row *number* counts from 1, as the file writes it (`row(number)`,
// `number_of`); a row *index* counts from 0, as a position in `rows()`
// (`cell(row_index, column)`, `find_row_indices`, `RowRange::indices`).
//
// Lifetimes: every row reference or pointer, every `std::string_view`, text
// and `NumberList` a table hands out, and every `RowRange`, points into the
// table; it stays valid as long as the table, that is as long as the
// `GameData` that holds it. Nothing is ever moved or freed before that.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamedata/core/arena.hpp"
#include "gamedata/core/cells.hpp"
#include "gamedata/core/diagnostic.hpp"
#include "gamedata/core/file.hpp"
#include "gamedata/core/hash_index.hpp"
#include "gamedata/core/memory.hpp"
#include "gamedata/core/text_table.hpp"

namespace gamedata {

// Specialised once per row type; see the goods catalogue for an example.
template <class Row>
struct TableSpec;

namespace detail {

template <class>
struct member_pointer_traits;
template <class R, class T>
struct member_pointer_traits<T R::*> {
    using row = R;
    using type = T;
};

template <auto Member>
inline constexpr char member_tag = 0;

}  // namespace detail

// One declared column, whatever its row type: its name, its kind and how a
// cell is read into the row's member.
struct ColumnBase {
    std::string_view name;
    CellKind kind = CellKind::whole;
    bool text_column = false;
    bool may_be_absent = false;
    bool (*parse)(void* row, const RawCell&, const CellContext&) = nullptr;
    const void* tag = nullptr;  // identifies the member, so that keys can name their columns
    DirectStore direct = DirectStore::none;
    bool (*accepts)(std::int32_t) = nullptr;  // for a direct whole number, when narrowed
    void* (*member)(void* row) = nullptr;     // the member in `row`
};

// One declared column of `Row`: besides the above, how its cell is shown.
template <class Row>
struct Column : ColumnBase {
    CellValue (*view)(const Row&);
};

// Binds column `name` to the member `Member`.
template <auto Member>
constexpr auto col(std::string_view name) {
    using Row = typename detail::member_pointer_traits<decltype(Member)>::row;
    using T = typename detail::member_pointer_traits<decltype(Member)>::type;
    return Column<Row>{
        {
            name,
            CellTraits<T>::kind,
            TextColumnType<T>,
            AbsentableType<T>,
            [](void* row, const RawCell& cell, const CellContext& ctx) {
                return CellTraits<T>::parse(cell, static_cast<Row*>(row)->*Member, ctx);
            },
            &detail::member_tag<Member>,
            direct_store<T>(),
            direct_accepts<T>(),
            [](void* row) -> void* { return &(static_cast<Row*>(row)->*Member); },
        },
        [](const Row& row) { return CellTraits<T>::view(row.*Member); },
    };
}

// The name of the declared column bound to `Member`.
template <auto Member>
std::string_view column_name() noexcept {
    using Row = typename detail::member_pointer_traits<decltype(Member)>::row;
    for (const auto& column : TableSpec<Row>::columns) {
        if (column.tag == &detail::member_tag<Member>) return column.name;
    }
    return {};
}

// Key declarations. A key part is a member pointer or a function of the row
// (`std::int32_t f(const Row&)`, for a derived grouping such as a family).
// Two parts make a pair key; the parts are whole numbers, or one string.
template <auto... Parts>
struct Unique {};
template <auto... Parts>
struct UniqueNonZero {};  // unique among the rows whose value is not 0
template <auto... Parts>
struct Group {};
template <class... Keys>
struct KeyList {};

// The kind of a declared key: unique, unique among the rows whose value is
// not 0, or a group of rows.
enum class KeyKind : std::uint8_t { unique, unique_non_zero, group };

namespace detail {

template <auto Part>
struct part_traits;
template <class R, class T, T R::*M>
struct part_traits<M> {
    using value = T;
    static const T& get(const R& row) { return row.*M; }
    static constexpr const void* tag = &member_tag<M>;
};
template <class R, class T, T (*F)(const R&)>
struct part_traits<F> {
    using value = T;
    static T get(const R& row) { return F(row); }
    static constexpr const void* tag = nullptr;
};

template <auto Part>
inline constexpr bool string_part = std::is_same_v<typename part_traits<Part>::value, std::string_view>;

// The whole number a key part holds: an enumeration counts as its underlying type.
template <class T>
struct key_number {
    using type = T;
};
template <class T>
requires std::is_enum_v<T>
struct key_number<T> {
    using type = std::underlying_type_t<T>;
};
template <class T>
using key_number_t = typename key_number<T>::type;

template <class T>
inline constexpr bool narrow_key_part = std::is_integral_v<key_number_t<T>> && sizeof(key_number_t<T>) <= 4;

template <class T>
std::int64_t as_key(T v) {
    static_assert(narrow_key_part<T>, "key parts are whole numbers of at most 32 bits");
    return static_cast<std::int64_t>(v);
}

// Two parts of at most 32 bits each, side by side: no two pairs share a key.
inline std::int64_t pack(std::int64_t a, std::int64_t b) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b));
}

template <auto A, class Row>
std::int64_t int_key(const Row& row) {
    return as_key(part_traits<A>::get(row));
}
template <auto A, auto B, class Row>
std::int64_t int_key(const Row& row) {
    return pack(as_key(part_traits<A>::get(row)), as_key(part_traits<B>::get(row)));
}

// A value asked for as key part `Part`, or none when no row can hold it: a
// value outside the part's type would otherwise wrap onto another one.
template <auto Part, class V>
std::optional<std::int64_t> part_value(V v) noexcept {
    using Held = key_number_t<typename part_traits<Part>::value>;
    static_assert(narrow_key_part<Held>, "key parts are whole numbers of at most 32 bits");
    static_assert(std::is_integral_v<key_number_t<V>>, "key values are whole numbers");
    const auto value = static_cast<key_number_t<V>>(v);
    if (!std::in_range<Held>(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
}

// The key to look up for the values of the parts, in order.
template <auto A, class V>
std::optional<std::int64_t> lookup_key(V a) noexcept {
    return part_value<A>(a);
}
template <auto A, auto B, class V, class W>
std::optional<std::int64_t> lookup_key(V a, W b) noexcept {
    const auto first = part_value<A>(a);
    const auto second = part_value<B>(b);
    if (!first || !second) return std::nullopt;
    return pack(*first, *second);
}

template <class K>
struct key_traits;

template <auto... Parts>
struct key_traits<Unique<Parts...>> {
    static_assert(sizeof...(Parts) == 1 || sizeof...(Parts) == 2, "a key has one or two parts");
    static constexpr KeyKind kind = KeyKind::unique;
    static constexpr std::size_t parts = sizeof...(Parts);
    static constexpr bool string_key = sizeof...(Parts) == 1 && (string_part<Parts> && ...);
    static constexpr std::array<const void*, sizeof...(Parts)> tags{part_traits<Parts>::tag...};
    template <class Row>
    static auto value(const Row& row) {
        if constexpr (string_key) {
            return std::string_view((part_traits<Parts>::get(row), ...));
        } else {
            return int_key<Parts...>(row);
        }
    }
    template <class... V>
    static std::optional<std::int64_t> lookup(V... values) noexcept {
        return lookup_key<Parts...>(values...);
    }
};
template <auto Part>
struct key_traits<UniqueNonZero<Part>> {
    static constexpr KeyKind kind = KeyKind::unique_non_zero;
    static constexpr std::size_t parts = 1;
    static constexpr bool string_key = false;
    static constexpr std::array<const void*, 1> tags{part_traits<Part>::tag};
    template <class Row>
    static std::int64_t value(const Row& row) {
        return int_key<Part>(row);
    }
    template <class V>
    static std::optional<std::int64_t> lookup(V value) noexcept {
        return lookup_key<Part>(value);
    }
};
template <auto... Parts>
struct key_traits<Group<Parts...>> {
    static_assert(sizeof...(Parts) == 1 || sizeof...(Parts) == 2, "a group has one or two parts");
    static constexpr KeyKind kind = KeyKind::group;
    static constexpr std::size_t parts = sizeof...(Parts);
    static constexpr bool string_key = false;
    static constexpr std::array<const void*, sizeof...(Parts)> tags{part_traits<Parts>::tag...};
    template <class Row>
    static std::int64_t value(const Row& row) {
        return int_key<Parts...>(row);
    }
    template <class... V>
    static std::optional<std::int64_t> lookup(V... values) noexcept {
        return lookup_key<Parts...>(values...);
    }
};

template <class Row, class K>
struct KeyIndex {
    using key = K;
    using traits = key_traits<K>;
    using Index = std::conditional_t<traits::kind == KeyKind::group, GroupIndex,
                                     std::conditional_t<traits::string_key, StringIndex, IntIndex>>;
    Index index;
};

template <class Row, class KeyListT>
struct index_tuple;
template <class Row, class... Keys>
struct index_tuple<Row, KeyList<Keys...>> {
    using type = std::tuple<KeyIndex<Row, Keys>...>;
};

template <class K, class KeyListT>
struct has_key;
template <class K, class... Keys>
struct has_key<K, KeyList<Keys...>> : std::bool_constant<(std::is_same_v<K, Keys> || ...)> {};

template <class KeyListT>
struct first_key;
template <class K, class... Keys>
struct first_key<KeyList<K, Keys...>> {
    using type = K;
};

// The row id is the first declared key; `find(id)` takes it as one value
// when it is a unique key of one column, a number or a string.
template <class KeyListT, bool String>
concept row_id_of_one_column =
    key_traits<typename first_key<KeyListT>::type>::kind !=
        KeyKind::group&& key_traits<typename first_key<KeyListT>::type>::parts == 1 &&
    key_traits<typename first_key<KeyListT>::type>::string_key == String;

std::optional<std::int64_t> parse_key_part(std::string_view text);

// Where a row stands in its file, for diagnostics: its line and its row
// number as written (rows of broken lines are not kept, so a row's position
// in the table can differ from it).
struct RowPlace {
    std::uint32_t line;
    std::uint32_t number;
};

struct ReadTable;

}  // namespace detail

// The rows of a group, in row-number order, as a view into the table.
template <class Row>
class RowRange {
public:
    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = const Row*;
        using reference = const Row&;

        iterator() = default;
        iterator(const Row* base, const std::uint32_t* at) : base_(base), at_(at) {}
        reference operator*() const { return base_[*at_]; }
        pointer operator->() const { return base_ + *at_; }
        reference operator[](difference_type n) const { return base_[at_[n]]; }
        iterator& operator++() {
            ++at_;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            ++at_;
            return old;
        }
        iterator& operator--() {
            --at_;
            return *this;
        }
        iterator operator--(int) {
            auto old = *this;
            --at_;
            return old;
        }
        iterator& operator+=(difference_type n) {
            at_ += n;
            return *this;
        }
        iterator& operator-=(difference_type n) {
            at_ -= n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(iterator a, iterator b) { return a.at_ - b.at_; }
        friend bool operator==(iterator a, iterator b) { return a.at_ == b.at_; }
        friend auto operator<=>(iterator a, iterator b) { return a.at_ <=> b.at_; }

    private:
        const Row* base_ = nullptr;
        const std::uint32_t* at_ = nullptr;
    };

    RowRange() = default;
    RowRange(const Row* base, std::span<const std::uint32_t> indices) : base_(base), indices_(indices) {}

    [[nodiscard]] iterator begin() const { return {base_, indices_.data()}; }
    [[nodiscard]] iterator end() const { return {base_, indices_.data() + indices_.size()}; }
    [[nodiscard]] std::size_t size() const noexcept { return indices_.size(); }
    [[nodiscard]] bool empty() const noexcept { return indices_.empty(); }
    [[nodiscard]] const Row& operator[](std::size_t i) const { return base_[indices_[i]]; }
    [[nodiscard]] const Row& front() const { return base_[indices_.front()]; }
    [[nodiscard]] const Row& back() const { return base_[indices_.back()]; }
    // Positions of the rows in the table, from 0.
    [[nodiscard]] std::span<const std::uint32_t> indices() const noexcept { return indices_; }

private:
    const Row* base_ = nullptr;
    std::span<const std::uint32_t> indices_;
};

// A declared key, as generic readers see it.
struct KeyInfo {
    KeyKind kind;
    std::vector<std::string_view> columns;  // empty for a key derived by a function
    bool string_key = false;
};

class TableBase;
namespace detail {
void link_texts(TableBase& table, const TextTable* texts) noexcept;
}  // namespace detail

// What every loaded table answers without knowing its row type.
class TableBase {
public:
    virtual ~TableBase() = default;
    TableBase(const TableBase&) = delete;
    TableBase& operator=(const TableBase&) = delete;

    [[nodiscard]] std::string_view name() const noexcept { return name_; }
    // Column names in the order the file declares them, without blanks.
    [[nodiscard]] std::span<const std::string_view> head() const noexcept { return head_; }
    [[nodiscard]] std::span<const KeyInfo> keys() const noexcept { return keys_; }
    [[nodiscard]] virtual std::size_t size() const noexcept = 0;
    // The cell of the row at `row_index` (from 0) in head column `column`
    // (from 0); not set for a row or a column past the end.
    [[nodiscard]] virtual CellValue cell(std::size_t row_index, std::size_t column) const = 0;
    // The indices (from 0) of the rows with the given values of declared key
    // `key`, written as text. A unique key gives at most one row; values that
    // are no key of that kind give none.
    [[nodiscard]] virtual std::vector<std::size_t> find_row_indices(
        std::size_t key, std::span<const std::string_view> values) const = 0;
    [[nodiscard]] virtual MemoryUse memory_use() const noexcept = 0;
    [[nodiscard]] std::size_t memory_bytes() const noexcept { return memory_use().total(); }
    [[nodiscard]] const TextTable* text_table() const noexcept { return texts_; }

protected:
    TableBase() = default;
    std::string_view name_;
    std::vector<std::string_view> head_;
    std::vector<KeyInfo> keys_;
    const TextTable* texts_ = nullptr;

private:
    // The loader links the table's text table once both are read.
    friend void detail::link_texts(TableBase& table, const TextTable* texts) noexcept;
};

// Handed to `TableSpec<Row>::complete(Row&, const RowCheck&)`, which a table
// may declare to derive parsed forms from several cells of a row (such as a
// prerequisite from its three columns) and to check rules across cells.
class RowCheck {
public:
    // Cell i of the row is of column `columns[i]`, its value at column
    // `at[i]`; 0 where the row leaves the cell out.
    RowCheck(DiagnosticSink& sink, std::uint32_t line, std::span<const std::string_view> columns,
             std::span<const std::uint32_t> at)
        : sink_(sink), line_(line), columns_(columns), at_(at) {}
    // Reports that `column` of this row does not hold what was expected.
    void expected(std::string_view column, std::string_view what) const {
        std::uint32_t at = 1;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i] == column && at_[i] != 0) at = at_[i];
        }
        sink_.report(line_, at, "column `" + std::string(column) + "`: expected " + std::string(what));
    }

private:
    DiagnosticSink& sink_;
    std::uint32_t line_;
    std::span<const std::string_view> columns_;
    std::span<const std::uint32_t> at_;
};

// Handed to `TableSpec<Row>::check_table(const Table<Row>&, const TableCheck&)`,
// which a table may declare to check rules across its rows (such as a chain
// whose links must name rows of the table). It runs once the rows and their
// keys stand, so the check may look rows up by key.
class TableCheck {
public:
    TableCheck(DiagnosticSink& sink, std::span<const detail::RowPlace> places,
               std::span<const std::string_view> columns, std::span<const std::uint32_t> cell_columns)
        : sink_(sink), places_(places), columns_(columns), cell_columns_(cell_columns) {}
    // Reports that `column` of the row at `index` (from 0) does not hold what
    // was expected.
    void expected(std::size_t index, std::string_view column, std::string_view what) const {
        std::uint32_t at = 1;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (columns_[c] == column && cell_columns_[index * columns_.size() + c] != 0) {
                at = cell_columns_[index * columns_.size() + c];
            }
        }
        sink_.report(places_[index].line, at,
                     "column `" + std::string(column) + "`: expected " + std::string(what));
    }
    // The row number of the row at `index` as its file writes it.
    [[nodiscard]] std::uint32_t row_number(std::size_t index) const { return places_[index].number; }

private:
    DiagnosticSink& sink_;
    std::span<const detail::RowPlace> places_;
    std::span<const std::string_view> columns_;    // the declared columns
    std::span<const std::uint32_t> cell_columns_;  // per row and declared column; 0 where absent
};

template <class Row>
class Table;

template <class Row>
concept HasTableCheck = requires(const Table<Row>& table, const TableCheck& check) {
    TableSpec<Row>::check_table(table, check);
};

namespace detail {
// `Table<Row>::parse` behind the base class, for the loader; compiled with
// the table's loading code.
template <class Row>
std::unique_ptr<TableBase> parse_table(FileBuffer buffer, DiagnosticSink& sink);
}  // namespace detail

template <class Row>
concept HasTextTable = requires {
    std::string_view(TableSpec<Row>::text_table);
};

// A loaded configuration table of typed rows.
template <class Row>
class Table final : public TableBase {
    using Declaration = TableSpec<Row>;
    using Keys = typename Declaration::keys;
    static constexpr auto& columns_ = Declaration::columns;

public:
    static constexpr std::string_view kName = Declaration::name;

    // Parses a table file. Reports every problem found and returns null when
    // there was any.
    static std::unique_ptr<Table> parse(FileBuffer buffer, DiagnosticSink& sink);

    [[nodiscard]] std::span<const Row> rows() const noexcept { return rows_; }
    [[nodiscard]] std::size_t size() const noexcept override { return rows_.size(); }
    // The row with row number `number`, 1 to N: the row at index number - 1.
    [[nodiscard]] const Row* row(std::size_t number) const noexcept {
        return number >= 1 && number <= rows_.size() ? &rows_[number - 1] : nullptr;
    }
    // The row number (from 1) of a row of this table.
    [[nodiscard]] std::size_t number_of(const Row& row) const noexcept {
        return static_cast<std::size_t>(&row - rows_.data()) + 1;
    }

    // The row of the table's row id (its first declared key), when that is
    // one column; a pair key is looked up as `find<&Row::a, &Row::b>(a, b)`.
    [[nodiscard]] const Row* find(
        std::int64_t id) const noexcept requires detail::row_id_of_one_column<Keys, false> {
        using K = typename detail::first_key<Keys>::type;
        return at(std::get<detail::KeyIndex<Row, K>>(indexes_).index.find(id));
    }
    // The same, for a row id held as an enumeration (a building id, a soldier id).
    template <class Id>
    requires std::is_enum_v<Id> && detail::row_id_of_one_column<Keys, false>
    [[nodiscard]] const Row* find(Id id) const noexcept { return find(static_cast<std::int64_t>(id)); }
    [[nodiscard]] const Row* find(
        std::string_view id) const noexcept requires detail::row_id_of_one_column<Keys, true> {
        using K = typename detail::first_key<Keys>::type;
        return at(find_string<K>(id));
    }

    // The row with the given values of a declared unique key:
    // `find<&Level::bid, &Level::level>(20, 12)`.
    template <auto... Parts, class... Values>
    requires(sizeof...(Parts) > 0) [[nodiscard]] const Row* find(Values... values) const noexcept {
        static_assert(sizeof...(Parts) == sizeof...(Values), "one value per key part");
        using K = std::conditional_t<detail::has_key<Unique<Parts...>, Keys>::value, Unique<Parts...>,
                                     UniqueNonZero<Parts...>>;
        static_assert(detail::has_key<K, Keys>::value, "no such unique key is declared");
        if constexpr (detail::key_traits<K>::string_key) {
            return at(find_string<K>(std::string_view(values...)));
        } else {
            const auto key = detail::key_traits<K>::lookup(values...);
            return key ? at(std::get<detail::KeyIndex<Row, K>>(indexes_).index.find(*key)) : nullptr;
        }
    }

    // All rows of a declared group: `group<&Condition::bid, &Condition::level>(1, 11)`.
    template <auto... Parts, class... Values>
    [[nodiscard]] RowRange<Row> group(Values... values) const noexcept {
        static_assert(sizeof...(Parts) == sizeof...(Values), "one value per group part");
        using K = Group<Parts...>;
        static_assert(detail::has_key<K, Keys>::value, "no such group is declared");
        const auto key = detail::key_traits<K>::lookup(values...);
        if (!key) return {};
        return {rows_.data(), std::get<detail::KeyIndex<Row, K>>(indexes_).index.find(*key)};
    }

    // The text behind a text cell in this table's text table of the language
    // in force; none for a cell without a key or a key without a text.
    [[nodiscard]] std::optional<std::string_view> text(const TextRef& ref) const noexcept {
        if (!ref.has_key || texts_ == nullptr) return std::nullopt;
        return texts_->find(ref.key);
    }

    // The text under the key built from a row id, `<table>_<column>_<id>`,
    // for the tables whose rows carry no key of their own.
    [[nodiscard]] std::optional<std::string_view> text_by_id(std::string_view column,
                                                             std::int64_t id) const noexcept {
        if (texts_ == nullptr) return std::nullopt;
        char key[160];
        const std::size_t prefix = kName.size() + column.size() + 2;
        if (prefix + 21 > sizeof key) return std::nullopt;
        char* p = std::copy(kName.begin(), kName.end(), key);
        *p++ = '_';
        p = std::copy(column.begin(), column.end(), p);
        *p++ = '_';
        p = std::to_chars(p, key + sizeof key, id).ptr;
        return texts_->find(std::string_view(key, static_cast<std::size_t>(p - key)));
    }

    [[nodiscard]] CellValue cell(std::size_t row_index, std::size_t column) const override {
        if (row_index >= rows_.size() || column >= head_columns_.size()) return {};
        return columns_[head_columns_[column]].view(rows_[row_index]);
    }
    [[nodiscard]] std::vector<std::size_t> find_row_indices(
        std::size_t key, std::span<const std::string_view> values) const override;
    [[nodiscard]] MemoryUse memory_use() const noexcept override;

private:
    Table() = default;

    [[nodiscard]] const Row* at(std::uint32_t index) const noexcept {
        return index == detail::kNoRow ? nullptr : &rows_[index];
    }
    // A string index keeps no keys; it asks the rows for them.
    template <class K>
    [[nodiscard]] auto key_of() const noexcept {
        return [this](std::uint32_t i) { return std::string_view(detail::key_traits<K>::value(rows_[i])); };
    }
    template <class K>
    [[nodiscard]] std::uint32_t find_string(std::string_view key) const noexcept {
        return std::get<detail::KeyIndex<Row, K>>(indexes_).index.find(key, key_of<K>());
    }
    template <class K>
    void build_index(detail::KeyIndex<Row, K>& slot, detail::ReadTable& read, DiagnosticSink& sink);
    template <class K>
    void describe_key();

    Arena arena_;  // the bytes of string cells, and parsed forms such as number lists
    std::vector<Row> rows_;
    std::vector<std::uint16_t> head_columns_;  // head position -> declared column
    typename detail::index_tuple<Row, Keys>::type indexes_;
};

template <class Row>
std::vector<std::size_t> Table<Row>::find_row_indices(std::size_t key,
                                                      std::span<const std::string_view> values) const {
    std::vector<std::size_t> out;
    if (key >= keys_.size() || values.size() != keys_[key].columns.size()) return out;
    std::size_t slot_number = 0;
    std::apply(
        [&](const auto&... slots) {
            (
                [&](const auto& slot) {
                    using traits = typename std::remove_cvref_t<decltype(slot)>::traits;
                    if (slot_number++ != key) return;
                    if constexpr (traits::string_key) {
                        using K = typename std::remove_cvref_t<decltype(slot)>::key;
                        const std::uint32_t i = find_string<K>(values[0]);
                        if (i != detail::kNoRow) out.push_back(i);
                    } else {
                        std::array<std::int64_t, traits::parts> parts{};
                        for (std::size_t p = 0; p < parts.size(); ++p) {
                            const auto part = detail::parse_key_part(values[p]);
                            if (!part) return;
                            parts[p] = *part;
                        }
                        const auto key_value =
                            std::apply([](auto... part) { return traits::lookup(part...); }, parts);
                        if (!key_value) return;
                        const std::int64_t packed_key = *key_value;
                        if constexpr (traits::kind == KeyKind::group) {
                            for (const auto i : slot.index.find(packed_key)) out.push_back(i);
                        } else {
                            if (traits::kind == KeyKind::unique_non_zero && packed_key == 0) return;
                            const std::uint32_t i = slot.index.find(packed_key);
                            if (i != detail::kNoRow) out.push_back(i);
                        }
                    }
                }(slots),
                ...);
        },
        indexes_);
    return out;
}

template <class Row>
MemoryUse Table<Row>::memory_use() const noexcept {
    MemoryUse use;
    use.arena = arena_.bytes_reserved();
    use.rows = rows_.capacity() * sizeof(Row);
    std::apply([&](const auto&... slots) { ((use.indexes += slots.index.bytes()), ...); }, indexes_);
    use.other = sizeof(*this) + head_.capacity() * sizeof(std::string_view) +
                head_columns_.capacity() * sizeof(std::uint16_t) + keys_.capacity() * sizeof(KeyInfo);
    for (const KeyInfo& key : keys_) use.other += key.columns.capacity() * sizeof(std::string_view);
    return use;
}

}  // namespace gamedata

// Declares that the loading code of table `Row` (its parser, the key lookup
// of generic readers and its memory count) is compiled once, in the source
// file of the domain header that declares the table (see table_loader.hpp),
// and not in every file that reads the table. Each domain header names its
// tables so.
#define GAMEDATA_EXTERN_TABLE(Row)                                                              \
    extern template std::unique_ptr<Table<Row>> Table<Row>::parse(FileBuffer, DiagnosticSink&); \
    extern template std::vector<std::size_t> Table<Row>::find_row_indices(                      \
        std::size_t, std::span<const std::string_view>) const;                                  \
    extern template MemoryUse Table<Row>::memory_use() const noexcept;                          \
    extern template std::unique_ptr<TableBase> detail::parse_table<Row>(FileBuffer, DiagnosticSink&)
