#include "gamedata/heroes/equipment.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in equipment.hpp.
GAMEDATA_COMPILE_TABLE(Armor);
GAMEDATA_COMPILE_TABLE(ArmorStuff);
GAMEDATA_COMPILE_TABLE(ArmorStuffGroup);
GAMEDATA_COMPILE_TABLE(ArmorStuffMake);
GAMEDATA_COMPILE_TABLE(ArmorStuffUpgrade);
GAMEDATA_COMPILE_TABLE(ArmorSynth);
GAMEDATA_COMPILE_TABLE(ArmorSuit);
GAMEDATA_COMPILE_TABLE(ArmorSuitInfo);
GAMEDATA_COMPILE_TABLE(PackArmorStuff);

}  // namespace gamedata
