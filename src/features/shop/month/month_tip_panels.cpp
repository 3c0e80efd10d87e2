/*
 * Fills two small dialogs from the charge model's plus card: one lists the card's current level
 * and the next, the other shows the card with its button and a countdown. Both read the card again
 * at each refresh instead of keeping a copy. The second also refreshes on OnMonthUpdate and leaves
 * its drawing, clock and taps to MonthCardLogic's static functions.
 */
#include "features/shop/month/month_tip_panels.h"

#include "core/module/plugin_mm.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/month/month_card_logic.h"
#include "resource/lang/lang.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

ChargeModel& MonthCharge() { return *PluginMM::charge->model; }

PanelSettings TipSettings(std::string tree) {
  return MyPanel2::Dialog(std::move(tree), {.closes_on = {CompId::OUTSIDE}});
}

}  // namespace

MonthTipPanel::MonthTipPanel() : MyPanel2(TipSettings("yueka_tips")) {}

void MonthTipPanel::OnRefresh() {
  const auto& card = MonthCharge().month_plusinfo;
  const int current = card ? card->get_level() : 0;
  const int levels = MonthCharge().month_plus_gold ? static_cast<int>(MonthCharge().month_plus_gold->size()) : 0;
  Array<int> shown;  // The current level and the next, from 1.
  // Level 3 of 5 gives 3 and 4, and level 5 of 5 gives only 5. Level 0 gives 1, marked as waiting.
  // Without a card or a gold table the list is empty, so the index k - 1 below stays in range.
  for (int k = std::max(current, 1); card && k <= std::min(current + 1, levels); ++k) shown.push_back(k);
  _list->UpdateItems(shown, Unowned([current](Weak<SceneObject> row, int k) {
    mygui_ext::SetText(row, "title", Lang::GetString("month_card_tip7", k));
    mygui_ext::SetText(row, "Text", Lang::GetString("month_card_tip8", (*MonthCharge().month_plus_gold)[k - 1]));
    ChargeUtils::updateMonthIcon(mygui_ext::FindChild(row, "icon_months").get(), k);
    mygui_ext::SetActive(row, "icon_now", k == current);
    mygui_ext::SetActive(row, "icon_wait", k == current + 1);
  }));
}

MonthTip2Panel::MonthTip2Panel() : MyPanel2(TipSettings("yueka_plus_tips")) {
  RefreshOn(MonthCharge().OnMonthUpdate);
  ClickOn("btn_get", &MonthTip2Panel::TapGet);
  ClickOn("icon_months", &MonthCardLogic::ShowLevels);
}

void MonthTip2Panel::OnRefresh() {
  const auto& card = MonthCharge().month_plusinfo;
  MonthCardLogic::updateItem(_box.get(), card);
  MonthCardLogic::RunDailyClock(*this, _clock.get(), card);
}

// Acts on the card that the tapped button carries.
void MonthTip2Panel::TapGet() { MonthCardLogic::TakeOrBuy(SenderData<PackMonthCard::month_card_info>()); }

}  // namespace dravik
