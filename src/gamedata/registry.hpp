#pragma once

// Every configuration table of the data set, each named once by its row
// type, in the order the loader reads them. The row types are only declared
// here: a client that reads one domain includes that domain's header alone,
// and `all_tables.hpp` brings in every one of them.
//
// Naming: a row type is named, in the singular, for what one row of its
// table holds, in the game's own words; its file name is written once, in
// its TableSpec. The two often agree (Building is a row of cfg_building,
// ArmorSuit of cfg_armor_suit); where the file name is an abbreviation or
// a word of the implementation, the row type says what the row is (Quest
// for cfg_task, Stratagem for cfg_trick, AdvisorTip for cfg_toast_config).

#include <cstddef>

namespace gamedata {

template <class... Rows>
struct TableList {
    static constexpr std::size_t size = sizeof...(Rows);
};

struct Goods;
struct Building;
struct BuildingLevel;
struct BuildingCondition;
struct BuildingLevelFunction;
struct MarketLimit;
struct PowerValue;
struct Technology;
struct TechnologyLevel;
struct TechnologyCondition;
struct Soldier;
struct SoldierCondition;
struct Defence;
struct DefenceCondition;
struct BarrackLimit;
struct GroundLimit;
struct BalefireLimit;
struct WallLimit;
struct Stratagem;
struct CityForceWarning;
struct WildForceWarning;
struct WorldTile;
struct Terrain;
struct TreasureInfo;
struct Province;
struct Monster;
struct MonsterAttributes;
struct MonsterDropShow;
struct HeroLevel;
struct HeroSkill;
struct HeroSkillInfo;
struct SkillBookLevel;
struct SkillCardLevel;
struct RewardHero;
struct Gem;
struct GemUpgrade;
struct HorseStuff;
struct HorseUpgrade;
struct HorseUpgradeAddon;
struct Armor;
struct ArmorStuff;
struct ArmorStuffGroup;
struct ArmorStuffMake;
struct ArmorStuffUpgrade;
struct ArmorSynth;
struct ArmorSuit;
struct ArmorSuitInfo;
struct PackArmorStuff;
struct Quest;
struct QuestGroup;
struct QuestGoal;
struct QuestReward;
struct DailyTask;
struct ActivityChest;
struct Target;
struct TargetGroupReward;
struct Wish;
struct WishReward;
struct Nobility;
struct NobilityReward;
struct VipLevel;
struct VipPrivilege;
struct SignInDay;
struct SpecialDateReward;
struct OnlineReward;
struct ShareEvent;
struct AllianceFlag;
struct AllianceShopItem;
struct AllianceTarget;
struct AllianceCityPoint;
struct AllianceTargetStage;
struct AllianceTechnology;
struct AllianceTechnologyLevel;
struct AllianceTechnologyTier;
struct GuideStep;
struct HelpEntry;
struct AdvisorTip;
struct AnimatedFace;

using AllTables = TableList<
    // foundation
    Goods,
    // city and research
    Building, BuildingLevel, BuildingCondition, BuildingLevelFunction, MarketLimit, PowerValue, Technology,
    TechnologyLevel, TechnologyCondition,
    // military, world and monsters
    Soldier, SoldierCondition, Defence, DefenceCondition, BarrackLimit, GroundLimit, BalefireLimit, WallLimit,
    Stratagem, CityForceWarning, WildForceWarning, WorldTile, Terrain, TreasureInfo, Province, Monster,
    MonsterAttributes, MonsterDropShow,
    // heroes and equipment
    HeroLevel, HeroSkill, HeroSkillInfo, SkillBookLevel, SkillCardLevel, RewardHero, Gem, GemUpgrade,
    HorseStuff, HorseUpgrade, HorseUpgradeAddon, Armor, ArmorStuff, ArmorStuffGroup, ArmorStuffMake,
    ArmorStuffUpgrade, ArmorSynth, ArmorSuit, ArmorSuitInfo, PackArmorStuff,
    // progression, events, alliance and guidance
    Quest, QuestGroup, QuestGoal, QuestReward, DailyTask, ActivityChest, Target, TargetGroupReward, Wish,
    WishReward, Nobility, NobilityReward, VipLevel, VipPrivilege, SignInDay, SpecialDateReward, OnlineReward,
    ShareEvent, AllianceFlag, AllianceShopItem, AllianceTarget, AllianceCityPoint, AllianceTargetStage,
    AllianceTechnology, AllianceTechnologyLevel, AllianceTechnologyTier, GuideStep, HelpEntry, AdvisorTip,
    AnimatedFace>;

namespace detail {

template <class Row, class List>
struct table_position;
template <class Row, class... Rows>
struct table_position<Row, TableList<Row, Rows...>> {
    static constexpr std::size_t value = 0;
};
template <class Row, class First, class... Rows>
struct table_position<Row, TableList<First, Rows...>> {
    static constexpr std::size_t value = 1 + table_position<Row, TableList<Rows...>>::value;
};
template <class Row>
struct table_position<Row, TableList<>> {
    static constexpr std::size_t value = 0;
};

}  // namespace detail

// Whether `Row` is a registered table, and where it stands in the registry.
template <class Row>
inline constexpr std::size_t kTablePosition = detail::table_position<Row, AllTables>::value;
template <class Row>
inline constexpr bool kRegisteredTable = kTablePosition<Row> < AllTables::size;

}  // namespace gamedata
