#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

namespace dravik {
struct ItemBoxInfo;
}  // namespace dravik

/// Heroes, their growth, camps and the collection book.
namespace dravik::entity {

struct HeroQualityBase;
struct SkillDetail;

/// A hero.
struct HeroBase : Record {
  RECORD(HeroBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, color_sort_id);  ///< `Statics::COLOR_SORT_ID_*`
  MEMBER(std::string, title);
  MEMBER(std::string, title_prefix);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, prof);  ///< `Statics::PROF_*`
  MEMBER(int32_t, gender);
  MEMBER(int32_t, wait_round);
  MEMBER(int32_t, max_hp);
  MEMBER(int32_t, max_mp);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, common_skill_id);  ///< A `SkillDetail` id.
  MEMBER(int32_t, high_skill_id);    ///< A `SkillDetail` id.
  MEMBER(ValueList, skill_levels);
  MEMBER(int32_t, body_size);  ///< The size class of `ArtConfig`: 2, 4 or 8.
  MEMBER(int32_t, pingjia_attack);
  MEMBER(int32_t, pingjia_defence);
  MEMBER(int32_t, pingjia_max_hp);
  MEMBER(int32_t, bg_pic_id);
  MEMBER(int32_t, has_cut_in);
  MEMBER(std::string, desc_init);
  MEMBER(std::string, desc_up_star);
  MEMBER(std::string, desc_tupo);
  MEMBER(int32_t, is_in_daxue);
  MEMBER(int32_t, card_partical);
  MEMBER(int32_t, summon_partical);
  MEMBER(int32_t, skill_up_eid);
  MEMBER(std::string, story);
  MEMBER(Array<int32_t>, zhenyings);  ///< The camps it belongs to.
  MEMBER(int32_t, leader_zhenying);   ///< The camp it leads, or 0.
  MEMBER(Array<int32_t>, hero_tag);   ///< `HeroTagBase` ids.
  MEMBER(int32_t, is_obtainable);
  MEMBER(int32_t, star_sign_sort);  ///< Selects its tree of `HeroStarSignBase` points.

  bool isLeader() const { return leader_zhenying > 0; }
  /// Camp 0 stands for any camp.
  bool isZhenying(int zhenyingid) const { return zhenyingid == 0 || zhenyings.Contains(zhenyingid); }
  Ref<HeroQualityBase> qualityinfo();
  /// The high skill.
  Ref<SkillDetail> skillinfo();
  /// The last sub-skill that is marked as the camp leader's, or 0.
  int zhenyingSkillIndex();
  std::string ZhenyingSkillIcon();

 private:
  Ref<HeroQualityBase> _qualityinfo;
  Ref<SkillDetail> _skillinfo;
  int _zhenying_skill_index = 0;
};

/// A camp.
struct ZhenyingBase : Record {
  RECORD(ZhenyingBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
};

/// Limits and costs per hero quality.
struct HeroQualityBase : Record {
  RECORD(HeroQualityBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, max_level);
  MEMBER(int32_t, max_star);
  MEMBER(int32_t, star_level);
  MEMBER(int32_t, piece_num);
  MEMBER(int32_t, max_skill_level);
  MEMBER(int32_t, merge_init_star_level);
  MEMBER(ValueList, need_item_num);
  MEMBER(int32_t, get_item_num);
  MEMBER(int32_t, grow_fruit_num);
  MEMBER(ValueList, decompose_equips);
  MEMBER(int32_t, max_tupo_id);
};

/// Rewards for collected stars.
struct HeroStarBase : Record {
  RECORD(HeroStarBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, need_star);
  MEMBER(ValueTable, get_attr);
  MEMBER(ValueList, equips);
  MEMBER(int32_t, status);
  Ref<ItemBoxInfo> rewardinfo;  ///< Set by the star-reward view.
};

/// Talent buffers by profession and star level.
struct HeroTalentBase : Record {
  RECORD(HeroTalentBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, prof);
  MEMBER(int32_t, star_level);
  MEMBER(ValueList, buffer_ids);
  MEMBER(int32_t, color);
};

/// Breakthrough steps.
struct HeroTuPoBase : Record {
  RECORD(HeroTuPoBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, min_level);
  MEMBER(int32_t, tupo_level);
  MEMBER(int32_t, next_tupo_level);
  MEMBER(ValueList, need_equips);
  MEMBER(ValueList, tupo_rewards);
  MEMBER(int32_t, need_silver);
  MEMBER(int32_t, get_skill_num);
  MEMBER(ValueTable, tupo_attr);
  MEMBER(ValueTable, upgrade_attr);
  MEMBER(int32_t, tupo_id);
};

/// Level-up costs by level and quality.
struct HeroUpLevelBase : Record {
  RECORD(HeroUpLevelBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, need_exp);
  MEMBER(int32_t, level_display);
  MEMBER(int32_t, tupo_id);
  MEMBER(int32_t, need_silver);
  MEMBER(int32_t, fight_level);
};

/// Attributes gained per star.
struct HeroUpStarBase : Record {
  RECORD(HeroUpStarBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, star_level);
  MEMBER(ValueTable, upgrade_attr);
};

/// What splitting a hero of a level and quality returns.
struct HeroLevelDecompose : Record {
  RECORD(HeroLevelDecompose);
  MEMBER(int32_t, id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, return_sliver);
  MEMBER(ValueList, return_equips);
};

/// Line-ups for the battle test of the developer tools.
struct HeroFightTest : Record {
  RECORD(HeroFightTest);
  MEMBER(int32_t, id);
  MEMBER(int32_t, type);
  MEMBER(int32_t, pos);
  MEMBER(ValueList, hero_ids);
  MEMBER(ValueList, levels);
  MEMBER(ValueList, skill_levels);
};

/// One point of a star-sign tree.
struct HeroStarSignBase : Record {
  RECORD(HeroStarSignBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, star_sign_sort);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, point_id);
  MEMBER(ValueList, prev_point);
  MEMBER(ValueList, next_point);
  MEMBER(std::string, effect_title);
  MEMBER(std::string, effect_des);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, active_silver);
  MEMBER(int32_t, active_iron);
  MEMBER(ValueList, active_item);
  MEMBER(int32_t, reset_gold);
  MEMBER(std::string, effect_display_value);
  MEMBER(std::string, Point_icon);
  MEMBER(bool, is_active);   ///< Set by the star-sign panel.
  MEMBER(bool, can_active);  ///< Set by the star-sign panel.
};

/// An effect that star-sign points grant, by level.
struct HeroStarSignEffect : Record {
  RECORD(HeroStarSignEffect);
  MEMBER(int32_t, id);
  MEMBER(ValueList, effect_buff);
  MEMBER(std::string, effect_title);
  MEMBER(std::string, effect_des);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, effect_level);
};

/// A hero tag shown by the guild boss screens.
struct HeroTagBase : Record {
  RECORD(HeroTagBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, pic_id);
  MEMBER(std::string, tag_name);
  MEMBER(std::string, tag_desc);
};

/// One page of the hero collection book.
struct CollectPicture : Record {
  RECORD(CollectPicture);
  MEMBER(int32_t, id);
  MEMBER(std::string, picture_name);
  MEMBER(ValueList, hero_list);
  MEMBER(ValueTable, rewards);
  MEMBER(ValueTable, hero_attrs);
};

/// Line-up rules of a special mode such as the championship.
struct ZhenrongRules : Record {
  RECORD(ZhenrongRules);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(Array<int32_t>, quality);
  MEMBER(Array<int32_t>, colors);
  MEMBER(Array<int32_t>, zhenyings);
  MEMBER(Array<int32_t>, heros);
  MEMBER(std::string, desc);
  MEMBER(Array<int32_t>, scene_buffers);
  MEMBER(int32_t, scene_env_id);
  MEMBER(Array<int32_t>, all_buffers);
  MEMBER(Array<int32_t>, hero_buffers);
  MEMBER(std::string, pic_id);
};

}  // namespace dravik::entity

// The field table of this record is built once, in hero.cpp.
// clang-format off
#define DRAVIK_ENTITY_HERO_RECORDS(R) \
  R(dravik::entity::HeroBase)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_HERO_RECORDS);
