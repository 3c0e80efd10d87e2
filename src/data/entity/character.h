/*
 * Declares the player's character as one flat record, with two checks that set counts kept by the
 * package model against capacities held here. The list macro at the end is used twice: here it
 * marks the field table as built elsewhere, and in character.cpp it builds that table. Both uses
 * must go on naming the same records.
 */
#pragma once

#include "base/base.h"
#include "base/records/record_tables.h"

namespace dravik::entity {

/// The player's own character. Messages are copied onto it by member name; the members that no message carries mirror
/// the server's storage and keep their defaults.
struct Character : Record {
  // Names only the type because Character derives straight from Record; a record based on another
  // record names that one too, as EquipDJBase does.
  RECORD(Character);
  // Since messages are matched by member name, renaming a member cuts it off from the message
  // field that fills it.
  MEMBER(bool, is_can_use_gm);
  MEMBER(bool, is_test_server);
  MEMBER(std::string, unique_key);
  MEMBER(std::string, account);
  MEMBER(std::string, device);
  MEMBER(std::string, nick);
  MEMBER(std::string, actived_time);
  MEMBER(std::string, free_get_hero);
  MEMBER(std::string, pre_login_time);
  MEMBER(std::string, now_login_time);
  MEMBER(std::string, now_login_ip);
  MEMBER(std::string, logout_time);
  MEMBER(std::string, ban_expire);
  MEMBER(std::string, created);
  MEMBER(std::string, created_first_voucher);
  // From here to gang_war the members are plain text, and no method of this class parses them.
  MEMBER(std::string, hero);
  MEMBER(std::string, tollgates);
  MEMBER(std::string, zhen_rong);
  MEMBER(std::string, rewards);
  MEMBER(std::string, watch_tower);
  MEMBER(std::string, arena);
  MEMBER(std::string, shop);
  MEMBER(std::string, sys_setup);
  MEMBER(std::string, buildings);
  MEMBER(std::string, task);
  MEMBER(std::string, rune);
  MEMBER(std::string, babel);
  MEMBER(std::string, func_opens);
  MEMBER(std::string, sign);
  MEMBER(std::string, guides);
  MEMBER(std::string, notice);
  MEMBER(std::string, log_stat);
  MEMBER(std::string, gangs);
  MEMBER(std::string, event_data);
  MEMBER(std::string, new_event_data);
  MEMBER(std::string, daily_task);
  MEMBER(std::string, normal_achieve);
  MEMBER(std::string, voucher_mall);
  MEMBER(std::string, toplist);
  MEMBER(std::string, ad);
  MEMBER(std::string, daily_sign);
  MEMBER(std::string, risk_way);
  MEMBER(std::string, time_reward);
  MEMBER(std::string, month_card);
  MEMBER(std::string, gift);
  MEMBER(std::string, collect_picture);
  MEMBER(std::string, lantu);
  MEMBER(std::string, voucher_achieve);
  MEMBER(std::string, score_award);
  MEMBER(std::string, hero_pool_stamp);
  MEMBER(std::string, activity_open);
  MEMBER(std::string, game_rating);
  MEMBER(std::string, gold_bag);
  MEMBER(std::string, gang_war);
  MEMBER(int32_t, aoi_id);
  MEMBER(int32_t, aoi_type);
  MEMBER(int32_t, space_id);
  MEMBER(int32_t, scene_id);
  MEMBER(int32_t, gold);
  MEMBER(int32_t, gold_state);
  // Unsigned, while player_id is signed: in a direct comparison a player_id of -1 would turn into
  // the largest uint64_t value.
  MEMBER(uint64_t, gcid);
  MEMBER(uint64_t, gpid);
  MEMBER(int32_t, product_id);
  MEMBER(int32_t, area_id);
  MEMBER(int32_t, arena_win_num);
  MEMBER(int32_t, build_sum_level);
  MEMBER(int32_t, pay_gold_total);
  MEMBER(int32_t, pay_money_total);
  MEMBER(int32_t, single_pay_max_amount);
  MEMBER(int32_t, buy_first_gift_time);
  // Separate from player_id and only 32 bits wide, so a large player_id does not fit in it.
  MEMBER(int32_t, id);
  MEMBER(int64_t, player_id);
  MEMBER(int32_t, channel_id);
  MEMBER(int32_t, country_id);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, head_frame_id);
  // A number, unlike the login and creation times above, which are strings.
  MEMBER(int32_t, head_frame_id_time);
  MEMBER(int32_t, head_drawing_pin_id);
  MEMBER(int32_t, head_drawing_pin_id_time);
  MEMBER(int32_t, is_actived);
  MEMBER(int32_t, is_new);
  MEMBER(int32_t, level);
  MEMBER(int32_t, exp);
  MEMBER(int32_t, vip);
  MEMBER(int32_t, game_gold);
  MEMBER(int32_t, silver);
  MEMBER(int32_t, iron);
  MEMBER(int32_t, honor);
  MEMBER(int32_t, vit);
  MEMBER(int32_t, max_iron);
  MEMBER(int32_t, max_honor);
  MEMBER(int32_t, max_silver);
  MEMBER(int32_t, max_vit);
  // While a capacity is 0, its check below reports the limit as reached even for a count of 0.
  MEMBER(int32_t, fruit_capacity);
  MEMBER(int32_t, course_capacity);
  MEMBER(int32_t, gm_level);
  MEMBER(int32_t, max_tollgate_id);
  MEMBER(int32_t, x);
  MEMBER(int32_t, y);
  MEMBER(int32_t, direction);
  MEMBER(int32_t, ban_type);
  MEMBER(int32_t, browser_id);
  MEMBER(int32_t, now_login_browser_id);
  MEMBER(int32_t, gang_id);
  MEMBER(int32_t, is_old_mcity);
  MEMBER(int32_t, arena_level);
  MEMBER(int32_t, max_arena_level);

  // Reads the package model anew at each call, so the result follows the current count; the
  // package plugin and its model must exist by then.
  bool isFruitOverLimit() const;
  bool isCoursetOverLimit() const;
};

}  // namespace dravik::entity

// The field table of this record is built once, in character.cpp.
// clang-format off
#define DRAVIK_ENTITY_CHARACTER_RECORDS(R) \
  R(dravik::entity::Character)
// clang-format on
DRAVIK_RECORD_TABLES_ELSEWHERE(DRAVIK_ENTITY_CHARACTER_RECORDS);
