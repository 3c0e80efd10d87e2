#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackFund {
struct M2C_FUND_AWARD_SHOW;
struct M2C_GET_FUND_AWARD;
struct M2C_GET_FUND_INFO;
}  // namespace PackFund

/// The growth funds: bought or not, and their steps' states, kept on the `FundBase` and `FundTask` rows.
class FundModel : public Model {
 public:
  void SendGetInfo();
  void SendGetAward(int fund_id, int task_id);
  /// Raised after the funds arrive.
  MyEvent<> OnDataUpdate;

 private:
  void OnFundInfo(const Ref<PackFund::M2C_GET_FUND_INFO>& msg);
  void OnFundAward(const Ref<PackFund::M2C_GET_FUND_AWARD>& msg);
  void OnFundAwardShow(const Ref<PackFund::M2C_FUND_AWARD_SHOW>& msg);
};

/// The funds' page of the shop window.
class FundControl : public Control {
 public:
  const Ref<FundModel> model = NewModel<FundModel>(this);
};

}  // namespace dravik
