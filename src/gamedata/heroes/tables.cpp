// The parsing and indexing code of the heroes tables, compiled once.

#include "gamedata/core/table_loader.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"

namespace gamedata {

GAMEDATA_COMPILE_TABLE(Armor);
GAMEDATA_COMPILE_TABLE(ArmorStuff);
GAMEDATA_COMPILE_TABLE(ArmorStuffGroup);
GAMEDATA_COMPILE_TABLE(ArmorStuffMake);
GAMEDATA_COMPILE_TABLE(ArmorStuffUpgrade);
GAMEDATA_COMPILE_TABLE(ArmorSynth);
GAMEDATA_COMPILE_TABLE(ArmorSuit);
GAMEDATA_COMPILE_TABLE(ArmorSuitInfo);
GAMEDATA_COMPILE_TABLE(PackArmorStuff);
GAMEDATA_COMPILE_TABLE(Gem);
GAMEDATA_COMPILE_TABLE(GemUpgrade);
GAMEDATA_COMPILE_TABLE(HorseStuff);
GAMEDATA_COMPILE_TABLE(HorseUpgrade);
GAMEDATA_COMPILE_TABLE(HorseUpgradeAddon);
// The macro takes the row type, not its Table alias. HeroLevel's check_table demands that each
// total be the running sum of the steps, because LevelCurve::read bisects over rising totals.
GAMEDATA_COMPILE_TABLE(HeroLevel);
GAMEDATA_COMPILE_TABLE(HeroSkillInfo);
// Three keys are declared: the row id, the skill with its level for skill_at, and a group by skill
// for skill_levels.
GAMEDATA_COMPILE_TABLE(HeroSkill);
GAMEDATA_COMPILE_TABLE(SkillBookLevel);
GAMEDATA_COMPILE_TABLE(SkillCardLevel);
GAMEDATA_COMPILE_TABLE(RewardHero);

}  // namespace gamedata
