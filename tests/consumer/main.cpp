/*
 * Loads the data under the directory in its one argument and exits with 0 only if goods 100121 has
 * effect value 7200, with 2 on wrong usage, otherwise with 1.
 */
#include <iostream>

#include "gamedata/core/goods.hpp"
#include "gamedata/gamedata.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto result = gamedata::GameData::load({.root = argv[1], .language = gamedata::Language::en});
    if (!result) {
        for (const auto& d : result.diagnostics) std::cerr << gamedata::to_string(d) << '\n';
        return 1;
    }
    const gamedata::Goods* goods = result.data->table<gamedata::Goods>().find(100121);
    std::cout << (goods ? goods->effect_value : -1) << '\n';
    return goods && goods->effect_value == 7200 ? 0 : 1;
}
