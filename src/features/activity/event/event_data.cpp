/*
 * Works out the odds and the neighbouring stars of a group from its star and rise rate, and the
 * colour and mode of an event.
 */
#include "features/activity/event/event_data.h"

#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/activity/event/event_tollgate_utils.h"

namespace dravik {

/// The star-sign events take their mode from their row; the others are the colour modes from 21.
constexpr int kStarSignEventType = 5;
constexpr int kFirstColourMode = 21;

// At star 2 with a rate of 30, star 2 gives 70, star 3 gives 30 and star 4 gives 0.
int EventStarInfo::getStarRate(int needstar) const {
  if (needstar == star) return 100 - up_star_rate;
  if (needstar == star + 1) return up_star_rate;
  return 0;
}

int EventStarInfo::Get_nextStar() const {
  if (star > EventTollgateUtils::MaxStar - 1) return EventTollgateUtils::MaxStar;
  return up_star_rate > 0 ? star + 1 : star;
}

// With a rise still possible the lower star is the current one; star 3 at rate 0 gives 2.
int EventStarInfo::Get_laststar() const {
  if (up_star_rate > 0) return star;
  return std::max(star - 1, 1);
}

Ref<entity::EventBase> EventDetail::baseinfo() {
  if (!_baseinfo) _baseinfo = DB::EventBaseMap[id];
  return _baseinfo;
}

int EventDetail::color_id() { return color_sort_id != 0 ? color_sort_id : baseinfo()->color_sort_id; }

int EventDetail::wanfa_id() {
  if (baseinfo()->event_type == kStarSignEventType) return baseinfo()->wanfa_id;
  return color_sort_id + kFirstColourMode;
}

}  // namespace dravik
