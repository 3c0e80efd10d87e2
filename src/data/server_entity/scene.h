/*
 * Declares the state of scenes, the objects in them and battles as pure data. Objects point at
 * each other by number, through fields such as `aoi_id`, `scene_id` and `obj_id`, so whoever
 * removes one has to deal with the ids left behind. Positions are integers in one record and
 * fractions in another, and no conversion is provided here.
 */
#pragma once

#include "base/base.h"

/// The server's scene and battle objects. The client uses none of them; they keep the member names the same on both
/// sides.
namespace dravik::server_entity {

struct AoiObject : Record {
  RECORD(AoiObject);
  MEMBER(int32_t, obj_id);
  MEMBER(int32_t, rang_id);
  MEMBER(int32_t, obj_type);
  MEMBER(int32_t, gpid);
  MEMBER(int32_t, space_id);
  // Whole numbers, as are `y` and `direction`, while `SceneAoi` has them as `float`. Converting
  // 2.7 from there gives 2.
  MEMBER(int32_t, x);
  MEMBER(int32_t, y);
  MEMBER(int32_t, direction);
  MEMBER(int32_t, speed);
  MEMBER(int32_t, see_player_num);
  MEMBER(bool, is_deleted);
};

struct AoiScene : Record {
  RECORD(AoiScene);
  // Counters kept per scene, so an id taken from one is unique at most within that scene.
  MEMBER(int32_t, next_obj_id);
  MEMBER(int32_t, next_rang_id);
  MEMBER(int32_t, space_id);
  MEMBER(int32_t, width);
  MEMBER(int32_t, height);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, scene_id);
  MEMBER(bool, is_deleted);
  MEMBER(bool, is_pause);
  MEMBER(int32_t, created);
  MEMBER(int32_t, updated_frame);
  MEMBER(int32_t, player_num);
  MEMBER(int32_t, monster_num);
};

// The three fields also occur in `AoiScene` with the same types; a change of size has to be made
// in both.
struct AoiSceneData : Record {
  RECORD(AoiSceneData);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, width);
  MEMBER(int32_t, height);
};

struct SceneAoi : Record {
  RECORD(SceneAoi);
  MEMBER(int32_t, id);
  MEMBER(int32_t, type);
  MEMBER(int32_t, class_id);
  MEMBER(int32_t, phase_id);
  MEMBER(int32_t, scene_id);
  MEMBER(float, x);
  MEMBER(float, y);
  MEMBER(float, direction);
  MEMBER(ValueList, patro_ways);
  MEMBER(int32_t, caller_prof);
  MEMBER(int32_t, zhenying);
};

struct WanfaAoiObjData : Record {
  RECORD(WanfaAoiObjData);
  MEMBER(int32_t, aoi_id);
  MEMBER(int32_t, zhenying);
  MEMBER(int32_t, score);
  MEMBER(int32_t, kill_num);
  MEMBER(int32_t, redname_status);
  MEMBER(int32_t, safe_mode);
  MEMBER(int32_t, star_num);
  MEMBER(float, virus_speed);
  MEMBER(float, virus_value);
  MEMBER(int32_t, virus_tm);
  MEMBER(int32_t, shengcun_prof);
  // Starts as true, the only field of this record with a starting value, so it has to be cleared
  // explicitly where it does not apply.
  MEMBER(bool, is_zombie, true);
  MEMBER(int32_t, group_id);
  MEMBER(int32_t, caiji_end_time);
  MEMBER(int32_t, wabao_end_time);
};

struct Battle : Record {
  RECORD(Battle);
  MEMBER(int32_t, obj_id_start);
  // A `bool`, not a collection of `Wave` records.
  MEMBER(bool, waves);
};

struct BattleObj : Record {
  RECORD(BattleObj);
  MEMBER(Value, tmps);
  MEMBER(int32_t, id);
  MEMBER(int32_t, obj_type);
  MEMBER(int32_t, position);
  MEMBER(int32_t, column);
  MEMBER(int32_t, wave_id);
  MEMBER(int32_t, base_id);
  // Also a `bool`; the number is in `base_id`.
  MEMBER(bool, obj_base);
};

// Two objects are involved: `aoi_id` and `caster_aoi_id` are separate and may be equal.
struct Buffer : Record {
  RECORD(Buffer);
  MEMBER(int32_t, aoi_id);
  MEMBER(int32_t, caster_aoi_id);
  MEMBER(int32_t, life);
  MEMBER(int32_t, no_avail_life);
  MEMBER(int32_t, params_value);
};

struct BufferPool : Record {
  RECORD(BufferPool);
  // Untyped, so the compiler does not check that the entries are `Buffer` records.
  MEMBER(Value, objs);
};

// Like `Wave` below, a type without fields.
struct FightUnit : Record {
  RECORD(FightUnit);
};

struct Wave : Record {
  RECORD(Wave);
};

struct Monster : Record {
  RECORD(Monster);
  MEMBER(int32_t, id);
  MEMBER(int32_t, aoi_type);
  MEMBER(int32_t, aoi_id);
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, title);
  MEMBER(int32_t, level);
  MEMBER(int32_t, round);
  MEMBER(int32_t, wait_round);
  // Nothing in the record keeps `hp` within `max_hp` or `mp` within `max_mp`; code that changes
  // them has to.
  MEMBER(int32_t, hp);
  MEMBER(int32_t, max_hp);
  MEMBER(int32_t, mp);
  MEMBER(int32_t, max_mp);
  MEMBER(int32_t, attack);
  MEMBER(int32_t, defence);
  MEMBER(int32_t, common_skill_id);
  MEMBER(int32_t, high_skill_id);
};

struct KillNotice : Record {
  RECORD(KillNotice);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, count);
  MEMBER(int32_t, killer_camp);
  MEMBER(std::string, killer);
  MEMBER(std::string, killed);
  // Only the killer has an id here; the killed is known by text alone. At 64 bits it does not fit
  // an `int32_t`.
  MEMBER(uint64_t, killer_gcid);
  MEMBER(std::string, msg);
};

}  // namespace dravik::server_entity
