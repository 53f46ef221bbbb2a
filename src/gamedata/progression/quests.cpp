#include "gamedata/progression/quests.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in quests.hpp.
GAMEDATA_COMPILE_TABLE(Quest);
GAMEDATA_COMPILE_TABLE(QuestGroup);
GAMEDATA_COMPILE_TABLE(QuestGoal);
GAMEDATA_COMPILE_TABLE(QuestReward);

}  // namespace gamedata
