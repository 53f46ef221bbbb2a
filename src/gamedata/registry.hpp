#pragma once

// Every configuration table of the data set, each named once by its row type.

#include "gamedata/core/goods.hpp"

namespace gamedata {

template <class... Rows>
struct TableList {};

using AllTables = TableList<
    // foundation
    Goods>;

}  // namespace gamedata
