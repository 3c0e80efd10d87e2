// The growth funds: every fund with its goals at login and after each change, a bought fund's ready goal claimed for
// its rewards. A fresh account has the first two goals of fund 1 reached, and no fund bought.

#include "data/entity/store/shop.h"
#include "features/shop/fund/fund_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackFund;

namespace {

Array<Ref<FundList>>& FundsOf(Session& session) { return *StoreOf(session).funds; }

void SendFunds(Session& session) {
  session.Send(Make<M2C_GET_FUND_INFO>([&](auto& r) { r.fund_list = FundsOf(session); }));
}

}  // namespace

LOGIN_STEP(Funds) { SendFunds(session); }

/// The client never asks; a payment that buys a fund does, for it.
HANDLE(C2M_GET_FUND_INFO) { SendFunds(session); }

HANDLE(C2M_GET_FUND_AWARD) {
  const Ref<FundList> fund = FundsOf(session).Find([&](const auto& f) { return f->fund_id == request->fund_id; });
  if (!fund || fund->is_buy != 1)
    return Refuse(session, ErrorRow::FundNotBought, Format("a reward of fund {0}, not bought", request->fund_id));
  const Ref<TaskList> task =
      fund->task_list ? fund->task_list->Find([&](const auto& t) { return t->task_id == request->task_id; }) : nullptr;
  const auto goal =
      FindSampleRow<entity::FundTask>("FundTask", [&](const auto& g) { return g->id == request->task_id; });
  if (!task || task->is_get != 1 || !goal)
    return Refuse(session, ErrorRow::FundRewardNotReady, Format("the fund's reward {0}", request->task_id));
  AccountChange change(session, AccountOf(session));
  if (goal->equips) {
    change.AddItems(goal->equips);
  }
  change.Send();
  task->is_get = 2;
  session.Send(Make<M2C_GET_FUND_AWARD>([](auto& r) { r.error_id = 0; }));
  SendFunds(session);
}

}  // namespace dravik::sandbox
