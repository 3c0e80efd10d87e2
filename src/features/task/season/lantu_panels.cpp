/*
 * Runs the season window and its dialogs for buying levels, buying the wish card and reading the
 * rules. The window, the level dialog and the wish card redraw or close on events of the control
 * modules, not on the press itself: a press only sends a request or starts a payment. The level
 * dialog fixes its range of levels when shown and steps within it, deriving the stars and the
 * price from the chosen level at each refresh.
 */
#include "features/task/season/lantu_panels.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/shop.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "data/entity/item.h"
#include "data/entity/mode.h"
#include "data/entity/store/shop.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/campaign/tollgate_utils.h"
#include "features/equip/equip_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/task/season/lantu_control.h"
#include "features/task/season/lantu_messages.h"
#include "features/task/season/lantu_reward_logic.h"
#include "features/task/season/lantu_tiaozhan_logic.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/partical_def.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/controls/toggle_group.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackLantu;

namespace {

/// Without the server's price, a level is out of reach.
constexpr int32_t kNoStarPrice = 99999;
/// The function price is that of this many stars.
constexpr float kStarsPriced = 100;

}  // namespace

LantuMainPanel::LantuMainPanel() : MyPanel2(Dialog("lantu_panel")) {
  _tiaozhan = AddChild<LantuTiaozhanLogic>("viewstack/tiaozhan");
  _reward = AddChild<LantuRewardLogic>("viewstack/reward");
  _model = PluginMM::lantu->model;
  // In the model `RecvInfo` alone raises this event. A claimed card replaces the season too, but
  // is announced by `OnRecvReward`, so it does not redraw the window from here.
  RefreshOn(_model->OnRecvLantuInfo);
  ClickOn("btn_tip", [] { LantuTipPanel::ShowPanel(); });
}

Ref<LantuMainPanel> LantuMainPanel::ShowPanel() { return ShowOne<LantuMainPanel>(); }

void LantuMainPanel::OnInit() { _tags->SelectItemById("tiaozhan"); }

// The daily tasks' dot counts until the window has been drawn once.
void LantuMainPanel::OnRefresh() {
  UpdateUI();
  // Must follow `UpdateUI`: the red dot update made during the first draw still runs with the
  // daily check on, and later ones run without it.
  PluginMM::lantu->DailyTasksSeen();
}

void LantuMainPanel::UpdateUI() {
  const auto& info = _model->lantu_info;
  if (!info) return;
  if (TimeUtils::GetServerTimeSec() > info->end_time) {
    SetActive("time_info", false);
    return;
  }
  StartTask("_UpdateEndTime", _UpdateEndTime());
  PluginMM::lantu->UpdateRedFlag(true);
}

Routine LantuMainPanel::_UpdateEndTime() {
  const Weak<SceneObject> text = FindChild("time_info/text", false, false);
  if (!text || !_model->lantu_info) co_return;
  text->SetActive(true);
  // Copied, since the season may be replaced or cleared while the countdown below is waiting.
  const int32_t end = _model->lantu_info->end_time;
  co_yield Task::Call(Countdown::Run(text, end, Countdown::InText("lantu_main_endtime")));
  // The node may have gone during the countdown, so the weak reference is tested again.
  if (text) text->SetActive(false);
  co_yield 0;
}

LantuBuyPanel::LantuBuyPanel() : MyPanel2(Dialog("lantu_all_buy", {.closes_on = {"btn_no"}})) {
  _model = PluginMM::lantu->model;
  // The reply closes the dialog and does not change the held stars; the new total has to come with
  // another message.
  RefreshOn(_model->OnRecvMaidun, &LantuBuyPanel::PlayHide);
  ClickOn("btn_add", {this, [this] { StepLevel(+1); }});
  ClickOn("btn_del", {this, [this] { StepLevel(-1); }});
  ClickOn("btn_buy", {this, [this] {
    if (TargetRow()) _model->SendC2M_LANTU_MAIDUAN(StarsToAdd());
  }});
}

// A step out of the range is ignored, not clamped. With levels 3 to 4 on offer and 4 chosen, +1
// would give 5 and changes nothing.
void LantuBuyPanel::StepLevel(int step) {
  if (cur_level + step > max_level || cur_level + step < min_level) return;
  cur_level += step;
  OnRefresh();
}

Ref<LantuBuyPanel> LantuBuyPanel::ShowPanel() { return ShowNew<LantuBuyPanel>(); }

// Relies on the suit's rows standing in ascending order, as the last row is taken for the highest
// level and the first match for the lowest to buy. With levels 1 to 4 at 100, 200, 300 and 400
// stars and 250 held, the range is 3 to 4 and the choice starts at 4. Without rows no target is
// found, so the buy button sends nothing.
void LantuBuyPanel::OnShow() {
  _rows.clear();
  const auto& info = _model->lantu_info;
  if (info && info->vision->reward_suit_id) {
    const int32_t suit = *info->vision->reward_suit_id;
    _rows = DB::LantuVisionBaseList.Where([&](const auto& row) { return row->suit_id == suit; });
  }
  if (!_rows.empty()) {
    max_level = cur_level = _rows.back()->level;
    const int32_t star = info->vision->star;
    const Ref<entity::LantuVisionBase> unreached = _rows.Find([&](const auto& row) { return row->star_num > star; });
    // Every level reached: nothing is left to buy, and the bounds meet at the last.
    min_level = unreached ? unreached->level : max_level;
  }
}

Ref<entity::LantuVisionBase> LantuBuyPanel::TargetRow() const {
  return _rows.Find([&](const auto& row) { return row->level == cur_level; });
}

int32_t LantuBuyPanel::StarsToAdd() const {
  const Ref<entity::LantuVisionBase> target = TargetRow();
  return target && _model->lantu_info ? target->star_num - _model->lantu_info->vision->star : 0;
}

void LantuBuyPanel::OnRefresh() {
  const Ref<entity::LantuVisionBase> target = TargetRow();
  const Weak<SceneObject> bar = _bar;
  const bool at_max = cur_level == max_level;
  // Both buttons turn gray when the range is a single level. They are set before the target is
  // tested, so they are right without one as well.
  const bool at_min = cur_level == min_level;
  mygui_ext::SetCommButtonGray(mygui_ext::FindChild(bar, "btn_add"), at_max);
  mygui_ext::SetCommButtonGray(mygui_ext::FindChild(bar, "btn_del"), at_min);
  if (!target) return;
  mygui_ext::SetText(bar, "num_input/wish_star/number", target->star_num);
  const int32_t level_price = PluginMM::equip->model->GetEquipPrice("lantu_star", kNoStarPrice);
  const int32_t product = StarsToAdd() * level_price;
  // Divided as a float so that a fraction survives to be rounded up. For 150 stars at a price of
  // 25 the product is 3750, and 37.5 becomes 38; integer division would show 37.
  const int32_t price = static_cast<int32_t>(std::ceil(static_cast<float>(product) / kStarsPriced));
  SetText("condition_info/tips", Lang::GetString("lantu_buy_tip", price));
}

LantuWishCardPanel::LantuWishCardPanel() : MyPanel2(Dialog("wish_card")) {
  _model = PluginMM::lantu->model;
  // The button's price text is read anew in `OnRefresh`, so a billing update has to bring a
  // refresh.
  RefreshOn(PluginMM::charge->model->OnGoogleBillUpdate);
  // By its id: without its row the tap is logged and pays nothing.
  ClickOn("btn_buy", [] { ChargeUtils::DoPay(VOUCHER_LANTU_ID); });
  ClickOnData<entity::EquipItem>(&ItemUtils::ShowTipOf);
}

Ref<LantuWishCardPanel> LantuWishCardPanel::ShowPanel() { return ShowOne<LantuWishCardPanel>(); }

void LantuWishCardPanel::OnRefresh() {
  SetText("Text2", Lang::GetString("lantu_wishcard_title"));
  const Ref<entity::OneInfoBase> rewards =
      DB::OneInfoBaseList.Find([](const auto& row) { return row->title == KEY_LANTU_CHARGE_REWARD; });
  // Without the configured row the reward list is left as it is, while the price and the effect
  // are still set.
  if (rewards) {
    Array<Ref<entity::EquipItem>> items;
    for (const Value& entry : rewards->values) {
      // One malformed entry is skipped so that the rest of the offer still shows.
      if (!ItemUtils::IsItemPair(entry)) {
        Log::LogError("wish card reward \"{0}\" is no pair of item and count", entry.ToString());
        continue;
      }
      items.push_back(Make<entity::EquipItem>([&](auto& item) {
        item.equip_id = entry[0].To<int32_t>();
        item.stack_num = entry[1].To<int32_t>();
      }));
    }
    _rewards->UpdateItems(items, {this, [](Weak<SceneObject> cell, Ref<entity::EquipItem> item) {
      TollgateUtils::UpdateEquipItemV2(cell, item);
    }});
  }
  // Empty, and logged, without the product's row.
  SetText("btn_buy/Text", ChargeUtils::GetPriceStr(VOUCHER_LANTU_ID));
  const Weak<SceneObject> root = sceneObject();
  // Each refresh starts the loop effect again, so the previous one is cleared first; otherwise
  // they would pile up on the root.
  BaseMM::partical->ClearEffect(root->transform());
  BaseMM::partical->PlayLoopEffect(ParticalDef::ID_LANTU_WISHCARD, root->transform());
}

LantuTipPanel::LantuTipPanel() : MyPanel2(Dialog("lantu_tips", {.closes_on = {"btn_no", CompId::OUTSIDE}})) {}

}  // namespace dravik
