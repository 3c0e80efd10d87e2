// The usage counters, kept in the account. Each names its next refresh at the next midnight of the server.

#include "net/records/counters.h"
#include "sandbox/server/game/account.h"
#include "sandbox/server/game/handler.h"

namespace dravik::sandbox {

using namespace PackCounters;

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

void PushCounters(Session& session) {
  Account& account = AccountOf(session);
  session.Send(Make<M2C_COUNTER_GET_COUNTER>([&](auto& r) {
    r.counters = CountersOf(account);
    r.sub_counters = account.sub_counters;
  }));
}

}  // namespace

LOGIN_STEP(Counters) { PushCounters(session); }

HANDLE(C2M_COUNTER_GET_COUNTER) { PushCounters(session); }

HANDLE(C2B_COUNTER_GET_COUNTER) {
  session.Send(Make<B2C_COUNTER_GET_COUNTER>([&](auto& r) { r.counters = CountersOf(AccountOf(session)); }));
}

/// A watched advert gives the counter's uses back.
HANDLE(C2M_COUNTER_AD_RESET_TIMES) {
  Account& account = AccountOf(session);
  const Ref<PackCounters::counter> found = account.counters->Get(request->base_id);
  if (!found) return Refuse(session, Format("a reset of counter {0}", request->base_id));
  session.Send(Echo<M2C_COUNTER_AD_RESET_TIMES>(request));
  found->count = 0;
  session.Send(Make<M2C_COUNTER_UPDATE>([&](auto& r) { r.counters = Array{found}; }));
}

}  // namespace dravik::sandbox
