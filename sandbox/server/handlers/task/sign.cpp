// The main screen's sign-in activity 101, a run of days claimed in turn, one a server day, and the monthly calendar:
// each login day of the month signs free, and a missed one before the latest login day for a make-up card or gold.

#include "data/entity/activities/task.h"
#include "features/hero/hero_messages.h"
#include "features/summon/summon_messages.h"
#include "features/task/sign/sign_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackSign;
using namespace PackDailySign;

namespace {

constexpr int32_t kMainSign = 101;
constexpr int32_t kMakeUpCard = 21010106;
constexpr int32_t kMakeUpGold = 10;

// Keeps the rows in table order, which C2M_SIGN_AWARD relies on: it takes the count of days
// already signed as the index of the next row.
Array<Ref<entity::SignDetail>> DaysOf(int32_t sign_id) {
  return SampleRows<entity::SignDetail>("SignDetail").Where([&](const auto& row) { return row->base_id == sign_id; });
}

Ref<M2C_SIGN_GET_INFO> InfoOf(const SignIns& signs) {
  return Make<M2C_SIGN_GET_INFO>([&](auto& r) {
    r.unique_id = kMainSign;
    r.signed_days_num = signs.signed_days_num;
    r.last_signed_day_time = signs.last_signed_day_time;
  });
}

// Compares whole server days, not elapsed time, so a claim just before midnight leaves the next
// one open right after it. A time of 0 means that nothing was claimed yet.
bool ClaimedToday(const SignIns& signs) {
  return signs.last_signed_day_time > 0 && signs.last_signed_day_time / kDay == ServerDay();
}

Ref<M2C_DAILYSIGN_GET_INFO> CalendarOf(const CalendarDays& days) {
  return Make<M2C_DAILYSIGN_GET_INFO>([&](auto& r) {
    r.my_month = days.month;
    r.signed_day = days.signed_day.Copy();
    r.login_day = days.login_day.Copy();
  });
}

// The day of the month, from 1, counted from the epoch: server day 31 is 1 February 1970 and gives
// 1.
int32_t Today() { return DateTime::UnixEpoch().AddDays(static_cast<double>(ServerDay())).Day(); }

/// Today counts as a login day from the first login or midnight that the player sees.
void LogIn(CalendarDays& days) {
  // Login and midnight can both bring the same day, so it is added once. Appending keeps the
  // latest login day last, where C2M_DAILYSIGN_SIGN reads it.
  if (!days.login_day->Contains(Today())) days.login_day->push_back(Today());
}

}  // namespace

HANDLE(C2M_SIGN_GET_INFO) {
  if (request->unique_id != kMainSign)
    return Refuse(session, Format("the sign-in {0}, which is not held", request->unique_id));
  session.Send(InfoOf(SubjectOf<SignIns>(session)));
}

HANDLE(C2M_SIGN_AWARD) {
  SignIns& signs = SubjectOf<SignIns>(session);
  const auto days = DaysOf(kMainSign);
  // With 0 days signed the first row is next; once the count equals the number of rows, no index
  // is left and the claim is refused.
  if (request->unique_id != kMainSign || !days.HasIndex(signs.signed_days_num)) {
    return Refuse(session, Format("day {0} of sign-in {1}, which has none left", request->day_num, request->unique_id));
  }
  const Ref<entity::SignDetail> day = days[signs.signed_days_num];
  if (request->day_num != day->sign_days || ClaimedToday(signs)) {
    return Refuse(session, Format("day {0} of the sign-in, which is not the next or comes tomorrow", request->day_num));
  }
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  change.AddItems(day->rewards);
  // A day without a show_conf gives hero id 0, and then no hero is given and hero_data stays null.
  const int32_t hero_id = day->show_conf ? day->show_conf->Get("hero_id").To<int32_t>() : 0;
  Array<Ref<PackHero::HeroDetail>> joined;
  const Ref<PackGetHero::GetOneHero> hero = hero_id > 0 ? GiveHero(account, change, hero_id, joined) : nullptr;
  change.Send();
  SendJoined(session, joined);
  // The count picks the next row and the time closes the rest of this server day, so both move
  // together, after the last refusal.
  signs.signed_days_num = signs.signed_days_num + 1;
  signs.last_signed_day_time = ServerTimeSec();
  session.Send(Make<M2C_SIGN_AWARD>([&](auto& r) {
    r.unique_id = kMainSign;
    r.day_num = request->day_num;
    r.hero_data = hero;
  }));
  session.Send(Make<M2C_SIGN_UPDATE>([&](auto& r) {
    r.unique_id = kMainSign;
    r.signed_days_num = signs.signed_days_num;
    r.last_signed_day_time = signs.last_signed_day_time;
  }));
}

HANDLE(C2M_DAILYSIGN_GET_INFO) { session.Send(CalendarOf(SubjectOf<CalendarDays>(session))); }

HANDLE(C2M_DAILYSIGN_SIGN) {
  CalendarDays& days = SubjectOf<CalendarDays>(session);
  const int32_t day = request->sign_day;
  // With no login day this is 0, so a make-up of any day from 1 on is refused.
  const int32_t latest = days.login_day.empty() ? 0 : days.login_day[days.login_day.size() - 1];
  const bool logged = days.login_day->Contains(day);
  // With login days 3 and 5, day 5 signs free, days 2 and 4 can be made up, and day 6 is refused.
  if (request->sign_month != days.month || days.signed_day->Contains(day) || (!logged && day > latest)) {
    return Refuse(session, Format("the calendar's day {0}/{1}, not to be signed", request->sign_month, day));
  }
  // Looked up before the payment, so a day without a row is refused before anything is charged.
  const Ref<entity::DailySign> row = FindSampleRow<entity::DailySign>(
      "DailySign", [&](const auto& r) { return r->month_num == days.month && r->day_num == day; });
  if (!row) return Refuse(session, Format("the calendar's day {0}/{1}, which has no row", days.month, day));
  AccountChange change(session, AccountOf(session));
  if (!logged) {
    // The price goes into the same change as the rewards, and an unpaid make-up returns before the
    // day is marked signed.
    const bool paid =
        request->is_use_gold == 1 ? Pay(change, {.diamonds = kMakeUpGold}) : Pay(change, {.items = {{kMakeUpCard, 1}}});
    if (!paid) return Refuse(session, Format("the make-up of day {0}, unpaid", day));
  }
  change.AddItems(row->rewards);
  change.Send();
  days.signed_day->push_back(day);
  session.Send<M2C_DAILYSIGN_SIGN>();
  session.Send(CalendarOf(days));
}

LOGIN_STEP(DailySign) {
  CalendarDays& days = SubjectOf<CalendarDays>(session);
  // Comes before the send, so that the calendar pushed at login already holds today.
  LogIn(days);
  session.Send(CalendarOf(days));
}

// Sends nothing: a player online over midnight gets the new day with the next calendar asked for
// or signed.
ON_NEW_DAY(CalendarLogin) { LogIn(SubjectOf<CalendarDays>(session)); }

// The lists hold bare day numbers, so those of the old month would read as days of the new one if
// they stayed.
ON_NEW_MONTH(CalendarMonth) { CalendarDays::Seed(session, SubjectOf<CalendarDays>(session)); }

}  // namespace dravik::sandbox
