#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackMonthCard {
struct month_card_info;
}

// TODO(shop): the shops.
class ShopModel : public Model {
 public:
  /// The exchange shop's open group, or null.
  Ref<Record> ExchangeShopOpenGroup;
  /// Buys silver (1) or iron (2) for the town's stores.
  void SendBuyBuildingItem(int32_t type, int32_t buy_num, int32_t total_price);
};

// TODO(shop): the shop window.
class ShopControl : public Control {
 public:
  /// On the page of that name.
  void showShop(std::string_view selectpage) {}

  const Ref<ShopModel> model = NewModel<ShopModel>(this);
};

// TODO(shop): the charges, the first charge and the month cards.
class ChargeModel : public Model {
 public:
  void SendC2M_VOUCHER_ACHIEVE_MAIN() {}
  void UpdateRedDot() {}
  /// The plus month card, or null.
  Ref<PackMonthCard::month_card_info> month_plusinfo;
  /// The plus month card is held.
  // TODO(shop): `month_plusinfo` and its `haveCard`.
  bool HasPlusMonthCard() const { return false; }
  MyEvent<> OnReceiveFirstCharge;
  MyEvent<> OnRecvVoucherAchieveInfo;
  MyEvent<> OnRecvVoucherAchieveUpdate;
};

class ChargeControl : public Control {
 public:
  const Ref<ChargeModel> model = NewModel<ChargeModel>(this);
};

}  // namespace dravik
