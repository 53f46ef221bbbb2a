#include "gamedata/military/stratagems.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in stratagems.hpp.
GAMEDATA_COMPILE_TABLE(Stratagem);

}  // namespace gamedata
