/*
 * Holds the stock of each shop in ShopDic, keyed by shop type, and turns purchases and stock
 * requests into messages. Answers come back through the handlers registered in OnAppInit; RecvInfo
 * and RecvUpdate pass the entries to updateShopItem and then raise OnDataUpdate, on which views
 * look their entries up again. The fixed shop is rebuilt from its table and then given the bought
 * counts, while the other shops hold just the entries the server lists. The exchange and seed
 * groups are worked out on first use and cached.
 */
#include "core/log/log.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/report/report_manager.h"
#include "core/time/timer_control.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/shop.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/defs/shop_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/shop.h"
#include "features/bag/package_messages.h"
#include "features/bag/tips_utils.h"
#include "features/equip/equip_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_messages.h"
#include "features/shop/shop_utils.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"
#include "util/convert/convert_utils.h"

namespace dravik {

using namespace PackShop;
using namespace ShopDefs;

void ShopModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ShopModel::RecvInfo);
  OpcodeMap::AddCallback(this, &ShopModel::RecvBuy);
  OpcodeMap::AddCallback(this, &ShopModel::RecvUpdate);
  OpcodeMap::AddCallback(this, &ShopModel::RecvRefresh);
  OpcodeMap::AddCallback(this, &ShopModel::RecvBuyBuildingItem);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &ShopModel::DayChange);
}

void ShopModel::OnRestart() {
  // The ShopInfo objects stay in the dictionary and are only emptied, so a Ref taken before the
  // restart still points at the shop that later answers fill.
  for (const auto& [type, shop] : ShopDic) {
    shop->items->clear();
    shop->updatetime = 0;
  }
}

Ref<ShopInfo> ShopModel::GetShopInfo(int shoptype) {
  // The look-up adds an empty slot for a new type, and the reference lets the new shop be stored
  // in it. Callers therefore never get null, and later calls return the same object.
  Ref<ShopInfo>& shop = ShopDic[shoptype];
  if (!shop) {
    shop = New<ShopInfo>();
    shop->shoptype = shoptype;
  }
  return shop;
}

Ref<entity::ShopEquipBasic> ShopModel::GetShopItemInfo(int equipid, int shoptype) {
  // The first entry selling the item wins. An unknown shop type is created here with no entries,
  // so the loop ends at once.
  for (const auto& item : *GetShopInfo(shoptype)->items) {
    if (item->equip_id == equipid) return item;
  }
  return nullptr;
}

Ref<entity::ShopEquipBasic> ShopModel::GetShopItemInfoById(int shopitemid, int shoptype) {
  // A shop never filled has no entry either, and is not made by the look-up.
  if (const auto found = ShopDic.find(shoptype); found != ShopDic.end()) {
    for (const auto& item : *found->second->items) {
      if (item->id == shopitemid) return item;
    }
  }
  // Reached for a shop not filled yet as well as for an unknown id, so a look-up made before the
  // first answer logs too.
  Log::LogError(Format("商店类型:{0} 商品id:{1}不存在", shoptype, shopitemid));
  return nullptr;
}

void ShopModel::SendReq(const SharedArray<int32_t>& shoptypes) {
  // A null list is sent as an empty one.
  Network::SendProbuf(Make<C2M_SHOP_MAIN>([&](auto& r) { r.shop_type = shoptypes ? shoptypes : Array<int32_t>(); }));
}

void ShopModel::SendBuy(const Ref<entity::ShopEquipBasic>& info, int buynum, int total_price) {
  ReportManager::Instance()->ReportAction("shopbuy", Format("{0}|{1}", info->id, buynum));
  // Zero units to use and no bag item make this a plain purchase.
  SendBuyAndUse(info, buynum, 0, nullptr, total_price);
}

void ShopModel::SendBuyAndUse(const Ref<entity::ShopEquipBasic>& info, int buynum, int usenum,
                              const Ref<PackChItemPackage::ItemPackage>& baginfo, int total_price) {
  // With nothing to buy this only uses the bag item. It returns before info is read, so info may
  // be null in this case and in no other.
  if (buynum == 0) return PluginMM::equip->model->SendUse(baginfo, usenum, 0);
  const auto buy = Make<C2M_SHOP_BUY>([&](auto& r) {
    r.shop_type = static_cast<uint32_t>(info->shop_type);
    r.id = static_cast<uint32_t>(info->id);
    r.equip_id = static_cast<uint32_t>(info->equip_id);
    r.total_price = static_cast<uint32_t>(total_price);
    r.buy_num = static_cast<uint32_t>(buynum);
    r.use_num = usenum;
    // Without a bag item both fields stay unset in the message.
    if (baginfo) {
      r.ch_equip_id = baginfo->ch_equip_id;
      r.order_by = baginfo->order_by;
    }
  });
  // Gold is the one currency compared here; the others are sent as they are. With 300 gold a total
  // of 300 is sent, while 301 goes to GoToMall and the built message is dropped.
  if (info->money_type == SHOP_MONEY_TYPE_GOLD &&
      PluginMM::character->model->Character->gold < static_cast<int64_t>(total_price)) {
    return TipsUtils::GoToMall();
  }
  Network::SendProbuf(buy);
}

void ShopModel::SendRefresh() { Network::SendProbuf<C2M_SHOP_REFRESH>(); }

const Array<Ref<ExchangeShopConfig>>& ShopModel::exchangeShopConfig() {
  // An empty result is cached too, so the table is read once until DayChange resets it. The
  // returned reference points into that cache and must not be kept past the reset.
  if (!_exchangeShopconfig) _exchangeShopconfig = ShopUtils::GetExchangeOpenGroup(OneInfoDefs::ID_EXCHANGE_SHOP_INFO);
  return *_exchangeShopconfig;
}

Ref<ExchangeShopConfig> ShopModel::SeedShopConfig() {
  if (!_SeedShopconfig) {
    const auto open = ShopUtils::GetExchangeOpenGroup(OneInfoDefs::ID_SEED_SHOP_INFO);
    // Unlike the exchange groups, an empty result is not remembered: the next call reads the table
    // again until a group is open.
    if (!open.empty()) _SeedShopconfig = open[0];
  }
  return _SeedShopconfig;
}

bool ShopModel::IsExchangeShopOpen(int groupid) {
  // The dates alone decide here; ExchangeShopOpenGroup also wants the feature itself to be open.
  return std::ranges::any_of(exchangeShopConfig(), [&](const auto& group) { return group->groupid == groupid; });
}

Ref<ExchangeShopConfig> ShopModel::ExchangeShopOpenGroup() {
  if (!PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_EXCHANGE)) return nullptr;
  const auto& open = exchangeShopConfig();
  return open.empty() ? nullptr : open[0];
}

int ShopModel::ExchangeShopOpenGroupId() {
  const Ref<ExchangeShopConfig> group = ExchangeShopOpenGroup();
  // 0 stands for no open group.
  return group ? group->groupid : 0;
}

void ShopModel::RecvInfo(const Ref<M2C_SHOP_MAIN>& msg) {
  // A missing list counts as covering the fixed shop. A list that leaves it out keeps the fixed
  // stock as it was.
  if (!msg->shop_type || std::ranges::find(*msg->shop_type, SHOP_TYPE_BASIC) != msg->shop_type->end()) {
    const Ref<ShopInfo> basic = GetShopInfo(SHOP_TYPE_BASIC);
    basic->items->clear();
    for (const auto& row : DB::ShopEquipBasicList) {
      // Each row is copied, because shop_type and the bought count are written on the entry and
      // the table should keep its loaded values. The rebuild has to come before updateShopItem,
      // which only finds existing entries of this shop.
      const auto copy = Make<entity::ShopEquipBasic>([&](auto& item) { ConvertUtils::CopyProbufFields(*row, item); });
      copy->shop_type = SHOP_TYPE_BASIC;
      basic->items->push_back(copy);
    }
    if (msg->data_basic) updateShopItem(basic, msg->data_basic);
  }
  // The refresh time and counts are required fields, present even when the answer concerns other
  // shops, so they are taken only along with random entries.
  if (msg->data_rand) {
    const Ref<ShopInfo> rand = GetShopInfo(SHOP_TYPE_RAND);
    updateShopItem(rand, msg->data_rand);
    rand->updatetime = msg->expire;
    rand->left_refresh_num = static_cast<int>(msg->cnt_left);
    rand->total_refresh_num = static_cast<int>(msg->cnt_total);
  }
  if (msg->data_seed_basic) updateShopItem(GetShopInfo(SHOP_TYPE_BASIC_SEED), msg->data_seed_basic);
  if (msg->data_seed_rand) updateShopItem(GetShopInfo(SHOP_TYPE_RAND_SEED), msg->data_seed_rand);
  // Raised once, after all shops are filled, so that listeners don't see half of an answer.
  OnDataUpdate.Invoke();
}

// Works in two ways: the fixed shop keeps its entries and only gets new counts, any other shop is
// emptied and refilled in the order of the list.
void ShopModel::updateShopItem(const Ref<ShopInfo>& info, const SharedArray<Ref<ShopBuyInfo>>& list) {
  if (info->shoptype == SHOP_TYPE_BASIC) {
    for (const auto& bought : *list) {
      const auto entry = std::ranges::find_if(*info->items, [&](const auto& item) { return item->id == bought->id; });
      if (entry == info->items->end()) {
        Log::LogError(Format("SHOP_TYPE_BASIC 找不到:{0}", bought->id));
        // An unknown id is logged and skipped, and the counts after it are still applied.
        continue;
      }
      (*entry)->have_buy_num = static_cast<int32_t>(bought->total_buy_cnt);
    }
    return;
  }
  info->items->clear();
  for (const auto& bought : *list) {
    const Ref<entity::ShopEquipBasic> row =
        ShopUtils::GetShopBaseInfo(static_cast<int32_t>(bought->id), info->shoptype);
    if (!row) {
      Log::LogError(Format("ShopEquip中商店商品 id:{0} shoptype:{1}不存在", bought->id, info->shoptype));
      continue;
    }
    row->have_buy_num = static_cast<int32_t>(bought->total_buy_cnt);
    info->items->push_back(row);
  }
}

void ShopModel::RecvUpdate(const Ref<M2C_SHOP_UPDATE>& msg) {
  const int shoptype = static_cast<int>(msg->shop_type);
  const Ref<ShopInfo> shop = GetShopInfo(shoptype);
  // Missing data becomes an empty list, which empties any shop but the fixed one; there it changes
  // no count.
  updateShopItem(shop, msg->data ? msg->data : Array<Ref<ShopBuyInfo>>());
  // A missing time or count resets the stored value to 0 instead of keeping the old one.
  shop->updatetime = msg->expire.value_or(0);
  shop->left_refresh_num = static_cast<int>(msg->cnt_left.value_or(0));
  OnShopUpdate.Invoke(shoptype);
  OnDataUpdate.Invoke();
}

// Only tells the player; the bought counts change when RecvInfo or RecvUpdate brings them.
void ShopModel::RecvBuy(const Ref<M2C_SHOP_BUY>& msg) { BaseMM::notice->ShowTip(Lang::GetString("shop_tip8")); }

void ShopModel::RecvRefresh(const Ref<M2C_SHOP_REFRESH>& msg) {}

void ShopModel::RecvBuyBuildingItem(const Ref<PackBuildings::M2C_BUY_BUILDINGS_RESOURCES>& msg) {
  BaseMM::notice->ShowTip(Lang::GetString("shop_item_tip5"));
  ShopBuyCoinPanel::hidepanel();
}

// The open groups depend on the date, so the cache is dropped and the next exchangeShopConfig call
// reads them anew.
void ShopModel::DayChange() {
  _exchangeShopconfig.reset();
  SendReq(Array<int32_t>());
}

}  // namespace dravik
