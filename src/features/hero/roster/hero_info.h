#pragma once

#include "data/entity/hero.h"
#include "data/entity/item.h"
#include "data/entity/skill.h"
#include "features/bag/item_utils.h"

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

/// A hero: the player's, another player's, a preview from its row, or a grid's empty place.
class HeroInfo : public Object {
 public:
  /// The instance id; 0 without a record.
  int32_t ch_heroid() const { return ch_info ? ch_info->ch_hero_id : 0; }
  int32_t heroid() const { return ch_info->hero_id; }
  int32_t hero_level() const { return ch_info->level; }
  /// Null for an id that the table lacks, and for a grid placeholder.
  Ref<entity::HeroBase> base_info() const;
  Ref<entity::HeroQualityBase> qualityinfo() const;
  Ref<entity::SkillDetail> skilinfo() const;
  Ref<entity::HeroUpLevelBase> level_upinfo() const;
  /// The level that players see.
  int32_t hero_client_level() const;
  bool isMyhero() const { return !is_other && get; }
  bool canUpSkillLevel() const;
  bool haveSkillUpRedFlag() const;
  bool heroStarOpen() const;
  bool heroSplitOpen() const;
  int32_t total_skill_level() const;
  /// Each sub-skill's description at its level, one a line; kept until `ch_info` is replaced.
  const std::string& SkillDesc() const;

  /// Offers the multi-level button.
  bool canuplevel() const;
  SharedArray<Ref<ItemBoxInfo>> GetSplitItemList() const;
  /// The rows of the activated star-sign points.
  Array<Ref<entity::HeroStarSignBase>> GetStarSignEffect() const;
  /// What resetting every star sign gives back, paid with the reset item (1) or with diamonds (2).
  Array<Ref<ItemBoxInfo>> GetRestXingzuoItemList(int32_t resettype) const;

  Ref<ChHerodata> ch_info;  ///< Absent only in grid placeholders.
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
  SharedArray<Ref<ItemBoxInfo>> splitReturnList;  ///< Null until the server answers the preview.

 private:
  friend class HeroModel;

  mutable Ref<entity::HeroBase> _baseinfo;
  mutable std::string _SkillDesc;
  /// The record that `_SkillDesc` describes: a new one builds it again.
  mutable Ref<ChHerodata> _skill_desc_of;
  mutable Ref<entity::SkillDetail> _skilinfo;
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
