#include "features/shop/shop_control.h"

namespace dravik {

// TODO(shop): the shop window, the month card's tip and the entries' amount window.
void ShopControl::showShop(std::string_view selectpage) {}
void ShopControl::showMonthTip() {}
bool ShopControl::IsShopPanelVisabel() const { return false; }
void ShopControl::showShopItemTips(const Ref<entity::ShopEquipBasic>& info, ShopModel::BuyAction buyclick) {}

}  // namespace dravik
