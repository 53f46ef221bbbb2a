#include "gamedata/progression/wishes.hpp"

#include "gamedata/core/table_loader.hpp"

namespace gamedata {

// The loading code of the tables declared in wishes.hpp.
GAMEDATA_COMPILE_TABLE(Wish);
GAMEDATA_COMPILE_TABLE(WishReward);

}  // namespace gamedata
