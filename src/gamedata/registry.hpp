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
    HeroLevel, HeroSkill, HeroSkillInfo, SkillBookLevel, SkillCardLevel, RewardHero, Gem, GemUpgrade, HorseStuff,
    HorseUpgrade, HorseUpgradeAddon, Armor, ArmorStuff, ArmorStuffGroup, ArmorStuffMake, ArmorStuffUpgrade,
    ArmorSynth, ArmorSuit, ArmorSuitInfo, PackArmorStuff>;

}  // namespace gamedata
