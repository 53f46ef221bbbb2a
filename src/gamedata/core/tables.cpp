// The parsing and indexing code of the core tables, compiled once.

#include "gamedata/core/goods.hpp"

namespace gamedata {

template class Table<Goods>;

}  // namespace gamedata
