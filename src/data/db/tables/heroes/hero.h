#pragma once

#include "data/db/table.h"

/// The tables whose rows are in data/entity/hero.h; see data/db/tables.h.
// clang-format off
#define DRAVIK_HERO_TABLES(LISTED, KEYED, LAZY) \
  KEYED(HeroBase) \
  LISTED(HeroTagBase) \
  KEYED(ZhenyingBase) \
  LISTED(HeroTuPoBase) \
  LISTED(HeroUpLevelBase) \
  LISTED(HeroUpStarBase) \
  LISTED(HeroQualityBase) \
  LISTED(HeroStarBase) \
  LISTED(HeroFightTest) \
  LISTED(HeroTalentBase) \
  LISTED(CollectPicture) \
  KEYED(ZhenrongRules) \
  LISTED(HeroLevelDecompose) \
  LISTED(HeroStarSignEffect) \
  LISTED(HeroStarSignBase)
// clang-format on

DRAVIK_DECLARE_TABLES(Hero, DRAVIK_HERO_TABLES);
