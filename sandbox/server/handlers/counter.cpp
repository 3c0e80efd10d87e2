// The usage counters, kept in the account. Each counts the uses of one day: it names its next refresh at the next
// midnight of the server, where the day's turn starts its count again, and the client, which asks for the new day's
// data at its first look after midnight, is given them then.

#include "data/defs/character_defs.h"
#include "net/records/character_messages.h"
#include "net/records/counters.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackCounters;
using PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA;

namespace {

/// Every counter, refreshed tomorrow, so that the client never finds one overdue.
Array<Ref<counter>> CountersOf(Account& account) {
  const auto tomorrow = static_cast<int32_t>((ServerDay() + 1) * kDay);
  Array<Ref<counter>> list;
  for (const auto& [id, entry] : account.counters) {
    entry->update_sec = tomorrow;
    list.push_back(entry);
  }
  return list;
}

/// Every counter and sub-counter, as the reply or the update of that record.
template <class Record>
void SendAllCounters(Session& session) {
  Account& account = AccountOf(session);
  session.Send(Make<Record>([&](auto& r) {
    r.counters = CountersOf(account);
    r.sub_counters = account.sub_counters;
  }));
}

/// The counter of the day's adverts that a counter's reset spends, or 0 when its adverts are not counted.
int32_t AdvertsOf(int32_t base_id) {
  return base_id == CounterDefs::COUNTER_BASE_ID_CHAMPION_SHIP_FAIL
             ? CounterDefs::COUNTER_BASE_ID_AD_CHAMPION_SHIP_RESET_FAIL_TIMES
             : 0;
}

}  // namespace

LOGIN_STEP(Counters) { SendAllCounters<M2C_COUNTER_GET_COUNTER>(session); }

// Every use of the day is there again, the sub-counters' too; a new player starts with its own.
ON_NEW_DAY(Counters) {
  Account& account = AccountOf(session);
  for (const auto& [id, entry] : account.counters) entry->count = 0;
  for (const Ref<SubCounter>& entry : account.sub_counters) entry->count = 0;
}

/// The new day's counters, after the turn that the request found (`TurnTheDay` runs before every request).
HANDLE(C2M_CHARACTERS_GET_OVERDAY_DATA) { SendAllCounters<M2C_COUNTER_UPDATE>(session); }

HANDLE(C2M_COUNTER_GET_COUNTER) { SendAllCounters<M2C_COUNTER_GET_COUNTER>(session); }

HANDLE(C2B_COUNTER_GET_COUNTER) {
  session.Send(Make<B2C_COUNTER_GET_COUNTER>([&](auto& r) { r.counters = CountersOf(AccountOf(session)); }));
}

/// A watched advert gives the counter's uses back, spending one of the day's adverts for it where they are counted.
HANDLE(C2M_COUNTER_AD_RESET_TIMES) {
  Account& account = AccountOf(session);
  const Ref<PackCounters::counter> found = account.counters->Get(request->base_id);
  if (!found) return Refuse(session, Format("a reset of counter {0}", request->base_id));
  Array<Ref<counter>> changed{found};
  if (const int32_t adverts_id = AdvertsOf(request->base_id)) {
    const Ref<counter> adverts = account.counters->Get(adverts_id);
    if (!HasUseLeft(adverts)) {
      return Refuse(session, Format("a reset of counter {0} with no advert left", request->base_id));
    }
    adverts->count = adverts->count + 1;
    changed.push_back(adverts);
  }
  session.Send(Echo<M2C_COUNTER_AD_RESET_TIMES>(request));
  found->count = 0;
  session.Send(Make<M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = std::move(changed); }));
}

}  // namespace dravik::sandbox
