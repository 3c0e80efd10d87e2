/*
 * Declares data records with no behaviour of their own, from activation codes and activities to
 * logs and texts. None of them contains another; where they relate, it is through integer ids that
 * nothing here checks. Lists occur both as typed `Array<int32_t>` and as `ValueList`, and
 * yes-or-no fields both as `bool` and as `int32_t`, so look at the declared type before copying
 * values between records.
 */
#pragma once

#include "base/base.h"

/// The server's own tables, codes and logs. The client uses none of them; they keep the member names the same on both
/// sides.
namespace dravik::server_entity {

// The upper level bound is declared before the lower one, which matters to code that goes by
// position. `start_time` and `end_time` are texts and need parsing before they can be compared as
// times.
struct ActivationCodeBatch : Record {
  RECORD(ActivationCodeBatch);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activation_code_sort_id);
  MEMBER(std::string, title);
  MEMBER(std::string, activation_prefix);
  MEMBER(int32_t, activation_code_total);
  MEMBER(std::string, server_ids);
  MEMBER(std::string, gift_pack);
  MEMBER(ValueTable, reward_equip_nums);
  MEMBER(int32_t, character_level_max);
  MEMBER(int32_t, character_level_min);
  MEMBER(int32_t, use_num_pre);
  MEMBER(int32_t, is_limit_character);
  MEMBER(int32_t, channel);
  MEMBER(std::string, channel_title);
  MEMBER(int32_t, is_global_use);
  MEMBER(int32_t, length);
  MEMBER(std::string, res_id);
  MEMBER(std::string, start_time);
  MEMBER(std::string, end_time);
  MEMBER(std::string, intro);
  MEMBER(std::string, created);
  MEMBER(std::string, updated);
};

struct ActivityOpen : Record {
  RECORD(ActivityOpen);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, subclass_id);
  MEMBER(int32_t, open_created_day);
  MEMBER(int32_t, close_created_day);
  MEMBER(int32_t, first_voucher);
  MEMBER(ValueList, open_voucher_cond);
  MEMBER(int32_t, close_hero_quality);
  MEMBER(int32_t, close_hero_color);
  MEMBER(ValueList, exclude_hero_ids);
  // This and the next two are `bool` whatever their names suggest: storing 5 in `min_tollgate_id`
  // would keep only `true`.
  MEMBER(bool, close_hero_ids);
  MEMBER(bool, direct_open_days);
  MEMBER(bool, min_tollgate_id);
};

// Works like a list of constants, yet the numbers 1 and 2 are starting values of ordinary fields,
// so they are read from an instance and can be overwritten.
struct CollectPictureEventType : Record {
  RECORD(CollectPictureEventType);
  MEMBER(int32_t, collect_picture, 1);
  MEMBER(int32_t, get_award, 2);
};

struct CollegeLevelEffect : Record {
  RECORD(CollegeLevelEffect);
  MEMBER(int32_t, id);
  // A table, so one record can hold several entries, whereas `CollegeStudyEffect` has a separate
  // number for each of its values.
  MEMBER(ValueTable, add_percent);
  MEMBER(std::string, desc);
};

struct CollegeStudyEffect : Record {
  RECORD(CollegeStudyEffect);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, need_cd);
  MEMBER(int32_t, cost_silver);
  MEMBER(int32_t, chan_liang);
  MEMBER(int32_t, open_level);
  MEMBER(std::string, desc);
};

struct CollegeTeacher : Record {
  RECORD(CollegeTeacher);
  MEMBER(int32_t, id);
  MEMBER(std::string, teacher_name);
  MEMBER(int32_t, teacher_energy);
  // Three numbered fields instead of a list: a fourth course type would need a new member, and
  // code that looks for a type has to test each one.
  MEMBER(int32_t, course_type_1);
  MEMBER(int32_t, course_type_2);
  MEMBER(int32_t, course_type_3);
  MEMBER(std::string, pic);
};

// Both fields start at 1, so a new record has them switched on until something sets them to 0.
struct EquipBase__noclient : Record {
  RECORD(EquipBase__noclient);
  MEMBER(int32_t, need_trace, 1);
  MEMBER(int32_t, random_param, 1);
};

struct EquipZBRule : Record {
  RECORD(EquipZBRule);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  // Typed integers, unlike `exclude_hero_ids` in `ActivityOpen`, whose elements are `Value`s.
  MEMBER(Array<int32_t>, hero_ids);
  MEMBER(Array<int32_t>, zhenyings);
  MEMBER(Array<int32_t>, colors);
};

struct EventDetail : Record {
  RECORD(EventDetail);
  MEMBER(int32_t, id);
  MEMBER(int32_t, tollgate_id_max);
  MEMBER(int32_t, need_vit);
  MEMBER(int32_t, color_sort_id);
  MEMBER(ValueList, tollgate_id_passed);
};

struct EventLoop : Record {
  RECORD(EventLoop);
  MEMBER(int32_t, id);
  MEMBER(int32_t, event_num);
  MEMBER(int32_t, event_sub_type);
  MEMBER(int32_t, order_by);
  MEMBER(std::string, desc);
};

// Both parties have a cid and a pid, but there is a single `ip`, and no field for the time.
struct GMLog : Record {
  RECORD(GMLog);
  MEMBER(int32_t, op_type);
  MEMBER(int32_t, operate_cid);
  MEMBER(int32_t, operate_pid);
  MEMBER(std::string, func_name);
  MEMBER(int32_t, slave_cid);
  MEMBER(int32_t, slave_pid);
  MEMBER(std::string, ip);
};

// The member names are the keys of the texts, which is why they are in capitals.
struct LanguageContent : Record {
  RECORD(LanguageContent);
  MEMBER(Value, COMMON_LEVEL);
  MEMBER(Value, CHARACTER_GET_LIST_ERROR_PID);
  MEMBER(Value, CHARACTER_LOGIN_ERROR_HAD_LOGIN);
};

struct PackageType : Record {
  RECORD(PackageType);
  MEMBER(int32_t, id);
  MEMBER(int32_t, parent_id);
  MEMBER(std::string, title);
  // A number here, but a text in `CollegeTeacher`.
  MEMBER(int32_t, pic);
  MEMBER(int32_t, func_open_id);
  MEMBER(int32_t, sale_flag);
  MEMBER(int32_t, give_flag);
};

// This and the three records after it have no fields, only a type name.
struct Language : Record {
  RECORD(Language);
};

struct NoticeControlParam : Record {
  RECORD(NoticeControlParam);
};

struct OKMsgCodeNames : Record {
  RECORD(OKMsgCodeNames);
};

struct errorCodeNames : Record {
  RECORD(errorCodeNames);
};

}  // namespace dravik::server_entity
