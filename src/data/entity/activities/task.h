#pragma once

#include "base/base.h"

/// Tasks, achievements, sign-in and the season track.
namespace dravik::entity {

struct EquipItem;

/// A task.
struct TaskBase : Record {
  RECORD(TaskBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, sort_id);  ///< `TaskDefs::PARENT_SORT_ID_*`
  MEMBER(int32_t, peerage_id);
  MEMBER(ValueList, rewards);
  MEMBER(int32_t, task_type);  ///< `TaskDefs::TASK_TYPE_*`
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(int32_t, param4);
  MEMBER(int32_t, value);  ///< The target.
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, open_func_id);
  MEMBER(int32_t, progress_show);
  MEMBER(std::string, tip);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, open_func_target_id);
};

/// A title rank.
struct PeerageBase : Record {
  RECORD(PeerageBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(std::string, big_title);
  MEMBER(ValueList, runes);
  MEMBER(std::string, upgrade_add);
  MEMBER(int32_t, rune_id);
  MEMBER(std::string, total_add);
  MEMBER(std::string, icons);
};

/// A reward box of the daily tasks.
struct DailyTaskReward : Record {
  RECORD(DailyTaskReward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, task_id);
  MEMBER(ValueList, drop_pack_ids);
  MEMBER(int32_t, arena_level);
  MEMBER(std::string, award_title);
  MEMBER(ValueList, show_awards);

  /// `show_awards` as items; absent while that is.
  SharedArray<Ref<EquipItem>> rewardlist();

 private:
  SharedArray<Ref<EquipItem>> _rewardlist;
};

/// An achievement.
struct NormalAchieve : Record {
  RECORD(NormalAchieve);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, sort_id_order_by);
  MEMBER(int32_t, order_by);
  MEMBER(std::string, title);
  MEMBER(std::string, desc);
  MEMBER(int32_t, task_type);
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(int32_t, param4);
  MEMBER(int32_t, value);
  MEMBER(int32_t, open_func_id);
  MEMBER(ValueList, rewards);
  MEMBER(std::string, icon);
};

/// A sign-in kind.
struct SignBase : Record {
  RECORD(SignBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, func_open_id);
  MEMBER(std::string, desc);
};

/// A sign-in step.
struct SignDetail : Record {
  RECORD(SignDetail);
  MEMBER(int32_t, id);
  MEMBER(int32_t, base_id);
  MEMBER(int32_t, sign_days);
  MEMBER(ValueList, rewards);
  MEMBER(ValueTable, show_conf);
  MEMBER(std::string, desc);
  MEMBER(std::string, desc_pic);
  MEMBER(std::string, icon_desc);
  MEMBER(int32_t, status);         ///< Set by the sign-in model: one of the constants below.
  MEMBER(int32_t, can_sign_time);  ///< Set by the sign-in model.

  static constexpr int CANNOT_GET_REWARD = 0;
  static constexpr int CAN_GET_REWARD = 1;
  static constexpr int HAVE_GET_REWARD = 2;
};

/// The reward of one day of the monthly sign-in.
struct DailySign : Record {
  RECORD(DailySign);
  MEMBER(int32_t, id);
  MEMBER(int32_t, month_num);
  MEMBER(int32_t, day_num);
  MEMBER(ValueTable, rewards);
};

/// A task of the season track.
struct LantuBase : Record {
  RECORD(LantuBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, suit_id);
  MEMBER(int32_t, pos);
  MEMBER(int32_t, loop_first);
  MEMBER(ValueList, next_tasks);
  MEMBER(std::string, title);
  MEMBER(int32_t, sort_id);
  MEMBER(int32_t, task_type);
  MEMBER(int32_t, param1);
  MEMBER(int32_t, param2);
  MEMBER(int32_t, param3);
  MEMBER(int32_t, param4);
  MEMBER(ValueList, value);
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, open_func_id);
  MEMBER(int32_t, progress_show);
  MEMBER(std::string, tip);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, star_num);
  MEMBER(std::string, res_id);
};

/// A level of the season track with its common and bought rewards.
struct LantuVisionBase : Record {
  RECORD(LantuVisionBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, level);
  MEMBER(int32_t, suit_id);
  MEMBER(int32_t, star_num);
  MEMBER(ValueList, common_rewards);
  MEMBER(ValueList, vision_rewards);
  MEMBER(int32_t, is_show);
};

}  // namespace dravik::entity
