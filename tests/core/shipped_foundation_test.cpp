// The foundation's shipped data: settings, goods catalogue and the general
// text tables, in every language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "gamedata/core/goods.hpp"
#include "gamedata/gamedata.hpp"
#include "support/shipped.hpp"

namespace gamedata {
namespace {

using testing::found_text;
using testing::shipped;

// Keys come out in the order of the table's entries. They are views, not copies, so the result is
// valid only while the table's data lives.
std::vector<std::string_view> keys_of(const TextTable& table) {
    std::vector<std::string_view> keys;
    for (const auto& e : table.entries()) keys.push_back(e.key);
    return keys;
}

// Lower-cases one byte at a time. The cast to unsigned char comes first because std::tolower is
// undefined for negative values, which a plain char can hold for bytes above 127.
std::string folded(std::string_view key) {
    std::string out(key);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

TEST(ShippedSettings, ThreeSettingsWithTheirKinds) {
    const Settings& s = shipped().settings();
    // Pins the shipped values themselves, so a deliberate change of the settings data has to be
    // made here as well.
    EXPECT_EQ(s.server_index(), 4);
    EXPECT_EQ(s.debug_fps(), false);
    EXPECT_EQ(s.zem_channel(), "Google_AppStore");
}

TEST(ShippedTexts, EveryFolderHoldsTheSameTablesAndKeysInTheSameOrder) {
    const GameData& en = shipped(Language::en);
    // The count is pinned at 35, so adding or dropping a text table means changing this number
    // too.
    ASSERT_EQ(text_table_names().size(), 35u);
    ASSERT_EQ(en.texts().tables().size(), text_table_names().size());
    for (const Language language : kLanguages) {
        const Texts& texts = shipped(language).texts();
        // A file that no table declares would never be read.
        const std::filesystem::path folder = std::filesystem::path(GAMEDATA_RES_DIR) / "cfg" /
                                             "localization" / std::string(to_string(language));
        // The folder and the list of names are compared both ways. This loop finds files that no
        // table declares; the next one finds declared tables that were not loaded. The whole
        // filename is compared, extension included.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().filename().string();
            EXPECT_NE(std::find(text_table_names().begin(), text_table_names().end(), name),
                      text_table_names().end())
                << name << " in " << to_string(language);
        }
        for (const auto name : text_table_names()) {
            const TextTable* table = texts.table(name);
            // An ASSERT, because the next line dereferences the table.
            ASSERT_NE(table, nullptr) << name;
            // Comparing whole key lists against English catches a missing, an extra and a moved
            // key alike.
            EXPECT_EQ(keys_of(*table), keys_of(*en.texts().table(name)))
                << name << " in " << to_string(language);
        }
    }
}

TEST(ShippedTexts, ErrorAndUiTablesAreSortedWithoutRegardToCase) {
    for (const auto name : {kErrorTextTable, kUiTextTable}) {
        const auto keys = keys_of(*shipped().texts().table(name));
        // The comparison is strict on the folded forms, so two neighbours that differ in case
        // alone still count as sorted.
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(), [](auto a, auto b) {
            return folded(a) < folded(b);
        })) << name;
    }
    const auto ui = keys_of(*shipped().texts().table(kUiTextTable));
    // Gives the position of a key. An absent key yields ui.size(), so a left-hand key that is
    // absent makes its EXPECT_LT fail.
    const auto at = [&](std::string_view k) { return std::find(ui.begin(), ui.end(), k) - ui.begin(); };
    // These pairs tell folded order from plain byte order. After `add`, '_' sorts before 'l' but
    // after 'L', so plain order would put addLabel first. In the third pair 's' comes before 'w'
    // but after 'W'.
    EXPECT_LT(at("add_vip_itegral"), at("addLabel"));
    EXPECT_LT(at("affairs_technic"), at("affairsLabel"));
    EXPECT_LT(at("against_scout_troop"), at("againWarLabel"));
    EXPECT_EQ(ui.front(), "abandon");
    EXPECT_EQ(ui[56], "army_technic");

    const auto errors = keys_of(*shipped(Language::fr).texts().table(kErrorTextTable));
    const auto army1 = std::find(errors.begin(), errors.end(), "ARMY_ERROR1");
    ASSERT_NE(army1, errors.end());
    // Numbers inside keys sort as characters, not by value, so ARMY_ERROR10 stands before
    // ARMY_ERROR2.
    EXPECT_EQ(std::vector<std::string_view>(army1, army1 + 5),
              (std::vector<std::string_view>{"ARMY_ERROR1", "ARMY_ERROR10", "ARMY_ERROR11", "ARMY_ERROR12",
                                             "ARMY_ERROR2"}));
}

TEST(ShippedTexts, UiIsTheLargestTextTable) {
    const Texts& texts = shipped().texts();
    const std::size_t ui = texts.table(kUiTextTable)->size();
    for (const auto& t : texts.tables()) {
        if (t->name() != kUiTextTable) {
            // Strictly less: a table of the same size as the UI table fails as well.
            EXPECT_LT(t->size(), ui) << t->name();
        }
    }
}

TEST(ShippedTexts, TextsComeBackByteForByte) {
    const Texts& en = shipped(Language::en).texts();
    // The blank before the closing quote belongs to the text. Loading must not trim it.
    EXPECT_EQ(en.error_message("BUILDING_ERROR12"), "The Headquarter cannot be demolished. ");
    EXPECT_EQ(en.error_message("ARMY_ERROR1"), "Cannot recruit 0 soldier");
    EXPECT_EQ(en.error_message("BUILDING_ERROR10"),
              "The construction queue is full, no more buildings can be upgraded.");
    EXPECT_EQ(en.update_text("detectedNew"), "There is new version to be updated. ");
    EXPECT_EQ(en.ui("add_attr"), "Buff: ");
    EXPECT_EQ(en.ui("acc_good_remind"), "*Use to reduce the Remaining time.");
    // The expected start is written as raw bytes, so the check does not depend on the encoding of
    // this source file.
    EXPECT_TRUE(found_text(shipped(Language::jp).texts().update_text("goto")).starts_with("\xE3\x80\x80"));
    for (const Language l : {Language::de}) {
        for (const auto& e : shipped(l).texts().table(kErrorTextTable)->entries()) {
            // In German each error text ends with a blank, which shows any trimming across the
            // whole table.
            EXPECT_TRUE(e.text.ends_with(' ')) << e.key;
        }
    }
}

TEST(ShippedTexts, MissingCodesAreMissingKeysInEveryLanguage) {
    for (const Language l : kLanguages) {
        const Texts& texts = shipped(l).texts();
        EXPECT_EQ(texts.error_message("ARMOR_ERROR11"), std::nullopt);
        // Numbers of a family may have gaps: 13 is absent while 2 to 9 and 14 are present. A
        // missing code gives nullopt, not an empty text.
        EXPECT_EQ(texts.error_message("BUILDING_ERROR13"), std::nullopt);
        EXPECT_TRUE(texts.error_message(error_code_name("BUILDING", 14)));
        for (std::uint32_t n = 2; n <= 9; ++n)
            EXPECT_TRUE(texts.error_message(error_code_name("BUILDING", n)));
        EXPECT_EQ(texts.ui("no_such_id"), std::nullopt);
        // `abandon` is a key of the UI table, so the miss here comes from the table name.
        EXPECT_EQ(texts.find("no_such_table", "abandon"), std::nullopt);
    }
}

TEST(ShippedTexts, UpdateScreenInItsFixedOrder) {
    for (const Language l : kLanguages) {
        const Texts& texts = shipped(l).texts();
        const auto keys = keys_of(*texts.table(kUpdateTextTable));
        // The whole list is compared, so an id added to the data but not to kUpdateTextIds, or the
        // reverse, fails here.
        EXPECT_EQ(keys, std::vector<std::string_view>(kUpdateTextIds.begin(), kUpdateTextIds.end()));
        const auto contact = texts.contact_message("Pixel 9", "DE", "1.2.3");
        ASSERT_TRUE(contact);
        const std::string shown = shown_form(*contact);
        // Three line feeds make four lines: model, country, version and problem, as the English
        // text below spells out.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 3) << to_string(l);
        EXPECT_NE(shown.find("Pixel 9"), std::string::npos);
        EXPECT_NE(shown.find("1.2.3"), std::string::npos);
    }
    const auto en = shipped().texts().contact_message("P", "C", "V");
    ASSERT_TRUE(en);
    // One-letter arguments show where each goes: P as the model, C as the country, V as the
    // version.
    EXPECT_EQ(shown_form(*en), "Phone model P\nCountry: C\nGame Version: V\nProblem");
}

TEST(ShippedTexts, PlaceholdersOfUiTexts) {
    const auto en = shipped().texts().ui("add_minxin_succ");
    ASSERT_TRUE(en);
    EXPECT_EQ(fill_placeholders(*en, {"5"}), "Support Rate increases 5!");
    const auto de = shipped(Language::de).texts().ui("add_minxin_succ");
    ASSERT_TRUE(de);
    // For German only the number with its sign is checked, not the wording around it.
    EXPECT_NE(fill_placeholders(*de, {"3"}).find("+3"), std::string::npos);
}

TEST(ShippedGoods, GivenRowsAndRules) {
    const GoodsTable& goods = shipped().table<Goods>();
    // row() counts from 1 and gives null past the end, so the size must hold before row 271 is
    // dereferenced.
    ASSERT_EQ(goods.size(), 271u);
    EXPECT_EQ(goods.row(1)->gid, 100110);
    EXPECT_EQ(goods.row(271)->gid, 301002);
    EXPECT_EQ(goods.row(271)->position, 9729);
    EXPECT_EQ(goods.row(271)->direct_use, 1);
    EXPECT_EQ(goods.find(100121)->effect_value, 7200);
    const Goods* building = goods.find(100010);
    ASSERT_NE(building, nullptr);
    // Row 1 has the id 100110, yet the smaller id 100010 stands in a later row. Rows are not in id
    // order, so find() must go by id.
    EXPECT_NE(goods.number_of(*building), 1u);
    EXPECT_EQ(goods.find(100011 + 1000000), nullptr);
    const int expected_seconds[] = {300, 900, 1800, 3600, 7200};
    for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(goods.row(n)->effect_value, expected_seconds[n - 1]);
    for (const Goods& g : goods.rows()) {
        // Positions fall by one per row, for instance 10000 - 271 = 9729 in the last row. The cast
        // keeps the subtraction signed.
        EXPECT_EQ(g.position, 10000 - static_cast<std::int32_t>(goods.number_of(g))) << g.gid;
        EXPECT_NE(goods_family(g.gid), GoodsFamily::none) << g.gid;
        // Each of the four texts of a row must resolve; an unknown or empty reference would give
        // nullopt.
        for (const TextRef* t : {&g.name, &g.description, &g.incorrect_use_msg, &g.use_succ_tip}) {
            EXPECT_TRUE(goods.text(*t)) << t->key;
        }
    }
    EXPECT_EQ(goods.row(1)->use_succ_tip.key, "cfg_goods_use_succ_tip_100110");
    EXPECT_EQ(goods_icon_path(100110), "ui/MainUI/Bag/goods_ui/goodicon/good_icon_100110.jpg");
}

TEST(ShippedGoods, FamiliesAndGroupsInRowOrder) {
    const GoodsTable& goods = shipped().table<Goods>();
    const auto training = goods_of_family(goods, GoodsFamily::training_speed_up);
    ASSERT_EQ(training.size(), 11u);
    EXPECT_EQ(training.front().gid, 100110);
    const auto building = goods_of_family(goods, GoodsFamily::building_speed_up);
    EXPECT_EQ(building.size(), 13u);
    EXPECT_EQ(goods_of_family(goods, GoodsFamily::resource_pack).size(), 100u);
    EXPECT_EQ(goods_of_family(goods, GoodsFamily::jewelry).size(), 9u);
    std::size_t total = 0;
    for (const GoodsFamily f : kGoodsFamilies) {
        const auto rows = goods_of_family(goods, f);
        total += rows.size();
        // Rows of a family keep the order of the table, so their indices ascend.
        EXPECT_TRUE(std::is_sorted(rows.indices().begin(), rows.indices().end()));
    }
    // A row in none of the listed families would make the sum too small, and a row in two of them
    // too large.
    EXPECT_EQ(total, goods.size());
    for (const Goods& g : goods.group<&Goods::group>(1)) EXPECT_EQ(g.group, 1);
    // A value that no row holds gives an empty group, not an error.
    EXPECT_TRUE(goods.group<&Goods::group>(-5).empty());
}

TEST(ShippedGoods, TextsInTheLanguageInForce) {
    const auto& de = shipped(Language::de).table<Goods>();
    const auto& en = shipped(Language::en).table<Goods>();
    const auto& ko = shipped(Language::ko).table<Goods>();
    const Goods& g = *en.find(100121);
    // Each reference is resolved by the table it came from, since that table supplies the
    // language.
    EXPECT_NE(en.text(g.name), de.text(de.find(100121)->name));
    EXPECT_EQ(en.text(g.description), ko.text(ko.find(100121)->description));  // ko holds the English entries
    // A default TextRef names no key and so has no text.
    EXPECT_EQ(en.text(TextRef{}), std::nullopt);
}

}  // namespace
}  // namespace gamedata
