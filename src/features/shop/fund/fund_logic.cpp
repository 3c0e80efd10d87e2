/*
 * Shows one fund with its price or bought mark and its goals, and turns taps into a claim, a jump
 * to the goal's function or the purchase of the fund. The table row is looked up when the page
 * shows, and drawing and taps then work from that kept row, so funid has to be set before the
 * showing. The fund model writes the server's state onto the same rows and raises the update that
 * redraws the page. A claim just sends a request; the goal looks the same until the next fund info
 * arrives.
 */
#include "features/shop/fund/fund_logic.h"

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/shop.h"
#include "data/entity/store/shop.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/shop/charge/charge_utils.h"
#include "features/shop/fund/fund_control.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/common/notice_control.h"
#include "ui/widgets/list/list.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace dravik {
namespace {

constexpr int32_t kReadyEffect = 404292;

}  // namespace

FundLogic::FundLogic() {
  RefreshOn(PluginMM::fund->model->OnDataUpdate);
  // A reward box inside a goal opens its tip.
  ClickOnData<ItemBoxInfo>(&ItemUtils::ShowTipOfBox);
}

void FundLogic::OnInit() { m_list = FindChild<List>("fund_list"); }

void FundLogic::OnShow() {
  // Looked up again on each showing, so a changed funid takes effect then. If the table has no
  // such row, the member is null, and OnRefresh and OnClick return without doing anything.
  m_baseinfo = DB::FundBaseList.Find([&](const auto& row) { return row->id == funid; });
  if (m_baseinfo) {
    // Set before the red flag is worked out again, so that the new value can count in it.
    m_baseinfo->set_firstOpen(true);
    m_baseinfo->updateRedFlag();
  }
  // Used up by the next OnRefresh, so later redraws from server updates leave the player's scroll
  // position alone.
  _to_ready = true;
}

void FundLogic::OnRefresh() {
  // The first drawing of a showing scrolls to a goal that can be claimed.
  const bool to_ready = std::exchange(_to_ready, false);
  if (!m_baseinfo) return;
  entity::FundBase& fund = *m_baseinfo;
  const std::string price = ChargeUtils::GetPriceStr(fund.chargebase());
  SetText("title", fund.title);
  // The table's description is itself a pattern, and the price fills its placeholder.
  SetText("Text", Format(fund.desc, price));
  mygui_ext::SetCommButtonGray(FindChild("btn_get"), fund.is_buy);
  SetText("btn_get/Text", fund.is_buy ? Lang::GetString("fund_tip1") : price);
  const SharedArray<Ref<entity::FundTask>> goals = fund.tasklist();
  // The order also decides the scroll target below, since the search takes the first match. With
  // goals 1, 2 and 3, of which 1 and 2 are ready, the page scrolls to 2.
  goals->Sort([](const auto& a, const auto& b) { return a->id > b->id; });
  m_list->UpdateItems(goals, {this, &FundLogic::updateFunditem});
  if (!to_ready) return;
  const Ref<entity::FundTask> ready = goals->Find([](const auto& goal) { return goal->status == 1; });
  if (!ready) return;
  // The item can be found by its goal only after UpdateItems has drawn the list and tied the data
  // to it.
  const Weak<SceneObject> item = m_list->FindItemByData(ready);
  const Weak<ScrollRect> scroll = FindChild<ScrollRect>("scroll_rect_info");
  if (item && scroll) scroll->MoveToTarget(item, true, false, MoveToType::Default);
}

void FundLogic::updateFunditem(Weak<SceneObject> item, Ref<entity::FundTask> goal) {
  item->name = Format("taskitem{0}", goal->id);
  mygui_ext::SetData(item, goal);
  mygui_ext::SetActive(item, "get", goal->status == 2);
  const Weak<SceneObject> button = mygui_ext::FindChild(item, "btn_get");
  // Status 0 shows the button as "go" and status 1 as "claim". Status 2 hides it, and the "get"
  // mark shows instead.
  mygui_ext::SetActive(button, goal->status == 0 || goal->status == 1);
  mygui_ext::SetData(button, goal);
  mygui_ext::SetText(button, "Text", Lang::GetString(goal->status == 1 ? "fund_claim" : "fund_go"));
  // Just the first reward is drawn; the null and empty cases are ruled out before the list is
  // indexed.
  const SharedArray<Ref<ItemBoxInfo>> rewards = goal->equips ? ItemUtils::GetItemList(goal->equips) : nullptr;
  if (rewards && !rewards->empty())
    ItemUtils::UpdateItemBoxBaseNoBorder(mygui_ext::FindChild(item, "item"), (*rewards)[0]);
  mygui_ext::SetText(item, "Text", goal->title);
  // Cleared on each drawing, so that redraws do not pile up effects and a claimed goal loses its
  // own.
  BaseMM::partical->ClearEffect(button->transform());
  if (goal->status == 1) {
    if (const auto effect = BaseMM::partical->PlayLoopEffect(kReadyEffect, button->transform())) effect->BindUI();
  }
}

void FundLogic::OnClick(const std::string& id) {
  if (!m_baseinfo) return;
  entity::FundBase& fund = *m_baseinfo;
  // By the widget's own data, not its row's: a goal's row and its button carry the goal, and the button shares its
  // name with the fund's own, which buys the fund.
  const Value data = _cur_sender ? mygui_ext::GetData(_cur_sender->OwningObject()) : Value();
  if (data.Is<entity::FundTask>()) {
    const Ref<entity::FundTask> goal = data.As<entity::FundTask>();
    if (goal->status == 1 && fund.is_buy) return PluginMM::fund->model->SendGetReward(funid, goal->id);
    if (goal->status == 0 && fund.is_buy) {
      BaseMM::notice->ShowTip(Lang::GetString("fund_tip3"));
      return PluginMM::funopen->GotoFunction(goal->function_id, goal->task_params);
    }
    // A goal at 0 in a fund not yet bought ends here with nothing done. A goal at 1 in such a fund
    // goes on, and its btn_get then starts the purchase of the fund, while a tap on the row itself
    // matches no name below.
    if (goal->status == 0) return;
  }
  if (id == "btn_get" && !fund.is_buy) ChargeUtils::DoPay2(fund.chargebase(), ToText(fund.sort_id));
}

}  // namespace dravik
