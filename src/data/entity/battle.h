#pragma once

#include "base/base.h"

/// What stands on a battlefield, and how it is drawn.
namespace dravik::entity {

/// A monster.
struct MonsterBase : Record {
  RECORD(MonsterBase);
  MEMBER(std::string, title);
  MEMBER(std::string, title_prefix);
  MEMBER(std::string, pic_bg);
  MEMBER(Array<int32_t>, skill_levels);
  MEMBER(std::string, boss_tip);
  MEMBER(Array<int32_t>, relate_heros);
  MEMBER(Array<int32_t>, zhenyings);
  MEMBER(int32_t, id);
  MEMBER(int32_t, color_sort_id);
  MEMBER(int32_t, monster_sort_id);  ///< `MonsterDefs::MONSTER_SORT_ID_FOR_*`
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, pic_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, body_size);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, fight_capacity);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, wait_round);
  MEMBER(int32_t, common_skill_id);
  MEMBER(int32_t, high_skill_id);
  MEMBER(int32_t, third_skill_id);
  MEMBER(int32_t, max_hp);
  MEMBER(int32_t, max_mp);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, show_normal_tips);
  MEMBER(int32_t, alt_res_id);
  MEMBER(int32_t, attack_line);
  MEMBER(int32_t, wait_round_ex);
  MEMBER(int32_t, boss_hp_num);
  MEMBER(int32_t, color_to_add_hp);
  MEMBER(int32_t, leader_zhenying);
};

/// A retinue that accompanies a fighter.
struct RetinueBase : Record {
  RECORD(RetinueBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, pic_id);
};

/// A drop on the battle board.
struct BattleDropBase : Record {
  RECORD(BattleDropBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);  ///< `BattleDropDefs::SORT_ID_*`
  MEMBER(int32_t, benefit);
  MEMBER(ValueTable, self_effect_values);
  MEMBER(ValueTable, enemy_effect_values);
  MEMBER(int32_t, res_id);
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
};

/// How a figure is drawn and moves in battle.
struct ArtConfig : Record {
  RECORD(ArtConfig);
  MEMBER(int32_t, id);
  MEMBER(float, scale);
  MEMBER(float, height);
  MEMBER(float, scale_two);
  MEMBER(float, scale_four);
  MEMBER(float, scale_eight);
  MEMBER(int32_t, move_time, 750);
  MEMBER(float, walk_anim_speed, 1);
  MEMBER(int32_t, jump_back_prepare_time, 150);
  MEMBER(int32_t, jump_back_time, 100);
  MEMBER(float, shadow);
  MEMBER(int32_t, is_boss_part);

  float GetZoomScale(int body_size);
  float GetZoomHeight(int body_size);
  /// The factor of the size class. One that the table leaves empty gets its default, in the row too.
  float GetExtraScale(int body_size);
  float GetShadowScale(int body_size) const;
};

/// Effects attached to a role's skeleton.
struct SkelData : Record {
  RECORD(SkelData);
  MEMBER(int32_t, role_id);
  MEMBER(std::string, eftlist);  ///< "bone#effect id" pairs, separated by "|".
};

/// A way to get stronger, shown after a lost battle.
struct StrongWay : Record {
  RECORD(StrongWay);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
  MEMBER(std::string, icon);
  MEMBER(int32_t, fun_id);                    ///< Shown only while this feature is unlocked; 0 is always.
  MEMBER(std::string, notshow_scene_sortid);  ///< Comma-separated scene sorts after which it is hidden.
};

/// A line that the game shows as a talk tip, grouped by sort.
struct TalkTip : Record {
  RECORD(TalkTip);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(std::string, tips);
};

}  // namespace dravik::entity
