// The parsing and indexing code of the core tables, compiled once.

#include "gamedata/core/goods.hpp"
#include "gamedata/core/table_loader.hpp"

namespace gamedata {

GAMEDATA_COMPILE_TABLE(Goods);

}  // namespace gamedata
