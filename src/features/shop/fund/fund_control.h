#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackFund {
struct M2C_FUND_AWARD_SHOW;
struct M2C_GET_FUND_AWARD;
struct M2C_GET_FUND_INFO;
}  // namespace PackFund

/// The growth funds: bought or not, and their goals' states, kept on the `FundBase` and `FundTask` rows. The server
/// sends the funds whenever they change; the client never asks.
class FundModel : public Model {
 public:
  static constexpr int FUND_BASE_SORT_ID = 1;
  static constexpr int FUND_DEVELOPMENT_SORT_ID = 2;

  void OnAppInit() override;
  /// Unlike the charge model's counts, kept: the server sends every fund with its goals at each login, and that info
  /// replaces the rows whole before a window reads them.
  void OnRestart() override {}
  void SendGetReward(int fundid, int taskid);
  /// Raised after every fund info.
  MyEvent<> OnDataUpdate;

 private:
  void GetInfo(const Ref<PackFund::M2C_GET_FUND_INFO>& msg);
  void GetReward(const Ref<PackFund::M2C_GET_FUND_AWARD>& msg) {}
  void GetBuyOk(const Ref<PackFund::M2C_FUND_AWARD_SHOW>& msg);
};

/// The growth funds' module; their pages live in the shop window.
class FundControl : public Control {
 public:
  const Ref<FundModel> model = NewModel<FundModel>(this);
};

}  // namespace dravik
