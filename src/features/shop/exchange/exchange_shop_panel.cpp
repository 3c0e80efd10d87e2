/*
 * Draws the offers of one exchange group with a countdown to its end, and passes a tapped offer on
 * to purchase. The static opener asks the shop model for the open group and builds a window around
 * it, and the window hands that same config object to the logic it embeds. The logic redraws on
 * the shop model's data update and takes the entries from the model anew, while the group stays
 * the one the window was opened with.
 */
#include "features/shop/exchange/exchange_shop_panel.h"

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/store/shop.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/common/time/countdown.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// Silver, fruit and course.
constexpr int32_t kExchangeMoney = 98;

}  // namespace

ExchangeShopLogic::ExchangeShopLogic() {
  RefreshOn(PluginMM::shop->model->OnDataUpdate);
  ClickOnData(&ExchangeShopLogic::Choose);
}

void ExchangeShopLogic::OnInit() { m_limitList = FindChild<List>("limit_list"); }

void ExchangeShopLogic::OnRefresh() {
  // The panel sets the config after AddChild has returned, so a refresh that comes earlier leaves
  // here without touching the model.
  if (!shopconfig) return;
  m_shopinfo = PluginMM::shop->model->GetShopInfo(ShopDefs::SHOP_TYPE_EXCHANGE);
  // Where builds a separate array, so the sort below reorders this copy and not the model's own
  // list.
  Array<Ref<entity::ShopEquipBasic>> entries =
      m_shopinfo->items->Where([&](const auto& entry) { return entry->group_id == shopconfig->groupid; });
  ShopUtils::SortByOrder(entries);
  m_limitList->UpdateItems(entries, Unowned([](Weak<SceneObject> item, Ref<entity::ShopEquipBasic> entry) {
    ShopUtils::UpdateShopItem(item, entry);
  }));
  SetActive("limit_title", true);
  StartTask("countdown",
            Countdown::Run(FindChild("timeout/Text"), TimeUtils::GetServerTimeSecByDateTime(shopconfig->endtime),
                           Countdown::InText("exchangeshop_tip2")));
}

void ExchangeShopLogic::Choose(const Ref<entity::ShopEquipBasic>& info) {
  // The plus card is looked up just for offers with the flag at 1; an offer with the flag at 0
  // goes straight to the confirm.
  if (info->only_monthcard_plus != 1 || PluginMM::charge->model->isPlusCardValid()) {
    return ShopUtils::BuyConfirm(info, nullptr);
  }
  CommonMessagePanel::ShowCustom1("", Lang::GetString("gift_plus_buy"), Lang::GetString("gift_plus_buy1"),
                                  Unowned([] { PluginMM::funopen->GotoFunction(OpenFuncDefs::ID_MONTHCARD); }));
}

// The parameter is moved into the member before the body runs, so the body has to read
// m_groupconfig.
ExchangeShopPanel::ExchangeShopPanel(Ref<ExchangeShopConfig> groupinfo)
    : MyPanel2(Dialog("exchange_shop", {.closes_on = {CompId::OUTSIDE}})), m_groupconfig(std::move(groupinfo)) {
  _exchange = AddChild<ExchangeShopLogic>("content/exchange");
  _exchange->shopconfig = m_groupconfig;
  _moneybar = AddChild<MoneyBarLogic>("money_bar");
  // A bit mask: 98 is 64 + 32 + 2, three bits for the three currencies.
  _moneybar->set_mask(kExchangeMoney);
}

Ref<ExchangeShopPanel> ExchangeShopPanel::ShowPanel() {
  const Ref<ExchangeShopConfig> group = PluginMM::shop->model->ExchangeShopOpenGroup();
  if (!group) return nullptr;
  return ShowNew<ExchangeShopPanel>(group);
}

void ExchangeShopPanel::OnRefresh() {
  // The open group's one tab.
  m_menuList->UpdateItems(Array<Ref<ExchangeShopConfig>>{m_groupconfig},
                          [](Weak<SceneObject> item, Ref<ExchangeShopConfig> group) {
    // Group 3 gives an item named exchange3, so the name follows the group's id and not its place
    // in the list.
    item->name = Format("exchange{0}", group->groupid);
  });
}

}  // namespace dravik
