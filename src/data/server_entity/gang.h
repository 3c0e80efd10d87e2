/*
 * Declares guild records as pure data. `Gang`, `GangMember` and `GangLog` each have a narrower
 * companion that repeats part of their fields, in `GangForDB`, `GangMemberForDB` and
 * `GangLogInfo`. No code here copies between them, so a field that is renamed or retyped in one
 * has to be followed up by hand in the other. The companions list their fields in a different
 * order, so match them by name and never by position.
 */
#pragma once

#include "base/base.h"

/// The server's guild storage and logs. The client uses none of them; they keep the member names the same on both
/// sides.
namespace dravik::server_entity {

// Declared first because `Gang` uses it as an element type. `arena_level` starts at 1, like the
// arena levels in the other records here.
struct GangJoinApply : Record {
  RECORD(GangJoinApply);
  MEMBER(int32_t, cid);
  MEMBER(std::string, nick);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, level);
  MEMBER(int32_t, apply_time);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, arena_level, 1);
};

// The fields up to `created` are those of `GangForDB`, with the same types and starting values.
// Those from `arr_join_apply` on exist only here, so they are lost when a guild goes through the
// narrower record.
struct Gang : Record {
  RECORD(Gang);
  MEMBER(int32_t, id);
  MEMBER(int32_t, type);
  MEMBER(std::string, unique_key);
  MEMBER(std::string, title);
  // A number used as a flag that starts at 1, as does `valid`: a new guild has both set until they
  // are cleared.
  MEMBER(int32_t, is_direct_join, 1);
  MEMBER(int32_t, arena_big_level, 1);
  MEMBER(std::string, notice);
  MEMBER(int32_t, jf);
  MEMBER(int32_t, badge_id);
  MEMBER(Value, jiren_applys);
  MEMBER(Value, join_applys);
  MEMBER(Value, boss_new);
  MEMBER(int32_t, member_count);
  MEMBER(int32_t, valid, 1);
  MEMBER(Value, gang_war_point);
  MEMBER(std::string, language_id);
  MEMBER(std::string, created);
  // Typed applications, next to the untyped `join_applys`. They are two separate members, and
  // changing one does not update the other.
  MEMBER(SharedArray<Ref<GangJoinApply>>, arr_join_apply);
  MEMBER(int32_t, member_max);
  MEMBER(int32_t, index);
  MEMBER(int32_t, is_join);
  MEMBER(int32_t, master_cid);
  MEMBER(std::string, master_nick);
  MEMBER(int32_t, enable_jiren);
  MEMBER(int32_t, rank);
  MEMBER(int32_t, join_time);
};

// Has 17 of the 26 fields of `Gang`. The starting values of 1 are repeated here and have to be
// changed in both places.
struct GangForDB : Record {
  RECORD(GangForDB);
  MEMBER(Value, gang_war_point);
  MEMBER(int32_t, member_count);
  MEMBER(int32_t, jf);
  MEMBER(std::string, language_id);
  MEMBER(Value, boss_new);
  MEMBER(int32_t, valid, 1);
  MEMBER(std::string, notice);
  MEMBER(std::string, unique_key);
  MEMBER(int32_t, id);
  MEMBER(int32_t, badge_id);
  MEMBER(Value, jiren_applys);
  MEMBER(int32_t, is_direct_join, 1);
  MEMBER(Value, join_applys);
  MEMBER(int32_t, arena_big_level, 1);
  MEMBER(int32_t, type);
  MEMBER(std::string, created);
  MEMBER(std::string, title);
};

struct GangFieldForDB : Record {
  RECORD(GangFieldForDB);
};

// `value1` to `value3` are texts without a fixed meaning in the record, so numbers have to be
// converted on the way in and out.
struct GangLog : Record {
  RECORD(GangLog);
  MEMBER(int32_t, id);
  MEMBER(int32_t, gang_id);
  MEMBER(std::string, gang_title);
  MEMBER(int32_t, log_type);
  MEMBER(int32_t, log_desc_type);
  MEMBER(int32_t, op_cid);
  MEMBER(std::string, op_nick);
  MEMBER(int32_t, op_time);
  MEMBER(std::string, value1);
  MEMBER(std::string, value2);
  MEMBER(std::string, value3);
};

// Seven of the eleven fields of `GangLog`. Without `id`, `gang_id`, `log_type` and `op_cid`, an
// entry cannot be traced back to its source by id.
struct GangLogInfo : Record {
  RECORD(GangLogInfo);
  MEMBER(int32_t, log_desc_type);
  MEMBER(int32_t, op_time);
  MEMBER(std::string, gang_title);
  MEMBER(std::string, op_nick);
  MEMBER(std::string, value1);
  MEMBER(std::string, value2);
  MEMBER(std::string, value3);
};

struct GangMember : Record {
  RECORD(GangMember);
  MEMBER(int32_t, id);
  // Unsigned here but signed in `GangMemberForDB`: 3000000000 fits this field and would turn into
  // -1294967296 in the other.
  MEMBER(uint32_t, player_id);
  MEMBER(std::string, unique_key);
  MEMBER(int32_t, level, 1);
  MEMBER(int32_t, gender);
  MEMBER(std::string, nick);
  MEMBER(int32_t, gang_id);
  MEMBER(int32_t, gang_job);
  MEMBER(Value, gangs);
  MEMBER(Value, appear);
  MEMBER(int32_t, quit_time);
  MEMBER(int32_t, logout_time);
  MEMBER(std::string, created);
  MEMBER(std::string, first_join_date);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, arena_big_level, 1);
  MEMBER(int32_t, arena_level, 1);
  MEMBER(int32_t, max_tollgate_id);
  MEMBER(Value, gang_war);
  MEMBER(int32_t, arena_score);
  MEMBER(int32_t, is_online);
  // This and `is_online` are the two fields that `GangMemberForDB` lacks. It needs 64 bits, so it
  // must not pass through an `int32_t`.
  MEMBER(uint64_t, gcid);
};

struct GangMemberForDB : Record {
  RECORD(GangMemberForDB);
  MEMBER(int32_t, logout_time);
  MEMBER(int32_t, arena_big_level, 1);
  MEMBER(Value, appear);
  MEMBER(Value, gang_war);
  MEMBER(Value, gangs);
  MEMBER(int32_t, gang_id);
  MEMBER(std::string, first_join_date);
  MEMBER(int32_t, arena_score);
  MEMBER(int32_t, max_tollgate_id);
  MEMBER(int32_t, gang_job);
  MEMBER(std::string, created);
  MEMBER(int32_t, player_id);
  MEMBER(int32_t, quit_time);
  MEMBER(std::string, unique_key);
  MEMBER(std::string, nick);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, level, 1);
  MEMBER(int32_t, head_id);
  MEMBER(int32_t, arena_level, 1);
  MEMBER(int32_t, id);
};

}  // namespace dravik::server_entity
