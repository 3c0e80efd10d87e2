/*
 * Works out the values that activity rows do not store: which gift to show, the date of a sign-in
 * day, and the rows an event stage points to. Dates and linked rows are computed on first use and
 * kept in the record, and a failed lookup is tried again on the next call. The gift choice is made
 * afresh each time from the player's payments.
 */
#include "data/entity/activities/activity.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/db/tables/gift.h"
#include "data/defs/activity_defs.h"
#include "data/entity/character.h"
#include "data/entity/day_number.h"
#include "data/entity/store/gift.h"
#include "features/activity/period/period_activity_control.h"
#include "features/role/character_control.h"
#include "util/time/time_utils.h"

namespace dravik::entity {

int ActiveEntraceBase::show_giftid() const {
  constexpr int kPaymentThreshold = 155;
  // The comparison is strict: a total of 155 still gives gift_id, 156 goes on. The character model
  // must be loaded before this call.
  if (PluginMM::character->model->Character->pay_money_total <= kPaymentThreshold || gift_ten_id <= 0) return gift_id;
  const Ref<GiftBase> gift = DB::GiftBaseMap[gift_ten_id];
  return gift && gift->is_CanBuy() ? gift_ten_id : gift_id;
}

DateTime ActivitySign::SignDatetime() {
  int start = 0;
  int end = 0;
  if (_sign_date == DateTime() &&
      PluginMM::period_activity->GetActiveFuncTimeInfo(active_id, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN, start, end)) {
    // Date() drops the time of day: a start on 30 March at 10:00 with offset 2 gives 1 April at
    // 00:00.
    _sign_date = TimeUtils::GetTimeFromStamp(start).Date().AddDays(offset_daynum);
  }
  return _sign_date;
}

int ActivitySign::dayNum() { return ToDayNumber(SignDatetime()); }

Ref<TollgateBase> EventTollgate::tollgateinfo() {
  // A row given through set_tollgateinfo skips this lookup.
  if (!_tollgateinfo) _tollgateinfo = DB::TollgateBaseMap[tollgate_id];
  return _tollgateinfo;
}

Ref<EventBase> EventTollgate::eventinfo() {
  if (!_eventinfo) _eventinfo = DB::EventBaseMap[event_id];
  return _eventinfo;
}

}  // namespace dravik::entity
