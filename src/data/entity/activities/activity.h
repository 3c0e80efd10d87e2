#pragma once

#include "base/base.h"

/// Period activities, events and the adventure map.
namespace dravik::entity {

struct TollgateBase;

/// The entrance of a period activity, by activity suit.
struct ActiveEntraceBase : Record {
  RECORD(ActiveEntraceBase);
  MEMBER(int32_t, id);
  MEMBER(int32_t, active_suit_id);
  MEMBER(std::string, entrace_time);
  MEMBER(std::string, start_time);
  MEMBER(std::string, end_time);
  MEMBER(std::string, award_time);
  MEMBER(std::string, pic_id);
  MEMBER(int32_t, canvas_stype_id);
  MEMBER(std::string, theme_hero_ids);
  MEMBER(std::string, title);
  MEMBER(std::string, banner_res_id);
  MEMBER(std::string, intro);
  MEMBER(int32_t, gift_id);
  MEMBER(int32_t, effect_id);
  MEMBER(int32_t, gift_ten_id);
  MEMBER(int32_t, mainui_effect_id);
  MEMBER(int32_t, pass_tollgate_id);
  MEMBER(Array<int32_t>, show_gift_ids);
  MEMBER(Array<int32_t>, list_gift_ids);
  MEMBER(int32_t, gift_show_type);

  /// `gift_ten_id` for a paying player who can still buy that gift, otherwise `gift_id`.
  int show_giftid() const;
};

/// One function of a period activity: its sign-in, shop, stage and so on.
struct ActiveEntraceFunction : Record {
  RECORD(ActiveEntraceFunction);
  MEMBER(int32_t, id);
  MEMBER(int32_t, sort_id);
  MEMBER(std::string, tips);
  MEMBER(int32_t, active_suit_id);
  MEMBER(int32_t, param);
  MEMBER(int32_t, start_time);  ///< Minutes after the activity's start.
  MEMBER(int32_t, duration);    ///< Minutes; 0 lasts until the activity ends.
  MEMBER(ValueList, active_params);
  MEMBER(std::string, desc);
  MEMBER(ValueList, tickets);
  MEMBER(int32_t, vit);
  MEMBER(int32_t, icon_id);
  MEMBER(ValueList, show_gifts);
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, color_tips);
};

/// One day of an activity's sign-in.
struct ActivitySign : Record {
  RECORD(ActivitySign);
  MEMBER(int32_t, id);
  MEMBER(int32_t, active_id);
  MEMBER(int32_t, datetime);
  MEMBER(int32_t, offset_daynum);  ///< Days after the sign-in opens.
  MEMBER(ValueTable, rewards);

  /// Midnight of this step's day; the minimum date while the activity is not known.
  DateTime SignDatetime();
  /// `SignDatetime` as the number yyyyMMdd.
  int dayNum();

 private:
  DateTime _sign_date;
};

/// Rewards of an activity stage by difficulty.
struct ActivityTollgate : Record {
  RECORD(ActivityTollgate);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activity_id);
  MEMBER(int32_t, difficult);
  MEMBER(ValueList, rank_ratio);
  MEMBER(ValueList, rank_awards);
  MEMBER(ValueList, pass_awards);
};

/// Ranking rewards of an activity stage.
struct ActivityTollgateTopRank : Record {
  RECORD(ActivityTollgateTopRank);
  MEMBER(std::string, title);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activity_id);
  MEMBER(int32_t, difficult);
  MEMBER(ValueList, rank);
  MEMBER(ValueList, rank_awards);
};

/// A score step of an activity.
struct ScoreAward : Record {
  RECORD(ScoreAward);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activity_id);
  MEMBER(int32_t, award_level);
  MEMBER(int32_t, award_score);
  MEMBER(ValueList, normal_awards);
  MEMBER(ValueList, month_card_plus_awards);
};

/// Ranking rewards of an activity by range.
struct PointRank : Record {
  RECORD(PointRank);
  MEMBER(int32_t, id);
  MEMBER(int32_t, activity_id);
  MEMBER(int32_t, rank_sort_id);
  MEMBER(int32_t, num_sort_id);  ///< Whether the range is places or ratios: `PointRankDefs::NUM_SORT_ID_*`
  MEMBER(int32_t, left_range);
  MEMBER(int32_t, right_range);
  MEMBER(int32_t, evaluate);
  MEMBER(ValueList, rewards);
};

/// A period in which rewards are increased.
struct AwardAddition : Record {
  RECORD(AwardAddition);
  MEMBER(int32_t, id);
  MEMBER(std::string, start_time);
  MEMBER(std::string, end_time);
  MEMBER(std::string, title);
  MEMBER(std::string, intro);
  MEMBER(int32_t, gift_id);
  MEMBER(ValueList, addition_params);
  MEMBER(std::string, pic_id);
  MEMBER(std::string, pic_title);
};

/// An event.
struct EventBase : Record {
  RECORD(EventBase);
  MEMBER(int32_t, id);
  MEMBER(std::string, title);
  MEMBER(int32_t, event_num);
  MEMBER(int32_t, event_type);
  MEMBER(int32_t, event_sub_type);
  MEMBER(int32_t, weight);
  MEMBER(int32_t, star_group_id);
  MEMBER(int32_t, star);
  MEMBER(int32_t, up_star_rate);
  MEMBER(int32_t, up_star_init_rate);
  MEMBER(int32_t, tollgate_id_min);
  MEMBER(int32_t, res_id);
  MEMBER(int32_t, color_sort_id);
  MEMBER(std::string, desc);
  MEMBER(int32_t, better);
  MEMBER(int32_t, rand_color);
  MEMBER(int32_t, quality);
  MEMBER(std::string, typedesc);
  MEMBER(int32_t, event_group_id);
  MEMBER(int32_t, icon_equip_id);
  MEMBER(int32_t, wanfa_id);
  MEMBER(ValueList, limit_start);
};

/// A stage of an event.
struct EventTollgate : Record {
  RECORD(EventTollgate);
  MEMBER(int32_t, id);
  MEMBER(int32_t, event_id);
  MEMBER(int32_t, tollgate_id);
  MEMBER(int32_t, order_by);
  MEMBER(int32_t, is_end);

  Ref<TollgateBase> tollgateinfo();
  void set_tollgateinfo(Ref<TollgateBase> row) { _tollgateinfo = std::move(row); }
  Ref<EventBase> eventinfo();
  void set_eventinfo(Ref<EventBase> row) { _eventinfo = std::move(row); }

 private:
  Ref<TollgateBase> _tollgateinfo;
  Ref<EventBase> _eventinfo;
};

/// A point of the adventure map.
struct Adventure : Record {
  RECORD(Adventure);
  MEMBER(int32_t, id);
  MEMBER(int32_t, parent_sort_id);
  MEMBER(int32_t, point_id);
  MEMBER(int32_t, tollgate_id);
  MEMBER(Array<int32_t>, prev_ids);
  MEMBER(Array<int32_t>, next_ids);
  MEMBER(int32_t, point_type);  ///< `AdventureDefs::POINT_TYPE_*`
  MEMBER(ValueList, cond_param);
  MEMBER(Array<int32_t>, buff);
  MEMBER(int32_t, open_offset_minute);
  MEMBER(ValueList, box_award);
  MEMBER(int32_t, point_effect_id);
  MEMBER(int32_t, line_effect_id);
};

}  // namespace dravik::entity
