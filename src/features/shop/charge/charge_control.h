#pragma once

#include <map>

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/shop/charge/charge_messages.h"

namespace dravik {

namespace entity {
struct VoucherMallBase;
}

/// A store's price of one product, as the SDK reports it; every field empty until set.
struct googleBillInfo : Object {
  std::string price;  ///< Localised, with its currency.
  std::string currencycode;
  std::string sku;
};

/// The store products' counts, the first charge, the month cards, the charge achievements, the gold bag and the
/// store's prices.
class ChargeModel : public Model {
 public:
  static constexpr int MONTH_NORMAL_TYPE = 0;
  static constexpr int MONTH_PLUS_TYPE = 1;

  void OnAppInit() override;
  void OnRestart() override;

  void SendGetInfo();
  void SendC2M_FIRST_VOUCHER_AWARD();
  void SendGetMonthInfo();
  void SendGetMonthReward(const Ref<PackMonthCard::month_card_info>& cardinfo);
  void SendC2M_VOUCHER_ACHIEVE_MAIN();
  void SendC2M_VOUCHER_ACHIEVE_REWARD(int id);
  void SendC2M_VOUCHER_ACHIEVE_GET_HERO();
  void SendGetGoldBagInfo();
  void SendGetGoldBagReward();

  /// The plus month card is held: windows all over the game grant its extras.
  bool isPlusCardValid() const { return month_plusinfo && month_plusinfo->haveCard; }
  bool isPlusCanBuy() const;
  bool haveRewardCanget() const;
  bool HaveGoldBag() const;
  int GetLeftDay() const;
  bool todayGetFlag() const;
  bool HaveGoldBagGet() const;
  /// The products of that sort, in table order.
  SharedArray<Ref<entity::VoucherMallBase>> GetItemList(int sortid) const;
  Ref<googleBillInfo> GetGoogleBill(std::string_view sku) const;
  bool CheckAchieveChargeReddot() const;
  /// The month card's red dot on the shop's tab, while the month cards are unlocked.
  void UpdateRedDot() const;

  void GetGoogleBillFromShopitemsFromSdk();
  void GetOneBillInfoFromSdk(std::string_view googleplayid);
  void GetListBillInfoFromSdk(const SharedArray<std::string>& needids);
  /// The ids not yet priced, once each, joined by "|".
  std::string FormatReqStr(const SharedArray<std::string>& needids) const;
  /// The store's answer: products split by "]", each of name=value pairs split by "&". The first price of a product
  /// stays.
  void ONGetBillRes(const std::string& res);
  /// Completes a card as it arrives: its expiry, its product and its days this month.
  static void ApplyCardRule(PackMonthCard::month_card_info& card);

  /// Empty until received.
  Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN> voucher_achieve_info;
  std::map<std::string, Ref<googleBillInfo>, std::less<>> googleBillDic;
  Multicast<> OnGoogleBillUpdate;
  Ref<PackVoucherMall::M2C_FIRST_VOUCHER_INFO> first_reward_info;
  MyEvent<> OndataUpdate;
  MyEvent<> OnReceiveFirstCharge;
  MyEvent<> OnRecvVoucherAchieveUpdate;
  MyEvent<> OnRecvVoucherAchieveInfo;
  MyEvent<int> OnRecvVoucherReward;
  MyEvent<Ref<PackGetHero::GetOneHero>> OnRecvGetHero;
  /// Null until the server sends them.
  Ref<PackMonthCard::month_card_info> month_normalinfo;
  Ref<PackMonthCard::month_card_info> month_plusinfo;
  int month_normal_gold = 30;
  int xufei_day = 25;
  /// By the number of months bought.
  SharedArray<int32_t> month_plus_gold = Array<int32_t>();
  MyEvent<> OnMonthUpdate;
  Ref<PackGoldBag::M2C_GOLD_BAG_INFO> goldbaginfo;
  MyEvent<> OnGoldBagUpdate;

 private:
  void RecvMallMain(const Ref<PackVoucherMall::M2C_VOUCHER_MALL_MAIN>& msg);
  void RecvMallUpdate(const Ref<PackVoucherMall::M2C_VOUCHER_MALL_UPDATE>& msg);
  void RecvFirstCharge(const Ref<PackVoucherMall::M2C_FIRST_VOUCHER_INFO>& msg);
  void RecvMonthInfo(const Ref<PackMonthCard::M2C_MONTHCARD_GET_INFO>& msg);
  void RecvMonthReward(const Ref<PackMonthCard::M2C_MONTHCARD_GET_REWARD>& msg);
  void RecvAchieveMain(const Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>& msg);
  void RecvAchieveReward(const Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_REWARD>& msg);
  void RecvAchieveUpdate(const Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_UPDATE>& msg);
  void RecvGetHero(const Ref<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_GET_HERO>& msg);
  void RecvGoldBagAward(const Ref<PackGoldBag::M2C_GET_GOLD_BAG_AWARD>& msg);
  void RecvGoldBagInfo(const Ref<PackGoldBag::M2C_GOLD_BAG_INFO>& msg);
  void RecvUseGoldBagEquip(const Ref<PackGoldBag::M2C_USE_GOLD_BAG_EQUIP>& msg);
  void ApplyCounts(const SharedArray<Ref<PackVoucherMall::VoucherMallInfo>>& data) const;
  void UpdateAchieveRedDot() const;
};

class ChargeControl : public Control {
 public:
  const Ref<ChargeModel> model = NewModel<ChargeModel>(this);
};

}  // namespace dravik
