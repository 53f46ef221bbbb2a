// The parsing and indexing code of the heroes tables, compiled once.

#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"

namespace gamedata {

template class Table<Armor>;
template class Table<ArmorStuff>;
template class Table<ArmorStuffGroup>;
template class Table<ArmorStuffMake>;
template class Table<ArmorStuffUpgrade>;
template class Table<ArmorSynth>;
template class Table<ArmorSuit>;
template class Table<ArmorSuitInfo>;
template class Table<PackArmorStuff>;
template class Table<Gem>;
template class Table<GemUpgrade>;
template class Table<HorseStuff>;
template class Table<HorseUpgrade>;
template class Table<HorseUpgradeAddon>;
template class Table<HeroLevel>;
template class Table<HeroSkillInfo>;
template class Table<HeroSkill>;
template class Table<SkillBookLevel>;
template class Table<SkillCardLevel>;
template class Table<RewardHero>;

}  // namespace gamedata
