#pragma once

#include "base/base.h"

namespace dravik {

namespace entity {
struct EventBase;
}

/// The state of one star group; a group the model does not hold reads as star 1 with rate 0.
struct EventStarInfo : Object {
  int star_group_id = 0;
  int star = 1;
  int up_star_rate = 0;  ///< In percent, for the rise to `star + 1`.

  /// The chance in percent that the group stands at that star.
  int getStarRate(int needstar) const;
  int Get_nextStar() const;
  int Get_laststar() const;
};

/// One offered event, in its slot.
struct EventDetail : Object {
  int id = 0;  ///< The `EventBase` row.
  int tollgate_id_max = 0;
  int color_sort_id = 0;  ///< 0: the row's.
  SharedArray<int32_t> tollgate_id_passed;
  int challenge_time = 0;
  int add_num_shopid = 0;  ///< The market entry that sells this slot's challenges: 30 + its index.

  /// The row of `id`, looked up once.
  Ref<entity::EventBase> baseinfo();
  int color_id();
  /// The mode under which the line-up is chosen and the fight runs.
  int wanfa_id();

 private:
  Ref<entity::EventBase> _baseinfo;
};

/// The offer that the server made: replaced whole by each list or roll.
struct EventData : Object {
  int timeout = 0;  ///< The offer's end in server seconds; 0 or less: none.
  Array<Ref<EventDetail>> events;
  Array<int32_t> next_types;
  bool is_first = false;
  bool next_rare_flag = false;
  Array<Ref<EventStarInfo>> starlist;  ///< The groups changed since this offer came.
  int use_normal_equip_times = 0;

  /// The roll coins one early roll costs.
  static int GetNeedCoinNum() { return 1; }
};

}  // namespace dravik
