#pragma once

// Types that the hero and equipment tables fix and that other tables reuse:
// quality, armor ids with their series, quality and part, material, fodder
// and gem ids, set groups and material groups, attribute ids and attribute
// lists, hero attributes, and the reading of level curves.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/core/cells.hpp"
#include "gamedata/core/table.hpp"

namespace gamedata {

// ---------------------------------------------------------------------------
// Quality

// The quality of a piece, a material, a gem, a fodder item or a wish: 1
// (lowest) to 5 (highest).
enum class Quality : std::int32_t { lowest = 1, highest = 5 };

inline constexpr std::array<Quality, 5> kQualities{Quality{1}, Quality{2}, Quality{3}, Quality{4},
                                                   Quality{5}};

constexpr std::optional<Quality> quality_of(std::int32_t value) noexcept {
    if (value < 1 || value > 5) return std::nullopt;
    return static_cast<Quality>(value);
}
template <>
struct CellTraits<Quality> : EnumCellTraits<Quality> {
    static constexpr std::string_view defined_values = "a quality 1 to 5";
    static constexpr bool defined(Quality id) noexcept {
        return quality_of(static_cast<std::int32_t>(id)).has_value();
    }
};
constexpr std::int32_t to_int(Quality quality) noexcept {
    return static_cast<std::int32_t>(quality);
}

// ---------------------------------------------------------------------------
// Attributes

// What equipment, sets and gems raise. 9 and 10 stand on mounts only, and no
// text names them; 8 is no attribute.
enum class AttributeId : std::int32_t {
    leadership = 1,
    domestic_affairs = 2,
    strength = 3,
    tactics = 4,
    life = 5,
    attack = 6,
    defense = 7,
    mount_9 = 9,
    mount_10 = 10,
};

inline constexpr std::array<AttributeId, 9> kAttributeIds{
    AttributeId::leadership, AttributeId::domestic_affairs, AttributeId::strength, AttributeId::tactics,
    AttributeId::life,       AttributeId::attack,           AttributeId::defense,  AttributeId::mount_9,
    AttributeId::mount_10};

constexpr std::optional<AttributeId> attribute_id(std::int32_t value) noexcept {
    if (value < 1 || value > 10 || value == 8) return std::nullopt;
    return static_cast<AttributeId>(value);
}
template <>
struct CellTraits<AttributeId> : EnumCellTraits<AttributeId> {
    static constexpr std::string_view defined_values = "an attribute id 1 to 7, 9 or 10";
    static constexpr bool defined(AttributeId id) noexcept {
        return attribute_id(static_cast<std::int32_t>(id)).has_value();
    }
};

// One pair of an attribute list: the attribute and the amount it rises by.
struct AttributePair {
    AttributeId id{};
    std::int32_t amount = 0;
    friend constexpr bool operator==(const AttributePair&, const AttributePair&) = default;
};

// A number list read as consecutive pairs of attribute id and amount
// ("1,2,4,4": Leadership 2, Tactics 4), handed out in the order written.
class AttributeList {
public:
    class iterator {
    public:
        // Pairs are made on the fly, so they are handed out by value.
        using iterator_concept = std::random_access_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = AttributePair;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = AttributePair;

        iterator() = default;
        explicit iterator(const std::int32_t* at) : at_(at) {}
        AttributePair operator*() const { return {static_cast<AttributeId>(at_[0]), at_[1]}; }
        AttributePair operator[](difference_type n) const { return *(*this + n); }
        iterator& operator++() {
            at_ += 2;
            return *this;
        }
        iterator operator++(int) {
            auto old = *this;
            at_ += 2;
            return old;
        }
        iterator& operator--() {
            at_ -= 2;
            return *this;
        }
        iterator operator--(int) {
            auto old = *this;
            at_ -= 2;
            return old;
        }
        iterator& operator+=(difference_type n) {
            at_ += 2 * n;
            return *this;
        }
        iterator& operator-=(difference_type n) {
            at_ -= 2 * n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(iterator a, iterator b) { return (a.at_ - b.at_) / 2; }
        friend bool operator==(iterator a, iterator b) { return a.at_ == b.at_; }
        friend auto operator<=>(iterator a, iterator b) { return a.at_ <=> b.at_; }

    private:
        const std::int32_t* at_ = nullptr;
    };

    AttributeList() = default;
    explicit AttributeList(NumberList numbers) noexcept : numbers_(numbers) {}

    // The number of pairs.
    [[nodiscard]] std::size_t size() const noexcept { return numbers_.size() / 2; }
    [[nodiscard]] bool empty() const noexcept { return numbers_.empty(); }
    [[nodiscard]] AttributePair operator[](std::size_t i) const noexcept {
        return {static_cast<AttributeId>(numbers_[2 * i]), numbers_[2 * i + 1]};
    }
    [[nodiscard]] iterator begin() const noexcept { return iterator(numbers_.values().data()); }
    [[nodiscard]] iterator end() const noexcept {
        return iterator(numbers_.values().data() + numbers_.size());
    }
    // The amount of an attribute; none when the list does not raise it.
    [[nodiscard]] std::optional<std::int32_t> amount_of(AttributeId id) const noexcept {
        for (const AttributePair pair : *this) {
            if (pair.id == id) return pair.amount;
        }
        return std::nullopt;
    }
    // The list as written and as plain numbers.
    [[nodiscard]] const NumberList& numbers() const noexcept { return numbers_; }
    [[nodiscard]] std::string_view source() const noexcept { return numbers_.source(); }

private:
    NumberList numbers_;
};

// Parsed at load; a list holds one to four pairs of known attribute ids.
template <>
struct CellTraits<AttributeList> {
    static constexpr CellKind kind = CellKind::string;
    static bool parse(const RawCell& cell, AttributeList& out, const CellContext& ctx);
    static CellValue view(const AttributeList& v) { return {CellValue::Kind::string, 0, 0.0, v.source()}; }
};

// The four attributes of a hero or a monster, in the order tables declare
// them.
enum class HeroAttribute : std::int32_t { affairs = 0, bravery = 1, wisdom = 2, command = 3 };

inline constexpr std::array<HeroAttribute, 4> kHeroAttributes{HeroAttribute::affairs, HeroAttribute::bravery,
                                                              HeroAttribute::wisdom, HeroAttribute::command};

// Each hero attribute is one attribute id: affairs 2, bravery 3, wisdom 4,
// command 1.
constexpr AttributeId attribute_id(HeroAttribute attribute) noexcept {
    switch (attribute) {
        case HeroAttribute::affairs:
            return AttributeId::domestic_affairs;
        case HeroAttribute::bravery:
            return AttributeId::strength;
        case HeroAttribute::wisdom:
            return AttributeId::tactics;
        case HeroAttribute::command:
            return AttributeId::leadership;
    }
    return AttributeId{};
}
// The hero attribute of an attribute id; none for 5 to 10, which no hero
// attribute is.
constexpr std::optional<HeroAttribute> hero_attribute(AttributeId id) noexcept {
    for (const HeroAttribute attribute : kHeroAttributes) {
        if (attribute_id(attribute) == id) return attribute;
    }
    return std::nullopt;
}
std::string_view to_string(HeroAttribute attribute) noexcept;

// One hero attribute: its base value and, apart from it, its added value.
struct HeroAttributeValue {
    std::int32_t base = 0;
    std::int32_t added = 0;
    friend constexpr bool operator==(const HeroAttributeValue&, const HeroAttributeValue&) = default;
};

// The four hero attributes of a row.
struct HeroAttributes {
    std::array<HeroAttributeValue, 4> values{};  // in the order of kHeroAttributes

    [[nodiscard]] constexpr const HeroAttributeValue& operator[](HeroAttribute attribute) const noexcept {
        return values[static_cast<std::size_t>(attribute)];
    }
    friend constexpr bool operator==(const HeroAttributes&, const HeroAttributes&) = default;
};

// ---------------------------------------------------------------------------
// Equipment pieces

// The slot a piece fills. Parts 1 to 5 are worn and count towards sets; the
// mount never does.
enum class ArmorPart : std::int32_t { helm = 1, cuirass = 2, boots = 3, necklace = 4, weapon = 5, mount = 6 };
template <>
struct CellTraits<ArmorPart> : EnumRangeCellTraits<ArmorPart, 1, 6> {
    static constexpr std::string_view defined_values = "a part 1 to 6";
};

inline constexpr std::array<ArmorPart, 6> kArmorParts{ArmorPart::helm,   ArmorPart::cuirass,
                                                      ArmorPart::boots,  ArmorPart::necklace,
                                                      ArmorPart::weapon, ArmorPart::mount};

constexpr bool is_worn(ArmorPart part) noexcept {
    const auto v = static_cast<std::int32_t>(part);
    return v >= 1 && v <= 5;
}

// An equipment piece: 100000 + series*100 + quality*10 + part. The same
// number may be a goods id or a material id; the column decides.
enum class ArmorId : std::int32_t {};

constexpr std::int32_t to_int(ArmorId id) noexcept {
    return static_cast<std::int32_t>(id);
}
inline constexpr std::int32_t kMaxSeries = 8999;  // the highest series of a six-digit armor id

// The piece of a series (1 to 8999), a quality and a part; none for values
// outside them, which would make another piece's id or no id.
constexpr std::optional<ArmorId> armor_id(std::int32_t series, Quality quality, ArmorPart part) noexcept {
    const auto p = static_cast<std::int32_t>(part);
    if (series < 1 || series > kMaxSeries || !quality_of(to_int(quality)) || p < 1 || p > 6)
        return std::nullopt;
    return static_cast<ArmorId>(100000 + series * 100 + to_int(quality) * 10 + p);
}
constexpr ArmorPart armor_part(ArmorId id) noexcept {
    return static_cast<ArmorPart>(to_int(id) % 10);
}
constexpr Quality armor_quality(ArmorId id) noexcept {
    return static_cast<Quality>(to_int(id) / 10 % 10);
}
constexpr std::int32_t armor_series(ArmorId id) noexcept {
    return (to_int(id) - 100000) / 100;
}
// Whether a number follows the armor id rule: six digits, a series from 1,
// a quality 1 to 5 and a part 1 to 6. Only the rows of `cfg_armor` are pieces.
constexpr bool is_armor_id(std::int32_t value) noexcept {
    if (value < 100000 || value > 999999) return false;
    const auto id = static_cast<ArmorId>(value);
    const std::int32_t part = static_cast<std::int32_t>(armor_part(id));
    return armor_series(id) >= 1 && quality_of(to_int(armor_quality(id))) && part >= 1 && part <= 6;
}
template <>
struct CellTraits<ArmorId> : EnumCellTraits<ArmorId> {
    static constexpr std::string_view defined_values = "an armor id: 100000 + series*100 + quality*10 + part";
    static constexpr bool defined(ArmorId id) noexcept { return is_armor_id(to_int(id)); }
};

// A set: the five worn pieces of one series and quality, series*10 + quality.
enum class SetGroup : std::int32_t {};

constexpr std::int32_t to_int(SetGroup group) noexcept {
    return static_cast<std::int32_t>(group);
}
// The set of a series (1 to 8999) and a quality; none for values outside them.
constexpr std::optional<SetGroup> set_group(std::int32_t series, Quality quality) noexcept {
    if (series < 1 || series > kMaxSeries || !quality_of(to_int(quality))) return std::nullopt;
    return static_cast<SetGroup>(series * 10 + to_int(quality));
}
constexpr std::int32_t set_series(SetGroup group) noexcept {
    return to_int(group) / 10;
}
constexpr Quality set_quality(SetGroup group) noexcept {
    return static_cast<Quality>(to_int(group) % 10);
}
template <>
struct CellTraits<SetGroup> : EnumCellTraits<SetGroup> {
    static constexpr std::string_view defined_values = "a set group: series*10 + quality";
    static constexpr bool defined(SetGroup id) noexcept {
        return set_series(id) >= 1 && quality_of(to_int(set_quality(id))).has_value();
    }
};
// The `suit_group` that a piece carries: its set group on the worn parts,
// series*1000 + quality on a mount, which names no set.
constexpr std::int32_t suit_group_of(ArmorId id) noexcept {
    if (armor_part(id) == ArmorPart::mount) return armor_series(id) * 1000 + to_int(armor_quality(id));
    return armor_series(id) * 10 + to_int(armor_quality(id));
}
// The set a piece counts towards; none for a mount.
constexpr std::optional<SetGroup> set_group_of(ArmorId id) noexcept {
    if (!is_worn(armor_part(id))) return std::nullopt;
    return set_group(armor_series(id), armor_quality(id));
}
// How many of the worn pieces count towards a set: the worn parts of its
// series and quality, each piece once however often it is listed. Pieces of
// the other quality of a series do not count.
constexpr std::int32_t set_count(std::span<const ArmorId> worn, SetGroup group) noexcept {
    std::int32_t count = 0;
    for (std::size_t i = 0; i < worn.size(); ++i) {
        if (set_group_of(worn[i]) != group) continue;
        if (std::find(worn.begin(), worn.begin() + static_cast<std::ptrdiff_t>(i), worn[i]) !=
            worn.begin() + static_cast<std::ptrdiff_t>(i)) {
            continue;
        }
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------
// Materials and fodder

// A material group: 1 to 10 and 15 to 54, five materials each.
enum class MaterialGroup : std::int32_t {};

constexpr std::int32_t to_int(MaterialGroup group) noexcept {
    return static_cast<std::int32_t>(group);
}
constexpr bool is_material_group(MaterialGroup group) noexcept {
    const auto v = to_int(group);
    return (v >= 1 && v <= 10) || (v >= 15 && v <= 54);
}
template <>
struct CellTraits<MaterialGroup> : EnumCellTraits<MaterialGroup> {
    static constexpr std::string_view defined_values = "a material group 1 to 10 or 15 to 54";
    static constexpr bool defined(MaterialGroup id) noexcept { return is_material_group(id); }
};

// The type of a material: 0 the basic materials of groups 1 to 10, 1 the
// others.
enum class MaterialType : std::int32_t { basic = 0, advanced = 1 };
template <>
struct CellTraits<MaterialType> : EnumCellTraits<MaterialType> {
    static constexpr std::string_view defined_values = "a material type 0 or 1";
    static constexpr bool defined(MaterialType id) noexcept {
        return id == MaterialType::basic || id == MaterialType::advanced;
    }
};

// An equipment material: (type + 1)*100000 + group*10 + quality. The same
// number may be a goods id or an armor id; the column decides.
enum class MaterialId : std::int32_t {};

constexpr std::int32_t to_int(MaterialId id) noexcept {
    return static_cast<std::int32_t>(id);
}
// The material of a type, a group and a quality; none for values outside
// them, which would make another material's id or no id.
constexpr std::optional<MaterialId> material_id(MaterialType type, MaterialGroup group,
                                                Quality quality) noexcept {
    const auto t = static_cast<std::int32_t>(type);
    if ((t != 0 && t != 1) || !is_material_group(group) || !quality_of(to_int(quality))) return std::nullopt;
    return static_cast<MaterialId>((t + 1) * 100000 + to_int(group) * 10 + to_int(quality));
}
constexpr MaterialType material_type(MaterialId id) noexcept {
    return static_cast<MaterialType>(to_int(id) / 100000 - 1);
}
constexpr MaterialGroup material_group(MaterialId id) noexcept {
    return static_cast<MaterialGroup>(to_int(id) % 100000 / 10);
}
constexpr Quality material_quality(MaterialId id) noexcept {
    return static_cast<Quality>(to_int(id) % 10);
}
// Whether a number follows the material id rule with a material group and a
// quality 1 to 5.
constexpr bool is_material_id(std::int32_t value) noexcept {
    if (value < 100000 || value >= 300000) return false;
    const auto id = static_cast<MaterialId>(value);
    return is_material_group(material_group(id)) && quality_of(to_int(material_quality(id))).has_value();
}
template <>
struct CellTraits<MaterialId> : EnumCellTraits<MaterialId> {
    static constexpr std::string_view defined_values =
        "a material id: (type + 1)*100000 + group*10 + quality";
    static constexpr bool defined(MaterialId id) noexcept { return is_material_id(to_int(id)); }
};

// The five kinds of mount fodder.
enum class FodderKind : std::int32_t { bread = 1, carrot = 2, apple = 3, spring_water = 4, honey = 5 };
template <>
struct CellTraits<FodderKind> : EnumRangeCellTraits<FodderKind, 1, 5> {
    static constexpr std::string_view defined_values = "a fodder kind 1 to 5";
};

// A fodder item: 300000 + kind*100 + quality.
enum class FodderId : std::int32_t {};

constexpr std::int32_t to_int(FodderId id) noexcept {
    return static_cast<std::int32_t>(id);
}
// The fodder of a kind and a quality; none for values outside them.
constexpr std::optional<FodderId> fodder_id(FodderKind kind, Quality quality) noexcept {
    const auto k = static_cast<std::int32_t>(kind);
    if (k < 1 || k > 5 || !quality_of(to_int(quality))) return std::nullopt;
    return static_cast<FodderId>(300000 + k * 100 + to_int(quality));
}
constexpr FodderKind fodder_kind(FodderId id) noexcept {
    return static_cast<FodderKind>(to_int(id) % 100000 / 100);
}
constexpr Quality fodder_quality(FodderId id) noexcept {
    return static_cast<Quality>(to_int(id) % 100);
}
// Whether a number follows the fodder id rule with a kind and a quality of 1
// to 5.
constexpr bool is_fodder_id(std::int32_t value) noexcept {
    if (value < 300000 || value >= 400000) return false;
    const auto id = static_cast<FodderId>(value);
    const auto kind = static_cast<std::int32_t>(fodder_kind(id));
    return kind >= 1 && kind <= 5 && quality_of(to_int(fodder_quality(id))).has_value();
}
template <>
struct CellTraits<FodderId> : EnumCellTraits<FodderId> {
    static constexpr std::string_view defined_values = "a fodder id: 300000 + kind*100 + quality";
    static constexpr bool defined(FodderId id) noexcept { return is_fodder_id(to_int(id)); }
};

// ---------------------------------------------------------------------------
// Gems

// A gem: type*1000 + level, the type being the attribute id (1 to 7) that it
// raises and the level 1 to 10. The same number may be a technology tid or a
// city plot; the column decides.
enum class GemId : std::int32_t {};

inline constexpr std::int32_t kGemLevels = 10;

constexpr std::int32_t to_int(GemId id) noexcept {
    return static_cast<std::int32_t>(id);
}
// The gem of a type (1 to 7) and a level (1 to 10); none for values outside
// them.
constexpr std::optional<GemId> gem_id(AttributeId type, std::int32_t level) noexcept {
    const auto t = static_cast<std::int32_t>(type);
    if (t < 1 || t > 7 || level < 1 || level > kGemLevels) return std::nullopt;
    return static_cast<GemId>(t * 1000 + level);
}
constexpr AttributeId gem_type(GemId id) noexcept {
    return static_cast<AttributeId>(to_int(id) / 1000);
}
constexpr std::int32_t gem_level(GemId id) noexcept {
    return to_int(id) % 1000;
}
// Whether a number follows the gem id rule: a type 1 to 7 and a level 1 to 10.
constexpr bool is_gem_id(std::int32_t value) noexcept {
    const std::int32_t type = value / 1000;
    const std::int32_t level = value % 1000;
    return value > 0 && type >= 1 && type <= 7 && level >= 1 && level <= kGemLevels;
}
template <>
struct CellTraits<GemId> : EnumCellTraits<GemId> {
    static constexpr std::string_view defined_values = "a gem id: type*1000 + level";
    static constexpr bool defined(GemId id) noexcept { return is_gem_id(to_int(id)); }
};

// ---------------------------------------------------------------------------
// Level curves

// Where an accumulated amount stands on a level curve.
template <class Row>
struct CurveReading {
    const Row* current = nullptr;           // the level reached; null below the first level
    const Row* next = nullptr;              // the level after it; null at the top
    std::int32_t level = 0;                 // 0 below the first level
    std::int64_t progress = 0;              // the amount beyond the current level's total
    std::optional<std::int64_t> missing;    // what the next level still needs; none at the top
    std::optional<std::int32_t> next_step;  // the whole step to the next level; none at the top

    [[nodiscard]] bool at_top() const noexcept { return next == nullptr; }
};

// A level curve: one row per level, levels rising by one, with the step to
// each level and the running total up to and including it. `Level`, `Step`
// and `Total` name the row's columns, so that one reader serves experience
// and point curves alike.
template <auto Level, auto Step, auto Total>
struct LevelCurve {
    using Row = typename detail::member_pointer_traits<decltype(Level)>::row;

    // The highest level whose total is at most `amount`, by bisection over the
    // totals. `rows` are the curve's rows in level order: a whole table's rows
    // or the rows of one owner. Nothing accumulates below 0, so an amount
    // below 0 reads as 0.
    template <class Rows>
    static CurveReading<Row> read(const Rows& rows, std::int64_t amount) noexcept {
        amount = std::max<std::int64_t>(amount, 0);
        const auto first = std::begin(rows);
        const auto last = std::end(rows);
        const auto above = std::upper_bound(first, last, amount, [](std::int64_t a, const Row& row) {
            return a < static_cast<std::int64_t>(row.*Total);
        });
        CurveReading<Row> out;
        out.progress = amount;
        if (above != last) {
            out.next = &*above;
            out.missing = static_cast<std::int64_t>(out.next->*Total) - amount;
            out.next_step = out.next->*Step;
        }
        if (above != first) {
            out.current = &*std::prev(above);
            out.level = out.current->*Level;
            out.progress = amount - out.current->*Total;
        }
        return out;
    }

    // Checks the rules of a curve that the reading relies on: the levels
    // rise by one from 1, no step is negative and every step after the first
    // is above 0, and each total is the total of the level before plus the
    // level's step. `rows` are one curve's rows: a whole table's rows, or the
    // rows of one owner.
    static void check(std::span<const Row> rows, const TableCheck& check) {
        check_rows(
            rows, [](std::size_t i) { return i; }, check);
    }
    static void check(const RowRange<Row>& rows, const TableCheck& check) {
        check_rows(
            rows, [&rows](std::size_t i) { return std::size_t{rows.indices()[i]}; }, check);
    }

private:
    template <class Rows, class IndexOf>
    static void check_rows(const Rows& rows, IndexOf index_of, const TableCheck& check) {
        std::int64_t total = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            const std::size_t at = index_of(i);
            const std::int64_t level = i == 0 ? 1 : static_cast<std::int64_t>(rows[i - 1].*Level) + 1;
            if (row.*Level != level) {
                check.expected(at, column_name<Level>(),
                               "level " + std::to_string(level) +
                                   (i == 0 ? ", the first level" : ", one above the row before"));
            }
            if (row.*Step < 0 || (i > 0 && row.*Step == 0)) {
                check.expected(at, column_name<Step>(), i == 0 ? "a step of 0 or more" : "a step above 0");
            }
            total = i == 0 ? row.*Step : static_cast<std::int64_t>(rows[i - 1].*Total) + row.*Step;
            if (row.*Total != total) {
                check.expected(
                    at, column_name<Total>(),
                    std::to_string(total) + (i == 0 ? ", the first level's step"
                                                    : ", the total of the row before plus this row's step"));
            }
        }
    }
};

}  // namespace gamedata
