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

/// That row, or null when the table lacks it, which the look-up logs.
const Ref<entity::IslandExploreTeam>& PricedTeam() { return DB::IslandExploreTeamMap[kPricedTeam]; }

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
    // Without its price the button stays as the tree has it, and its tap asks nothing.
    if (const auto& priced = PricedTeam()) {
      SetText("btn_unlock/Text", Lang::GetString("explore_tips_plus_btn", priced->cost));
    }
  } else {
    SetText("btn_buy_plus/Text", ChargeUtils::GetPriceStr(kPlusCard));
  }
}

void IslandYuekaTipsPanel::BuyPlus() {
  ChargeUtils::DoPay(kPlusCard);
  Hide();
}

void IslandYuekaTipsPanel::Unlock() {
  // Without its price there is nothing to ask the player to agree to.
  const auto& priced = PricedTeam();
  if (!priced) return;
  CommonMessagePanel::ShowYesNo("", Lang::GetString("explore_tips_plus", priced->cost),
                                {this, &IslandYuekaTipsPanel::ConfirmUnlock});
}

void IslandYuekaTipsPanel::ConfirmUnlock() {
  PluginMM::island->model->UnLockTeam(TeamID);
  Hide();
}

}  // namespace dravik
