#include "gamedata/military/force_warnings.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in force_warnings.hpp.
GAMEDATA_COMPILE_TABLE(CityForceWarning);
GAMEDATA_COMPILE_TABLE(WildForceWarning);

}  // namespace gamedata
