#pragma once

// Every configuration table of the data set, each named once by its row type.

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"
#include "gamedata/core/goods.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"
#include "gamedata/military/force_warnings.hpp"
#include "gamedata/military/limits.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/stratagems.hpp"
#include "gamedata/military/troops.hpp"
#include "gamedata/military/world.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/targets.hpp"
#include "gamedata/progression/wishes.hpp"

namespace gamedata {

template <class... Rows>
struct TableList {};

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

}  // namespace gamedata
