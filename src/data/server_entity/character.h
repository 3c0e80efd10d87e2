/*
 * Declares plain data records without any logic: `RECORD` names the type, and `MEMBER` gives a
 * field's type, its name and sometimes a starting value. Records refer to each other by integer
 * ids; only `DaySignInfo` holds another record directly. Content without a fixed shape sits in
 * `Value` or `ValueList` members, whose kind has to be checked before use.
 */
#pragma once

#include "base/base.h"

/// The server's storage of a character. The client uses none of them; they keep the member names the same on both
/// sides.
namespace dravik::server_entity {

// `data` is one text, so its content has to be parsed before parts of it can be used, unlike the
// `Value` called `data` in `ChEvent`.
struct ChEquipBackup : Record {
  RECORD(ChEquipBackup);
  MEMBER(int32_t, id);
  MEMBER(int32_t, cid);
  MEMBER(int32_t, ch_equip_id);
  MEMBER(int32_t, equip_id);
  MEMBER(std::string, data);
  MEMBER(std::string, created);
  MEMBER(std::string, updated);
};

// Both parties are stored with the same four fields, under `master_` and `slave_`. A field added
// for one side needs its twin on the other to keep them comparable.
struct ChEquipTraceLog : Record {
  RECORD(ChEquipTraceLog);
  MEMBER(int32_t, id);
  MEMBER(int32_t, master_cid);
  MEMBER(int32_t, master_pid);
  MEMBER(std::string, master_nick);
  MEMBER(std::string, master_ip);
  MEMBER(int32_t, slave_cid);
  MEMBER(int32_t, slave_pid);
  MEMBER(std::string, slave_nick);
  MEMBER(std::string, slave_ip);
  MEMBER(int32_t, is_get);
  MEMBER(int32_t, op_id);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, ch_equip_id);
  MEMBER(int32_t, equip_sort_id);
  MEMBER(std::string, equip_title);
  MEMBER(int32_t, equip_num);
  MEMBER(int32_t, reward_module_id);
  MEMBER(int32_t, scene_id);
  MEMBER(std::string, created);
  MEMBER(std::string, updated);
};

struct ChEquipsInfo : Record {
  RECORD(ChEquipsInfo);
  // Starts at 1, while the other numbers in these records name no starting value.
  MEMBER(int32_t, ch_eid_inc_start, 1);
};

// The integers come in pairs, `expire` with `expire_date` and `first_time` with `first_date`.
// Nothing here derives one from the other, so code that sets one must see to its partner.
struct ChEvent : Record {
  RECORD(ChEvent);
  MEMBER(Value, data);
  MEMBER(int32_t, expire);
  MEMBER(int32_t, expire_date);
  MEMBER(int32_t, first_time);
  MEMBER(int32_t, first_date);
  MEMBER(Value, pass_tollgate_id_map);
  MEMBER(Value, event_id_map);
  MEMBER(Value, event_sub_type_for_client);
  MEMBER(Value, star_group_data);
  MEMBER(Value, use_equip_times);
};

// Carries its own `id` next to `hero_id`, and the two must not be mixed up. `HeroDetail` has only
// `hero_id`, and calls its star field `star_level`.
struct ChHero : Record {
  RECORD(ChHero);
  MEMBER(int32_t, id);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, star);
};

// Two sizes, each with a `size_show` counterpart; the suffix `_zb` marks the second set.
struct ChItemPackages : Record {
  RECORD(ChItemPackages);
  MEMBER(int32_t, size);
  MEMBER(int32_t, size_zb);
  MEMBER(int32_t, size_show);
  MEMBER(int32_t, size_show_zb);
};

struct ChShop : Record {
  RECORD(ChShop);
  MEMBER(Value, data_basic);
  MEMBER(Value, data_rand);
  MEMBER(Value, data_exchange);
  MEMBER(int32_t, next_fresh_time);
  MEMBER(int32_t, left_fresh_num);
  MEMBER(int32_t, last_reset_day);
  MEMBER(int32_t, exchange_group);
  // The three limits are separate members, so clearing one leaves the other two as they are.
  MEMBER(Value, basic_limit);
  MEMBER(Value, basic_limit_week);
  MEMBER(Value, basic_limit_month);
};

struct ChTollgatesInfo : Record {
  RECORD(ChTollgatesInfo);
  MEMBER(int32_t, pass_scene_id);
};

struct CharacterBase : Record {
  RECORD(CharacterBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, player_id);
  MEMBER(std::string, unique_key);
  MEMBER(std::string, nick);
  MEMBER(int32_t, max_tollgate_id);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, head_frame_id);
  MEMBER(int32_t, head_frame_id_time);
  MEMBER(std::string, push_message);
  MEMBER(int32_t, max_silver);
  MEMBER(int32_t, max_iron);
  MEMBER(int32_t, head_drawing_pin_id);
  MEMBER(int32_t, head_drawing_pin_id_time);
};

// `base_id` also occurs in `CounterBase`, as does `count`, so a count must be read from the
// intended record. `updated` is a number here but a text in `ChEquipBackup` and `ChEquipTraceLog`.
struct Counter : Record {
  RECORD(Counter);
  MEMBER(int32_t, base_id);
  MEMBER(int32_t, subcounter_id);
  MEMBER(int32_t, count);
  MEMBER(int32_t, updated);
  MEMBER(std::string, history);
  MEMBER(int32_t, count_total);
  MEMBER(int32_t, now_storeup_count);
  MEMBER(int32_t, storeup_up_date);
  MEMBER(std::string, diy_data);
};

struct CounterBase : Record {
  RECORD(CounterBase);
  MEMBER(int32_t, base_id);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, count);
  MEMBER(int32_t, storeup_count);
  MEMBER(int32_t, has_sub_counter);
};

// Declared ahead of `DaySignInfo`, which names it as an element type.
struct DayAwardInfo : Record {
  RECORD(DayAwardInfo);
  MEMBER(int32_t, equip_id);
  MEMBER(int32_t, equip_num);
};

struct DaySignInfo : Record {
  RECORD(DaySignInfo);
  MEMBER(int32_t, day_num);
  // The elements are references, so a change made through one is seen by whoever else holds the
  // same award.
  MEMBER(SharedArray<Ref<DayAwardInfo>>, equips);
};

struct HeroDetail : Record {
  RECORD(HeroDetail);
  MEMBER(int32_t, hero_id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, star_level);
  MEMBER(int32_t, fight_capacity);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, hp);
  MEMBER(int32_t, talent);
  MEMBER(int32_t, piece_own);
  MEMBER(int32_t, exp_own);
  MEMBER(int32_t, last_tupo_level);
  MEMBER(ValueList, skill_levels);
};

// The three collections are untyped; only `used_group` has a fixed type.
struct HerosInfo : Record {
  RECORD(HerosInfo);
  MEMBER(Value, hero_list);
  MEMBER(Value, heros);
  MEMBER(Value, groups);
  MEMBER(int32_t, used_group);
};

// Title, intro and share each exist as an id and as a text, and nothing here keeps the two in
// step. `incomes` is a plain text, not a list of `RewardItemIncome`.
struct RewardItem : Record {
  RECORD(RewardItem);
  MEMBER(int32_t, id);
  MEMBER(int32_t, cid);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, module_id);
  MEMBER(int32_t, status);
  MEMBER(std::string, incomes);
  MEMBER(int32_t, title_id);
  MEMBER(int32_t, intro_id);
  MEMBER(int32_t, share_id);
  MEMBER(std::string, title);
  MEMBER(std::string, intro);
  MEMBER(std::string, share);
  MEMBER(int32_t, timestamp);
  // Unsigned, unlike `timestamp`. A direct comparison converts `timestamp` to unsigned, so -1
  // would count as 4294967295.
  MEMBER(uint32_t, expire);
};

struct RewardItemIncome : Record {
  RECORD(RewardItemIncome);
  MEMBER(std::string, var1);
  MEMBER(std::string, var2);
  MEMBER(std::string, var3);
  MEMBER(std::string, var4);
  MEMBER(std::string, equipstr);
  MEMBER(int32_t, rank);
  MEMBER(int32_t, score);
  MEMBER(int32_t, win_type);
};

struct ShopBuyInfo : Record {
  RECORD(ShopBuyInfo);
  MEMBER(int32_t, id);
  MEMBER(int32_t, num);
};

struct SystemSetup : Record {
  RECORD(SystemSetup);
  MEMBER(Value, system);
  MEMBER(bool, is_dirty);
};

// A number and a text stand side by side and both can be filled at once; the record itself does
// not enforce a choice between them.
struct character_config : Record {
  RECORD(character_config);
  MEMBER(int32_t, cid);
  MEMBER(int32_t, config_type);
  MEMBER(int32_t, config_int_val);
  MEMBER(std::string, config_str_val);
};

// Adds no fields of its own to `Record`.
struct Rewards : Record {
  RECORD(Rewards);
};

}  // namespace dravik::server_entity
