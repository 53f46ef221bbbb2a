#pragma once

// Every domain header, for the readers that handle every registered table:
// the loader, the command-line tool, the fuzz targets and the tests of the
// whole data set.

#include "gamedata/city/buildings.hpp"
#include "gamedata/city/power.hpp"
#include "gamedata/city/research.hpp"
#include "gamedata/core/goods.hpp"
#include "gamedata/heroes/equipment.hpp"
#include "gamedata/heroes/gems_mounts.hpp"
#include "gamedata/heroes/heroes.hpp"
#include "gamedata/military/force_warnings.hpp"
#include "gamedata/military/limits.hpp"
#include "gamedata/military/monsters.hpp"
#include "gamedata/military/stratagems.hpp"
#include "gamedata/military/troops.hpp"
#include "gamedata/military/world.hpp"
#include "gamedata/progression/alliance.hpp"
#include "gamedata/progression/daily.hpp"
#include "gamedata/progression/events.hpp"
#include "gamedata/progression/guidance.hpp"
#include "gamedata/progression/quests.hpp"
#include "gamedata/progression/ranks.hpp"
#include "gamedata/progression/targets.hpp"
#include "gamedata/progression/wishes.hpp"
#include "gamedata/registry.hpp"
