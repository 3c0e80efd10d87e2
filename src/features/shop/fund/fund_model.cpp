/*
 * Receives the server's fund messages and writes their state onto the shared table rows, where the
 * views read it. The callbacks are bound at app start. A fund info updates the rows first and then
 * raises one update for all listeners. Claiming sends a request and a completed purchase shows a
 * notice; neither touches the rows, so bought marks and goal states change here through the fund
 * info alone.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "data/db/tables/shop.h"
#include "data/entity/store/shop.h"
#include "features/shop/fund/fund_control.h"
#include "features/shop/fund/fund_messages.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackFund;

void FundModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &FundModel::GetInfo);
  OpcodeMap::AddCallback(this, &FundModel::GetReward);
  OpcodeMap::AddCallback(this, &FundModel::GetBuyOk);
}

void FundModel::SendGetReward(int fundid, int taskid) {
  Network::SendProbuf(Make<C2M_GET_FUND_AWARD>([&](auto& r) {
    r.fund_id = fundid;
    r.task_id = taskid;
  }));
}

void FundModel::GetInfo(const Ref<M2C_GET_FUND_INFO>& msg) {
  if (msg->fund_list) {
    for (const Ref<FundList>& entry : *msg->fund_list) {
      const auto fund = DB::FundBaseList.Find([&](const auto& row) { return row->id == entry->fund_id; });
      // A fund id unknown to the local table is skipped, and the other funds are still applied.
      if (!fund) continue;
      fund->is_buy = entry->is_buy == 1;
      bool ready = false;
      bool all_taken = true;
      const SharedArray<Ref<entity::FundTask>> goals = fund->tasklist();
      const Array<Ref<TaskList>> tasks = entry->task_list ? *entry->task_list : Array<Ref<TaskList>>();
      for (int index = 0; index < static_cast<int>(tasks.size()); ++index) {
        const Ref<TaskList>& task = tasks[index];
        const auto goal = goals->Find([&](const auto& row) { return row->id == task->task_id; });
        // An unknown goal is logged and counts neither as ready nor against all_taken.
        if (!goal) {
          Log::LogError("基金表找到到 taskid:{0} taskindex:{1}", task->task_id, index);
          continue;
        }
        goal->status = task->is_get;
        if (task->is_get == 1 && fund->is_buy) ready = true;
        // In a bought fund, goals at 2, 2 and 1 give a waiting reward and not finished; 2, 2 and 2
        // give finished and no reward.
        if (task->is_get != 2) all_taken = false;
      }
      fund->havereward = ready && fund->is_buy;
      fund->finish = all_taken && fund->is_buy;
      // Called after both flags are written, so it can work from the new values.
      fund->updateRedFlag();
    }
  }
  // Raised once after all the funds, and also when the message carries no list.
  OnDataUpdate.Invoke();
}

void FundModel::GetBuyOk(const Ref<M2C_FUND_AWARD_SHOW>& /*msg*/) {
  BaseMM::notice->ShowTip(Lang::GetString("fund_tip2"));
}

}  // namespace dravik
