#pragma once

#include <functional>
#include <string>

#include "base/base.h"
#include "ui/common/time/countdown.h"
#include "ui/framework/helpers/mygui_ext.h"

namespace dravik {
struct ExchangeShopConfig;
namespace entity {
struct ShopEquipBasic;
}

/// Prices shop entries, fills their cells and chooses how a purchase is confirmed.
namespace ShopUtils {

using BuyClick = std::function<void(const Ref<entity::ShopEquipBasic>&, int)>;

/// Units are left to buy.
bool CanBuy(const entity::ShopEquipBasic& info);
/// The price of the unit after `havebuynum` bought: growing by `equip_price_add`, up to `price_max` when it has one.
int32_t GetPrice(const entity::ShopEquipBasic& info, int32_t havebuynum);
/// The next `buynum` units together.
int32_t getNeedMoney(const entity::ShopEquipBasic& info, int32_t buynum);
/// The currency's icon and the next unit's price.
std::string GetPriceStr(const entity::ShopEquipBasic& info);
/// The currency's icon code; empty for an unknown currency.
std::string GetPriceUnitStr(const entity::ShopEquipBasic& info, int32_t fontsize = 0);
/// The currency's name.
std::string GetPriceUnitStrText(const entity::ShopEquipBasic& info, int32_t fontsize = 0);
/// What is left and what `num` units cost.
std::string GetDesc(const entity::ShopEquipBasic& info, int32_t num);
/// The entries in the shops' order, `order_by` first.
void SortByOrder(Array<Ref<entity::ShopEquipBasic>>& entries);
/// The row of a shop entry; null for an unknown shop type.
Ref<entity::ShopEquipBasic> GetShopBaseInfo(int32_t shopid, int32_t shoptype);

/// The entry's cell: its item, price or "bought" mark, limit, discount and month-card mark.
void UpdateShopItem(const Weak<SceneObject>& go, const Ref<entity::ShopEquipBasic>& info);
/// An entry sold once opens the item's own tip with a buy button; any other the shop's amount window.
void BuyConfirm(const Ref<entity::ShopEquipBasic>& info, const BuyClick& buyclick);
/// The item's tip, whose button buys one unit while one is left.
void ShowShopItemTip(const Ref<entity::ShopEquipBasic>& info);
/// An item held opens its use tip; else the fixed shop's entry is offered, bought and used at once; else its sources.
void UseItemOrBuy(int32_t itemid);
/// Offers the fixed shop's entry of the item, bought and used at once, then calls `callback`.
void BuyItem(int32_t itemid, const BuyClick& callback = {});
void BuyItemByshopitemid(int32_t shopitemid, const BuyClick& callback = {});
/// The energy tip, which uses or buys the large potion.
void ShowBuyVitEnterPanel();

/// Counts the stock's time down on `label`, then asks for the shops' stock again until the answer draws the shop anew,
/// which starts the task of this routine again; the requests of one `ask_key` go at most once every two seconds,
/// however often the routine starts again.
Routine CountToRestock(Weak<SceneObject> label, int64_t restock_sec, Countdown::Writer write, Array<int32_t> shops,
                       std::string ask_key);

/// The groups of the one-value row `configid` (11 the exchange shop, 12 the seed shop) open now.
Array<Ref<ExchangeShopConfig>> GetExchangeOpenGroup(int32_t configid);

}  // namespace ShopUtils
}  // namespace dravik
