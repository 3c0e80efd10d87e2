#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/city.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_CITY_TABLES(LISTED, KEYED, LAZY) \
  KEYED(BuildingsPosition) \
  KEYED(BuildingsBase) \
  LISTED(BuildingsUpgrade) \
  LISTED(BuildingsLianJinHouse) \
  LISTED(CollegeNoticeTips) \
  LISTED(CollegeCourse) \
  LISTED(WatchTower) \
  LISTED(BigTempleUpgrade) \
  KEYED(IslandExploreBase) \
  KEYED(IslandExploreTask) \
  KEYED(IslandExploreTeam)
// clang-format on

DRAVIK_DECLARE_TABLES(City, DRAVIK_CITY_TABLES);
