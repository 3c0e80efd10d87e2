/*
 * Offers one fixed lot of silver or iron for gold, with no amount to choose. A refresh reads the
 * capacity and hourly yield from the role and city models, works out the lot and its price, and
 * keeps both as numbers and as texts. Buy puts the texts in its question and sends the numbers, so
 * it depends on a refresh having run before it.
 */
#include "features/shop/shop_buy_coin_panel.h"

#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/shop/shop_control.h"
#include "resource/lang/lang.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/lang_utils.h"

namespace dravik {
namespace {

struct Resource {
  int32_t capacity;
  int32_t per_hour;
  std::string_view title;
  std::string_view icon;
  int32_t per_gold;
};

// Any type other than iron gets the silver figures.
Resource ResourceOf(int32_t shoptype) {
  const auto& role = PluginMM::character->model->Character;
  const auto& city = PluginMM::mainCity->model;
  if (shoptype == ShopBuyCoinPanel::IRON_TYPE) {
    return {role->max_iron, city->IronEachHour, "shop_item_tip4", "#570", 1250};
  }
  return {role->max_silver, city->SilverEachHour, "shop_item_tip3", "#571", 625};
}

}  // namespace

ShopBuyCoinPanel::ShopBuyCoinPanel(int32_t type)
    : MyPanel2(Dialog("currency_buy_tips", {.closes_on = {CompId::OUTSIDE}})), shoptype(type) {
  ClickOn("btn_buy", &ShopBuyCoinPanel::Buy);
}

Ref<ShopBuyCoinPanel> ShopBuyCoinPanel::ShowPanel(int32_t shoptype) {
  hidepanel();
  return ShowNew<ShopBuyCoinPanel>(shoptype);
}

void ShopBuyCoinPanel::hidepanel() { UIManager::HidePanel<ShopBuyCoinPanel>(); }

void ShopBuyCoinPanel::OnRefresh() {
  const Resource resource = ResourceOf(shoptype);
  // The amount is cut to a whole number and the price rounded up. A silver capacity of 10100 gives
  // 5050 units, and 5050 / 625 = 8.08 costs 9 gold.
  m_getnum = static_cast<int32_t>(static_cast<float>(resource.capacity) * 0.5F);
  m_usemoeny = static_cast<int32_t>(std::ceil(static_cast<float>(m_getnum) / static_cast<float>(resource.per_gold)));
  SetText("info1/item1/text2", Format("{0}{1}", resource.icon, resource.per_hour));
  SetText("info1/item2/text2", Format("{0}{1}", resource.icon, LangUtils::GetNumStr(resource.capacity)));
  m_getstr = Format("{0}{1}", resource.icon, LangUtils::GetNumStr(m_getnum));
  const std::string title = Lang::GetString(resource.title);
  mygui_ext::SetText(_title.get(), title);
  SetText("info2/text2", Lang::GetString("shop_item_tip1", title));
  m_usestring = Format("#572{0}", m_usemoeny);
  SetText("info2/item/text1", m_usestring);
  SetText("info2/item/text2", m_getstr);
}

void ShopBuyCoinPanel::Buy() {
  CommonMessagePanel::ShowYesNo("", Lang::GetString("shop_item_tip2", m_usestring, m_getstr),
                                Unowned([type = shoptype, amount = m_getnum, price = m_usemoeny] {
    PluginMM::shop->model->SendBuyBuildingItem(type, amount, price);
  }));
}

}  // namespace dravik
