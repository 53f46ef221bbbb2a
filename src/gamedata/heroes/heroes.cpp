#include "gamedata/heroes/heroes.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in heroes.hpp.
GAMEDATA_COMPILE_TABLE(HeroLevel);
GAMEDATA_COMPILE_TABLE(HeroSkillInfo);
GAMEDATA_COMPILE_TABLE(HeroSkill);
GAMEDATA_COMPILE_TABLE(SkillBookLevel);
GAMEDATA_COMPILE_TABLE(SkillCardLevel);
GAMEDATA_COMPILE_TABLE(RewardHero);

}  // namespace gamedata
