// The period activities' sign-in calendars: a day the player logged in signs free, a missed one for the make-up item
// or gold; the day's reward goes into the bag, and the calendar comes again.

#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/activity_sign_messages.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackActivitySign;

namespace {

/// The calendar's day yyyyMMdd of each of the activity's rows, in the table's order; none without its sign-in.
Array<std::pair<int32_t, Ref<entity::ActivitySign>>> CalendarOf(Session& session, int32_t active_id) {
  Array<std::pair<int32_t, Ref<entity::ActivitySign>>> days;
  const Optional<int32_t> start = ActivityFunctionStart(session, active_id, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN);
  // Without a start for the sign-in function the list stays empty, and the sign handler then
  // refuses whatever day is asked.
  if (!start) return days;
  for (const Ref<entity::ActivitySign>& row : SampleRows<entity::ActivitySign>("ActivitySign")) {
    // The row's offset counts whole days from the start: with a start on the 1st, offset 0 is the
    // 1st and offset 2 is the 3rd.
    if (row->active_id == active_id) days.push_back({ActivityDayOf(*start + row->offset_daynum * kDay), row});
  }
  return days;
}

// Creates an empty list at the activity's first use and returns the stored list itself, so that a
// day pushed onto it is kept for the player.
Repeated<int32_t>& SignedOf(Session& session, int32_t active_id) {
  IntHash<SignedDays>& signed_days = SubjectOf<PeriodActivities>(session).signed_days;
  if (!signed_days->Find(active_id)) {
    signed_days->Set(active_id, Make<SignedDays>([](auto& s) { s.days.Ensure(); }));
  }
  return (*signed_days->Find(active_id))->days;
}

// Sends both lists whole rather than a change to them. The login days are shared by all the
// activities, while the signed days belong to this one.
void PushCalendar(Session& session, int32_t active_id) {
  const PeriodActivities& activities = SubjectOf<PeriodActivities>(session);
  const Repeated<int32_t>& signed_days = SignedOf(session, active_id);
  session.Send(Make<M2C_ACTIVITYSIGN_GET_INFO>([&](auto& r) {
    r.active_id = active_id;
    r.signed_day.Ensure() = *signed_days;
    r.login_day.Ensure() = *activities.login_days;
  }));
}

}  // namespace

HANDLE(C2M_ACTIVITYSIGN_GET_INFO) { PushCalendar(session, request->active_id); }

HANDLE(C2M_ACTIVITYSIGN_SIGN) {
  const int32_t id = request->active_id;
  const int32_t day = request->datetime;
  Ref<entity::ActivitySign> row;
  for (const auto& [calendar_day, each] : CalendarOf(session, id)) {
    if (calendar_day == day) row = each;
  }
  // Also covers an activity that has no sign-in, whose calendar is empty.
  if (!row) return Refuse(session, Format("the day {0} of activity {1}, which its calendar lacks", day, id));
  Repeated<int32_t>& signed_days = SignedOf(session, id);
  if (signed_days->Contains(day))
    return Refuse(session, Format("the day {0} of activity {1}, signed already", day, id));
  // Days written as yyyyMMdd compare as plain numbers in date order. Today itself passes.
  if (day > ActivityDayOf(ServerTimeSec()))
    return Refuse(session, Format("the day {0} to come of activity {1}", day, id));

  AccountChange change(session, AccountOf(session));
  // A day with a login costs nothing. For a missed one, `use_equip` 1 takes one make-up item, and
  // other values take diamonds.
  if (!SubjectOf<PeriodActivities>(session).login_days->Contains(day)) {
    const Price price = request->use_equip == 1 ? Price{.items = {{ActivitySignDefs::USE_EQUIP_ID, 1}}}
                                                : Price{.diamonds = ActivitySignDefs::USE_GOLD_NUM};
    // Payment comes before the reward and the signing, so a player who cannot pay gets neither and
    // may try the day again.
    if (!Pay(change, price)) {
      return request->use_equip == 1 ? Refuse(session, Format("the make-up of {0} without the make-up item", day))
                                     : Refuse(session, ErrorRow::TooFewDiamonds, Format("the make-up of {0}", day));
    }
  }
  change.AddItems(row->rewards);
  // Has to precede PushCalendar, which reads this list, or the calendar sent below would still
  // show the day as unsigned.
  signed_days->push_back(day);
  change.Send();
  session.Send<M2C_ACTIVITYSIGN_SIGN>();
  PushCalendar(session, id);
}

}  // namespace dravik::sandbox
