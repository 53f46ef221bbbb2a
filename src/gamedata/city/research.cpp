#include "gamedata/city/research.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in research.hpp.
GAMEDATA_COMPILE_TABLE(Technology);
GAMEDATA_COMPILE_TABLE(TechnologyLevel);
GAMEDATA_COMPILE_TABLE(TechnologyCondition);

}  // namespace gamedata
