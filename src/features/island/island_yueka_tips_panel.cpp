#include "features/island/island_yueka_tips_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/entity/city.h"
#include "features/island/island_explore_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"

namespace dravik {
namespace {

/// The plus month card's product.
constexpr int32_t kPlusCard = 101;
/// The row whose cost prices every month card's team.
constexpr int32_t kPricedTeam = 1;

int32_t UnlockPrice() { return DB::IslandExploreTeamMap[kPricedTeam]->cost; }

}  // namespace

IslandYuekaTipsPanel::IslandYuekaTipsPanel(int32_t team_id)
    : MyPanel2(Dialog("island_yueka_stips_panel", {.closes_on = {CompId::OUTSIDE}, .closes_on_press_below = true})),
      TeamID(team_id) {
  ClickOn("btn_buy_plus", &IslandYuekaTipsPanel::BuyPlus);
  ClickOn("btn_unlock", &IslandYuekaTipsPanel::Unlock);
}

void IslandYuekaTipsPanel::OnRefresh() {
  SetActive("btn_exit", false);
  const bool plus = PluginMM::charge->model->isPlusCardValid();
  _not_plus->SetActive(!plus);
  _is_plus->SetActive(plus);
  if (plus) {
    SetText("btn_unlock/Text", Lang::GetString("explore_tips_plus_btn", UnlockPrice()));
  } else {
    SetText("btn_buy_plus/Text", ChargeUtils::GetPriceStr(kPlusCard));
  }
}

void IslandYuekaTipsPanel::BuyPlus() {
  ChargeUtils::DoPay(kPlusCard);
  Hide();
}

void IslandYuekaTipsPanel::Unlock() {
  CommonMessagePanel::ShowYesNo("", Lang::GetString("explore_tips_plus", UnlockPrice()),
                                {this, &IslandYuekaTipsPanel::ConfirmUnlock});
}

void IslandYuekaTipsPanel::ConfirmUnlock() {
  PluginMM::island->model->UnLockTeam(TeamID);
  Hide();
}

}  // namespace dravik
