#pragma once

#include "data/db/db.h"
#include "data/entity/hero.h"

namespace dravik {

// TODO(hero): the rest of a hero's state.
class HeroInfo : public Object {
 public:
  Ref<entity::HeroBase> base_info() const { return DB::HeroBaseMap[heroid]; }

  int32_t heroid = 0;
  /// One for each sub-skill.
  SharedArray<int32_t> skill_levels;
};

/// What an experience bar shows.
struct ExpInfo : Object {
  ExpInfo(float fraction, int32_t of_level) : expvalue(fraction), level(of_level) {}

  float expvalue;
  int32_t level;
};

/// A preview of feeding experience to a hero. Experience is a fraction of its level's bar.
struct LevelExpAddInfo {
  int32_t before_level = 0;
  float before_exp = 0;
  int32_t new_level = 0;
  float new_exp = 0;
  int32_t max_level = 0;
  int32_t add_exp = 0;
};

}  // namespace dravik
