#pragma once

#include "data/db/db.h"
#include "data/entity/hero.h"
#include "data/entity/item.h"

namespace dravik {

/// The server's hero record as the client keeps it.
struct ChHerodata : Object {
  int32_t ch_hero_id = 0;  ///< The instance id, the roster's key.
  int32_t hero_id = 0;     ///< The `HeroBase` row.
  int32_t level = 0;
  int32_t star_level = 0;  ///< 0: only fragments are held.
  int32_t fight_capacity = 0;
  Ref<entity::Effects> attrs;
  int32_t piece_own = 0;
  int32_t exp_own = 0;  ///< Within the level.
  int32_t last_tupo_level = 0;
  SharedArray<int32_t> skill_levels;           ///< One for each sub-skill.
  SharedMap<int32_t, int32_t> star_sign_list;  ///< Point id to 0 locked, 1 can be activated, 2 activated.
};

/// A level change to animate.
struct ChHeroLevelUp : Object {
  int32_t old_level = 0;
  int32_t old_exp = 0;
  int32_t new_level = 0;
  int32_t new_exp = 0;
};

/// A hero's rating in the last battle.
struct ChheroEvaluate : Object {
  int32_t skill_score = 0;
  int32_t zhu_score = 0;
};

// TODO(hero): the properties of the record, and `skill_levels` into `ch_info`.
class HeroInfo : public Object {
 public:
  Ref<entity::HeroBase> base_info() const { return DB::HeroBaseMap[heroid]; }
  /// The instance id; 0 without a record.
  int32_t ch_heroid() const { return ch_info ? ch_info->ch_hero_id : 0; }

  Ref<ChHerodata> ch_info;  ///< Absent only in grid placeholders.
  int32_t heroid = 0;
  /// One for each sub-skill.
  SharedArray<int32_t> skill_levels;
  bool is_new = false;
  bool get = true;  ///< Built from a server record.
  bool is_other = false;
  std::string other_unikey;
  std::string other_nick;
  std::string hero_talk_tips;
  int32_t index = 0;
  int32_t in_zhenrong_pos = 0;  ///< 1-based among the normal line-ups, 0 when in none.
  Ref<ChHeroLevelUp> levelinfo;
  Ref<ChheroEvaluate> evaluate;
  Ref<Object> data;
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
