/*
 * Works out prices and limits of shop entries, draws their cells and leads a click to the right
 * purchase window. UseItemOrBuy, BuyItem and BuyItemByshopitemid look the entry up in the fixed
 * shop and hand it to BuyConfirm, which opens a tip or the amount window; both end in the shop
 * model's send methods. Prices depend on have_buy_num of the entry, so they are right only for the
 * latest stock. CountToRestock asks for new stock once a countdown ends, and GetExchangeOpenGroup
 * reads which dated groups are open.
 */
#include "features/shop/shop_utils.h"

#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/mode.h"
#include "data/db/tables/shop.h"
#include "data/entity/mode.h"
#include "data/entity/store/shop.h"
#include "features/bag/daoju_tips_panel.h"
#include "features/bag/item_utils.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/equip/equip_control.h"
#include "features/equip/equip_tip_panel.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/shop_control.h"
#include "features/shop/vit_tip_panel.h"
#include "platform/scene/scene_object.h"
#include "resource/lang/lang.h"
#include "resource/managers/effects/partical_instance.h"
#include "resource/managers/effects/partical_manager.h"
#include "ui/framework/rect_ext.h"
#include "util/time/time_utils.h"

namespace dravik::ShopUtils {
namespace {

// The shop type in which the purchase helpers below look for an item.
constexpr int32_t kFixedShop = 1;
constexpr int32_t kMonthCardEffect = 404252;
/// How often a shop whose stock is out of date asks for the new one, however often its window starts the countdown.
constexpr int32_t kAskAgainMs = 2000;
/// How often the out-of-date countdown looks whether it may ask again.
constexpr int32_t kLookAgainMs = 500;

/// 00:00 of a day written "yyyyMMdd"; none for any other text, eight digits that name no day of the calendar too.
Optional<DateTime> ParseDay(const std::string& text) {
  // Eight digits are at most 99999999, which fits int32_t, so stoi can neither throw nor overflow.
  if (text.size() != 8 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {};
  const int32_t number = std::stoi(text);
  const int year = number / 10'000;
  // Dividing by 100 drops the day and the remainder keeps the month's two digits. The text
  // 00001301 gives year 0 and month 13 and is refused below, before DaysInMonth sees the bad
  // month.
  const int month = number / 100 % 100;
  const int day = number % 100;
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return {};
  return DateTime(year, month, day);
}

/// Buys `n` units and uses them at once, for the screens that need the item now.
BuyClick BuyAndUse(const BuyClick& then) {
  // The callback is captured by value, as the click comes after this function has returned. It
  // runs right after the send call and does not wait for the server's answer.
  return [then](const Ref<entity::ShopEquipBasic>& entry, int n) {
    PluginMM::shop->model->SendBuyAndUse(entry, n, n, nullptr, getNeedMoney(*entry, n));
    if (then) then(entry, n);
  };
}

}  // namespace

bool CanBuy(const entity::ShopEquipBasic& info) { return info.have_buy_num < info.repeat_num; }

int32_t GetPrice(const entity::ShopEquipBasic& info, int32_t havebuynum) {
  // Without a step the price is flat, and price_max is not looked at.
  if (info.equip_price_add < 1) return info.equip_price;
  // With price 100, step 20 and maximum 150, the units after 0, 1, 2 and 3 purchases cost 100,
  // 120, 140 and 150, the last capped from 160. A maximum below 1 means no cap.
  const int32_t price = info.equip_price + havebuynum * info.equip_price_add;
  return info.price_max >= 1 && price >= info.price_max ? info.price_max : price;
}

int32_t getNeedMoney(const entity::ShopEquipBasic& info, int32_t buynum) {
  int32_t total = 0;
  // Summed unit by unit because each one can cost more than the last. With price 100, step 20,
  // maximum 150 and two already bought, two more cost 140 + 150 = 290. A count of 0 or less costs
  // 0.
  for (int32_t i = 0; i < buynum; ++i) total += GetPrice(info, info.have_buy_num + i);
  return total;
}

std::string GetPriceStr(const entity::ShopEquipBasic& info) {
  return GetPriceUnitStr(info) + ToText(GetPrice(info, info.have_buy_num));
}

std::string GetPriceUnitStr(const entity::ShopEquipBasic& info, int32_t fontsize) {
  switch (info.money_type) {
    case 1: return "#572";
    case 2: return "#571";
    case 3: return "#582";
    case 4: return "#606";
    case 5: return "#627";
    case 6: return "#630";
    default: return "";
  }
}

std::string GetPriceUnitStrText(const entity::ShopEquipBasic& info, int32_t fontsize) {
  return Lang::GetString(Format("money_type{0}", info.money_type));
}

std::string GetDesc(const entity::ShopEquipBasic& info, int32_t num) {
  // Shows what would remain after the purchase: of a limit of 10 with 3 bought, choosing 2 leaves
  // 5.
  return Lang::GetString("shop_tip6", info.repeat_num - num - info.have_buy_num, getNeedMoney(info, num));
}

void SortByOrder(Array<Ref<entity::ShopEquipBasic>>& entries) {
  // Sorts the given array in place, lowest order_by first.
  entries.Sort([](const auto& a, const auto& b) { return a->order_by < b->order_by; });
}

Ref<entity::ShopEquipBasic> GetShopBaseInfo(int32_t shopid, int32_t shoptype) {
  // An id has a meaning only together with its type: types 1 and 3 share one table, 4 and 5
  // another, and type 2 has its own.
  switch (shoptype) {
    case 1:
    case 3: return DB::ShopEquipBasicMap[shopid];
    case 2: return DB::ShopEquipRandMap[shopid];
    case 4:
    case 5: return DB::ShopSeedMap[shopid];
    default: return nullptr;
  }
}

// Fills the cell completely from the entry, so it can be called again on the same cell whenever
// the stock changes.
void UpdateShopItem(const Weak<SceneObject>& go, const Ref<entity::ShopEquipBasic>& info) {
  mygui_ext::SetData(go, info);
  go->name = Format("shopitem_{0}_{1}", info->shop_type, info->id);
  const auto box = New<ItemBoxInfo>();
  box->baseinfo = info->baseinfo();
  box->num = info->equip_num;
  ItemUtils::UpdateItemBoxBase(go, box);
  if (box->baseinfo) mygui_ext::SetSprite(go, "bg", Format("common/bg_item_bag{0}b", box->baseinfo->color_sort_id));
  const Weak<SceneObject> bottom = mygui_ext::FindChild(go, "bottombox");
  const Weak<SceneObject> gotflag = mygui_ext::FindChild(bottom, "gotflag");
  const Weak<SceneObject> money = mygui_ext::FindChild(bottom, "money_item");
  // Both marks are hidden first and shown again only where they apply, so a redrawn cell keeps
  // nothing of its former entry.
  mygui_ext::SetActive(go, "discount", false);
  mygui_ext::SetActive(money, false);
  if (info->equip_price < info->price_original) {
    mygui_ext::SetActive(go, "discount", true);
    mygui_ext::SetText(mygui_ext::FindChild(go, "discount"), "Text", info->discount_perc_tip);
  }
  mygui_ext::SetText(gotflag, Lang::GetString("shop_tip11"));
  const bool can_buy = CanBuy(*info);
  std::string limit;
  // Only an entry sold once shows the bought mark when used up. One with a limit of 5 keeps its
  // price and shows 0 left, greyed further down.
  if (can_buy || info->repeat_num != 1) {
    mygui_ext::SetActive(money, true);
    mygui_ext::SetActive(gotflag, false);
    mygui_ext::SetText(money, "price", GetPriceUnitStr(*info));
    mygui_ext::SetText(money, "num", GetPrice(*info, info->have_buy_num));
    // Stays empty in the other branch, which hides the limit label below.
    limit = Lang::GetString("exchangeshop_tip3", info->repeat_num - info->have_buy_num);
  } else {
    mygui_ext::SetActive(gotflag, true);
  }
  const Weak<SceneObject> xiangou = mygui_ext::FindChild(bottom, "text_xiangou");
  mygui_ext::SetText(xiangou, limit);
  mygui_ext::SetActive(xiangou, !limit.empty());
  rect_ext::SetGrayAll(go, !can_buy, true, false);
  const Weak<SceneObject> plus = mygui_ext::FindChild(go, "icon_yueka_plus");
  mygui_ext::SetActive(plus, info->only_monthcard_plus == 1);
  // One effect under the mark, however often the cell is redrawn; bound, so that it leaves with its page when another
  // tab of the shop shows.
  BaseMM::partical->ClearEffect(plus->transform());
  // Bound only when an effect was really returned.
  if (const auto effect = BaseMM::partical->PlayLoopEffect(kMonthCardEffect, plus->transform())) effect->BindUI();
}

void BuyConfirm(const Ref<entity::ShopEquipBasic>& info, const BuyClick& buyclick) {
  // The tip for a single unit buys through its own button and does not take buyclick; only the
  // amount window gets it.
  if (info->repeat_num == 1) return ShowShopItemTip(info);
  PluginMM::shop->showShopItemTips(info, buyclick);
}

void ShowShopItemTip(const Ref<entity::ShopEquipBasic>& info) {
  const Ref<entity::EquipBase> row = info->baseinfo();
  // The tip shows the next unit's price, and the purchase pays that price.
  const auto buy_one = [info] { PluginMM::shop->model->SendBuy(info, 1, getNeedMoney(*info, 1)); };
  // Read once as the tip opens: it decides the lock text, the button text and whether there is a
  // callback at all.
  const bool can_buy = CanBuy(*info);
  const auto equip_tip = [info, can_buy, buy_one](EquipTipSetup& tip) {
    tip.lock_text = can_buy ? "" : Lang::GetString("shop_item_tip12");
    tip.Button_text1 = can_buy ? Lang::GetString("shop_tip7") : "";
    tip.Button_pricetext = can_buy ? GetPriceStr(*info) : "";
    if (can_buy) tip.Button_callback1 = [buy_one](Ref<entity::ChEquip>) { buy_one(); };
  };
  // The first match wins: chips, then equipment, and everything else gets the general item tip.
  // The same setup function serves the first two, which is why it is kept in a variable.
  if (ItemUtils::isEquipChip(row)) return PluginMM::equip->ShowEquipChipTip(nullptr, row, equip_tip);
  if (ItemUtils::isEquip(row)) {
    PluginMM::equip->ShowEquipTip(nullptr, row, equip_tip);
    return;
  }
  DaojuTipSetup tip{.equipbase = row,
                    .Button_text1 = can_buy ? GetPriceStr(*info) : "",
                    .lock_text = can_buy ? "" : Lang::GetString("shop_item_tip12")};
  if (can_buy) {
    tip.Button_callback1 = [buy_one](Ref<PackChItemPackage::ItemPackage>, Ref<entity::EquipBase>, int32_t) {
      buy_one();
    };
  }
  DaojuTipsPanel::ShowPanel(std::move(tip));
}

void UseItemOrBuy(int32_t itemid) {
  const auto held = PluginMM::package->model->GetItemByEquipid(itemid);
  // A stack of 0 counts as not held and leads on to the shop.
  if (held && held->stack_num > 0) {
    DaojuTipsPanel::ShowPanel({.iteminfo = held, .equipbase = held->equipbase()});
    return;
  }
  const Ref<entity::ShopEquipBasic> entry = PluginMM::shop->model->GetShopItemInfo(itemid, kFixedShop);
  if (!entry) return PluginMM::equip->ShowItemGet(itemid);
  BuyConfirm(entry, BuyAndUse({}));
}

void BuyItem(int32_t itemid, const BuyClick& callback) {
  // If the fixed shop does not sell the item, nothing opens and the callback is not called.
  if (const auto entry = PluginMM::shop->model->GetShopItemInfo(itemid, kFixedShop)) {
    BuyConfirm(entry, BuyAndUse(callback));
  }
}

void BuyItemByshopitemid(int32_t shopitemid, const BuyClick& callback) {
  // Takes the id of the shop entry, not of the item. A miss is logged by the look-up and nothing
  // opens.
  if (const auto entry = PluginMM::shop->model->GetShopItemInfoById(shopitemid, kFixedShop)) {
    BuyConfirm(entry, BuyAndUse(callback));
  }
}

// The parameters are taken by value because the routine outlives the call: references would dangle
// after the first suspension.
Routine CountToRestock(Weak<SceneObject> label, int64_t restock_sec, Countdown::Writer write, Array<int32_t> shops,
                       std::string ask_key) {
  co_yield Task::Call(Countdown::Run(label, restock_sec, std::move(write)));
  // The label may have been destroyed during the countdown, and then no request should go out.
  if (!label) co_return;
  // The window starts this anew at each redraw, and an answer whose stock is still out of date draws it again: the
  // shared check keeps the requests to one per interval all the same.
  for (;;) {
    // The loop has no end of its own and runs until its task is stopped. It looks every 500 ms,
    // but CheckFreq lets one request through per 2000 ms, so about every fourth look sends.
    if (TimeUtils::CheckFreq(ask_key, kAskAgainMs)) PluginMM::shop->model->SendReq(shops);
    co_yield kLookAgainMs;
  }
}

void ShowBuyVitEnterPanel() { VitTipPanel::ShowPanel(); }

Array<Ref<ExchangeShopConfig>> GetExchangeOpenGroup(int32_t configid) {
  Array<Ref<ExchangeShopConfig>> open;
  // A missing row, or one without values, gives an empty list, the same as when no group is open.
  if (!DB::OneInfoBaseMap.HasKey(configid)) return open;
  const Ref<entity::OneInfoBase> row = DB::OneInfoBaseMap[configid];
  if (!row || !row->hashvalues) return open;
  const DateTime now = TimeUtils::GetServerTimeAsDateTime();
  for (const auto& [key, value] : row->hashvalues) {
    const ValueList days = value.AsList();
    // Anything but exactly two values leaves both days unset and ends up in the error below.
    const Optional<DateTime> start = days && days->size() == 2 ? ParseDay((*days)[0].ToString()) : Optional<DateTime>{};
    const Optional<DateTime> end = days && days->size() == 2 ? ParseDay((*days)[1].ToString()) : Optional<DateTime>{};
    if (!start || !end) {
      Log::LogError(Format("parse oneinfo ID_EXCHANGE_SHOP_INFO err:{0}",
                           Format("group {0} has no two days: {1}", key, value.ToString())));
      // One malformed group ends the scan, and the groups collected before it are still returned.
      return open;
    }
    // Both limits are 00:00 of their day and count as open, so the group closes just after the
    // second day begins.
    if (now < *start || now > *end) continue;
    const auto group = New<ExchangeShopConfig>();
    // A key that is not a number becomes group 0.
    group->groupid = TryParse<int32_t>(key).value_or(0);
    group->starttime = *start;
    group->endtime = *end;
    open.push_back(group);
  }
  return open;
}

}  // namespace dravik::ShopUtils
