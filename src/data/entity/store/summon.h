/*
 * Declares plain rows for summoning pools and holds no logic of its own. There are two parallel
 * families, one for heroes and one for equipment, and each splits a pool into its own row, the
 * entries it displays and its published chances. The rows do not point at each other but join by
 * integer ids: a displayed entry carries the id of its pool, and chance rows share a group id that
 * the pool names. Code that reads the tables has to follow those ids and cope with one that
 * matches nothing.
 */
#pragma once

#include "base/base.h"

/// The pools that heroes and equipment are summoned from.
namespace dravik::entity {

/// A hero summoning pool.
struct HeroPool : Record {
  // The JSON decoder finds members by name and skips a key it does not know, so renaming a member
  // drops its data from existing texts without an error.
  RECORD(HeroPool);
  MEMBER(int32_t, id);
  MEMBER(std::string, title_text);
  MEMBER(std::string, title_color);
  MEMBER(std::string, pic_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, tips_id);  ///< `HeroPoolDefs::TIPS_ID_FOR_*`
  MEMBER(int32_t, order_id);
  MEMBER(std::string, extra_ratio_tips);
  // Pools that hold the same number share one set of chance rows, so a change to those rows shows
  // in each of them.
  MEMBER(int32_t, ratio_group_id);  ///< The `group_id` of its `HeroPoolRatio` rows.
  MEMBER(int32_t, sort_id);         ///< `HeroPoolDefs::POOL_SORT_ID_FOR_*`
  MEMBER(int32_t, start_time);
  MEMBER(int32_t, end_time);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, equip_id2);
  MEMBER(int32_t, equip_num_for_1);
  MEMBER(int32_t, equip_num_for_10);
  MEMBER(int32_t, is_use_gold);
  MEMBER(int32_t, gold_num_for_1);
  MEMBER(int32_t, gold_num_for_10);
  // A typed list, given in JSON as an array. An empty place counts as an item, so [5,,7] has
  // three.
  MEMBER(Array<int32_t>, coupon_equip_ids);
  MEMBER(int32_t, coupon_equip_num);
  MEMBER(int32_t, coupon_gold_num);
  MEMBER(int32_t, free_id);  ///< `HeroPoolDefs::FREE_ID_FOR_*`
  MEMBER(int32_t, out_pic_id);
  MEMBER(int32_t, hero_color_id);
  MEMBER(int32_t, open_tollgate_id);
  MEMBER(int32_t, next_pool_id);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, is_has_stamp);
  MEMBER(int32_t, is_has_month_hero);
  MEMBER(int32_t, view_ad_num);
  // An untyped map, which JSON has to give as an object; the decoder raises an error for an array
  // here and throws on a repeated key.
  MEMBER(ValueTable, special_ss_hero_perc);
  MEMBER(int32_t, reset_ss_baodi_time);
  MEMBER(ValueTable, reset_ss_hero_ids);
  MEMBER(int32_t, client_is_activity_ratio);
};

/// A hero that a pool shows, with the figures its card displays.
struct HeroPoolHeros : Record {
  RECORD(HeroPoolHeros);
  MEMBER(int32_t, id);
  // Ties the row to the `id` of a `HeroPool`; several rows can carry the same value.
  MEMBER(int32_t, hero_pool_id);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, title);
  MEMBER(std::string, label);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, fight_capacity);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, star_level);
  MEMBER(int32_t, prof);
  MEMBER(int32_t, max_hp);
  MEMBER(int32_t, max_mp);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, skill_pic_id);
  MEMBER(int32_t, skill_level);
  MEMBER(std::string, common_skill_intro);
  MEMBER(std::string, high_skill_intro);
  MEMBER(int32_t, is_preview);
  MEMBER(int32_t, is_month_hero);
};

/// A published chance of a group.
struct HeroPoolRatio : Record {
  RECORD(HeroPoolRatio);
  MEMBER(int32_t, id);
  MEMBER(int32_t, group_id);
  MEMBER(int32_t, ratio);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, star_level);
  MEMBER(int32_t, hero_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, start_idx);
  MEMBER(int32_t, end_idx);
};

/// A stamp card.
struct HeroPoolStamp : Record {
  RECORD(HeroPoolStamp);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activity_id);
  MEMBER(int32_t, pool_type);  ///< `HeroPoolStampDefs::POOL_TYPE_*`
  MEMBER(int32_t, pool_id);
  MEMBER(int32_t, stamp_order_by);
  MEMBER(std::string, card_name);
  // The items are untyped: each text becomes an int32, a float or a string, whichever fits first,
  // so one list can mix them.
  MEMBER(ValueList, rewards);
  MEMBER(int32_t, img_equip_id);
  MEMBER(int32_t, img_hero_id);
  MEMBER(std::string, desc);
  MEMBER(int32_t, hero_effect_id);
};

/// The featured hero of a month.
struct HeroPoolMonthHeros : Record {
  RECORD(HeroPoolMonthHeros);
  MEMBER(int32_t, id);
  MEMBER(int32_t, month_num);
  MEMBER(int32_t, hero_id);
  MEMBER(std::string, desc);
  MEMBER(std::string, bg_res_id);
};

/// An equipment summoning pool.
struct EquipPool : Record {
  RECORD(EquipPool);
  MEMBER(int32_t, id);
  MEMBER(std::string, title_text);
  MEMBER(std::string, title_color);
  MEMBER(std::string, pic_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, tips_id);
  MEMBER(int32_t, order_id);
  MEMBER(std::string, extra_ratio_tips);
  // Hero and equipment groups are numbered apart: 3 here means `EquipPoolRatio` rows, while 3 in a
  // `HeroPool` means `HeroPoolRatio` rows.
  MEMBER(int32_t, ratio_group_id);  ///< The `group_id` of its `EquipPoolRatio` rows.
  MEMBER(int32_t, sort_id);         ///< `EquipPoolDefs::POOL_SORT_ID_FOR_*`
  MEMBER(int32_t, start_time);
  MEMBER(int32_t, end_time);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, equip_num_for_1);
  MEMBER(int32_t, equip_num_for_10);
  MEMBER(int32_t, is_use_gold);
  MEMBER(int32_t, gold_num_for_1);
  MEMBER(int32_t, gold_num_for_10);
  // Unlike the equipment and gold amounts above, this one has no `_for_10` counterpart.
  MEMBER(int32_t, honor_num_for_1);
  MEMBER(int32_t, open_tollgate_id);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, is_has_stamp);
};

/// An item that an equipment pool shows.
struct EquipPoolEquips : Record {
  RECORD(EquipPoolEquips);
  MEMBER(int32_t, id);
  MEMBER(int32_t, equip_pool_id);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, is_preview);
  MEMBER(Array<int32_t>, extra_effect_ids);
};

/// A published chance of an equipment group.
struct EquipPoolRatio : Record {
  RECORD(EquipPoolRatio);
  MEMBER(int32_t, id);
  MEMBER(int32_t, group_id);
  MEMBER(int32_t, ratio);
  MEMBER(int32_t, quality);
  MEMBER(int32_t, equip_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, start_idx);
  MEMBER(int32_t, end_idx);
};

}  // namespace dravik::entity
