#pragma once

#include <functional>
#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

struct ExchangeShopConfig;
class ShopPanel;
namespace entity {
struct ShopEquipBasic;
}
namespace PackChItemPackage {
struct ItemPackage;
}
namespace PackBuildings {
struct M2C_BUY_BUILDINGS_RESOURCES;
}
namespace PackShop {
struct ShopBuyInfo;
struct M2C_SHOP_BUY;
struct M2C_SHOP_MAIN;
struct M2C_SHOP_REFRESH;
struct M2C_SHOP_UPDATE;
}  // namespace PackShop

/// One shop's entries on sale and its refreshes.
struct ShopInfo : Object {
  /// The fixed shop holds copies of its rows; the others hold the configuration rows themselves.
  SharedArray<Ref<entity::ShopEquipBasic>> items = Array<Ref<entity::ShopEquipBasic>>();
  int64_t updatetime = 0;  ///< The stock's expiry, in server seconds; 0 when not given.
  int shoptype = 0;
  int left_refresh_num = 0;
  int total_refresh_num = 0;
};

/// The shops' stock and purchases.
class ShopModel : public Model {
 public:
  using BuyAction = std::function<void(const Ref<entity::ShopEquipBasic>&, int)>;

  void OnAppInit() override;
  void OnRestart() override;
  /// Never null: a missing shop is made empty.
  Ref<ShopInfo> GetShopInfo(int shoptype);
  Ref<entity::ShopEquipBasic> GetShopItemInfo(int equipid, int shoptype);
  /// Logs a missing shop or entry.
  Ref<entity::ShopEquipBasic> GetShopItemInfoById(int shopitemid, int shoptype);
  void SendReq(const SharedArray<int32_t>& shoptypes);
  void SendBuy(const Ref<entity::ShopEquipBasic>& info, int buynum, int total_price);
  /// With `buynum` 0 only uses `usenum` of the bag stack; a gold entry the player cannot pay opens the mall instead.
  void SendBuyAndUse(const Ref<entity::ShopEquipBasic>& info, int buynum, int usenum,
                     const Ref<PackChItemPackage::ItemPackage>& baginfo, int total_price);
  void SendRefresh();
  /// Buys the town's coin, silver or iron (`BuildingsDefs::BUILDINGS_RESOURCES_ID_*`) for gold.
  void SendBuyBuildingItem(int32_t type, int32_t buy_num, int32_t total_price);
  /// The exchange groups open now, kept until the day changes.
  const Array<Ref<ExchangeShopConfig>>& exchangeShopConfig();
  /// The seed shop's open group, or null; kept once found.
  Ref<ExchangeShopConfig> SeedShopConfig();
  bool IsExchangeShopOpen(int groupid);
  /// The first open exchange group while the exchange is unlocked, or null.
  Ref<ExchangeShopConfig> ExchangeShopOpenGroup();
  int ExchangeShopOpenGroupId();

  std::map<int, Ref<ShopInfo>> ShopDic;
  MyEvent<> OnDataUpdate;
  MyEvent<int> OnShopUpdate;

 private:
  void RecvInfo(const Ref<PackShop::M2C_SHOP_MAIN>& msg);
  void RecvBuy(const Ref<PackShop::M2C_SHOP_BUY>& msg);
  void RecvUpdate(const Ref<PackShop::M2C_SHOP_UPDATE>& msg);
  void RecvRefresh(const Ref<PackShop::M2C_SHOP_REFRESH>& msg);
  void RecvBuyBuildingItem(const Ref<PackBuildings::M2C_BUY_BUILDINGS_RESOURCES>& msg);
  /// The basic shop takes the counts into its copies; the others take the server's entries in its order.
  void updateShopItem(const Ref<ShopInfo>& info, const SharedArray<Ref<PackShop::ShopBuyInfo>>& list);
  void DayChange();

  Optional<Array<Ref<ExchangeShopConfig>>> _exchangeShopconfig;
  Ref<ExchangeShopConfig> _SeedShopconfig;
};

/// The shop window and its tips.
class ShopControl : public Control {
 public:
  /// Makes the shop window, kept for the whole run, and the features' roads to its pages.
  void OnAppInit() override;
  /// On the page of that name ("menu_yueka" is the month cards').
  void showShop(std::string_view selectpage);
  void showMonthTip();
  bool IsShopPanelVisabel() const;
  /// The amount window of an entry, at most once a second.
  void showShopItemTips(const Ref<entity::ShopEquipBasic>& info, ShopModel::BuyAction buyclick = nullptr);

  const Ref<ShopModel> model = NewModel<ShopModel>(this);
};

}  // namespace dravik
