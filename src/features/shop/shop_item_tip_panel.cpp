/*
 * Shows one shop entry with its price and, when several may be bought, an amount bar that reprices
 * the buy button. OnRefresh decides whether an amount is asked for and sets its limits; each later
 * change of the number ends in UpdateNumber, which reads the input again. Buying hands the entry
 * and amount to the caller's action, or sends the purchase from here, and then closes the window.
 */
#include "features/shop/shop_item_tip_panel.h"

#include "core/module/plugin_mm.h"
#include "data/defs/shop_defs.h"
#include "data/entity/store/shop.h"
#include "features/bag/item_utils.h"
#include "features/shop/shop_utils.h"
#include "resource/lang/lang.h"
#include "ui/widgets/compound/number_input.h"

namespace dravik {

ShopItemTipPanel::ShopItemTipPanel(Ref<entity::ShopEquipBasic> info, ShopModel::BuyAction buyclick)
    : MyPanel2(Dialog("shop_item_tips", {.closes_on = {CompId::OUTSIDE}})),
      shopinfo(std::move(info)),
      buyClick(std::move(buyclick)) {
  ClickOn("btn_addten", &ShopItemTipPanel::AddTen);
  ClickOn("btn_delten", &ShopItemTipPanel::TakeTen);
  // The handler for these two only redraws from the input's value; it does not change the number
  // itself.
  ClickOn("btn_add", &ShopItemTipPanel::UpdateNumber);
  ClickOn("btn_del", &ShopItemTipPanel::UpdateNumber);
  ClickOn("btn_buy", &ShopItemTipPanel::Buy);
}

void ShopItemTipPanel::OnRefresh() {
  const entity::ShopEquipBasic& info = *shopinfo;
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = shopinfo->baseinfo();
  box->num = info.equip_num;
  ItemUtils::UpdateItemBoxBase(FindChild("itembox"), box);
  mygui_ext::SetText(_name.get(), box->baseinfo ? box->baseinfo->title : "");
  SetText("content", box->baseinfo ? box->baseinfo->intro : "");
  const bool can_buy = ShopUtils::CanBuy(info);
  const bool count = can_buy && info.repeat_num != 1;
  _counted = count;
  SetActive("input_bar", count);
  if (count) {
    input_go->SetMinValue(1);
    // With repeat_num 10 and have_buy_num 3, the bar runs from 1 to 7.
    input_go->SetMaxValue(info.repeat_num - info.have_buy_num);
    input_go->RepeatStep = 1;
    input_go->ClickStep = 1;
    input_go->set_value(1);
  }
  _buy->SetActive(can_buy);
  SetText("btn_buy/price", ShopUtils::GetPriceStr(info));
  SetText("btn_buy/Text",
          Lang::GetString(info.shop_type == ShopDefs::SHOP_TYPE_EXCHANGE ? "exchangeshop_tip1" : "shop_tip7"));
  SetActive("tip", info.equip_price_add >= 1);
  if (info.equip_price_add >= 1) SetText("tip", Lang::GetString(info.limit_type < 1 ? "shop_tip9" : "shop_tip10"));
  SetActive("lock_tips", !can_buy);
  if (!can_buy) SetText("lock_tips/Text", Lang::GetString("shop_item_tip12"));
  // Comes after the limits are set, because it greys the ten-step buttons by them. It also
  // replaces the price text written above with the total for the chosen amount.
  if (count) UpdateNumber();
}

void ShopItemTipPanel::UpdateNumber() {
  const int32_t value = input_go->value();
  mygui_ext::SetCommButtonGray(m_addtenbtn.get(), value >= input_go->MaxValue());
  mygui_ext::SetCommButtonGray(m_deltenbtn.get(), value <= input_go->MinValue());
  SetText("btn_buy/price", ShopUtils::GetPriceUnitStr(*shopinfo) + ToText(ShopUtils::getNeedMoney(*shopinfo, value)));
}

void ShopItemTipPanel::OnChange(const std::string& id) {
  if (id == "num_input") UpdateNumber();
}

void ShopItemTipPanel::AddTen() {
  const int32_t value = input_go->value() + 10;
  // Stops at the limit: from 4 with a maximum of 7, the step gives 7 and not 14.
  input_go->set_value(value >= input_go->MaxValue() ? input_go->MaxValue() : value);
  UpdateNumber();
}

void ShopItemTipPanel::TakeTen() {
  const int32_t value = input_go->value() - 10;
  // Stops at the lower limit: 7 less ten would be -3, so the amount becomes 1.
  input_go->set_value(value <= input_go->MinValue() ? input_go->MinValue() : value);
  UpdateNumber();
}

void ShopItemTipPanel::Buy() {
  // Without the amount bar the input was given no limits or value by this refresh, so it is not
  // read and one unit is bought.
  const int32_t value = _counted ? input_go->value() : 1;
  if (buyClick) buyClick(shopinfo, value);
  else PluginMM::shop->model->SendBuy(shopinfo, value, ShopUtils::getNeedMoney(*shopinfo, value));
  PlayHide();
}

}  // namespace dravik
