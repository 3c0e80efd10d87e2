/*
 * Checks shop prices that rise with each unit bought, the currency code put before a price, and
 * the purchase limit.
 */
#include "features/shop/shop_utils.h"

#include "data/entity/store/shop.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

entity::ShopEquipBasic Entry(int32_t price, int32_t add, int32_t cap, int32_t bought) {
  entity::ShopEquipBasic entry;
  entry.equip_price = price;
  entry.equip_price_add = add;
  entry.price_max = cap;
  entry.have_buy_num = bought;
  return entry;
}

TEST(ShopUtils, EachUnitCostsByTheUnitsBoughtBeforeUpToTheCap) {
  const entity::ShopEquipBasic growing = Entry(10, 5, 30, 2);
  // Two units are already bought, so the next three cost 10 + 5 × 2 = 20, then 25, then 30, which
  // just meets the cap.
  EXPECT_EQ(ShopUtils::getNeedMoney(growing, 3), 20 + 25 + 30);
  EXPECT_EQ(ShopUtils::GetPrice(growing, 9), 30);
  EXPECT_EQ(ShopUtils::getNeedMoney(growing, 0), 0);
  // No increase ignores the cap; no cap lets the price grow.
  EXPECT_EQ(ShopUtils::GetPrice(Entry(50, 0, 10, 0), 7), 50);
  // 10 + 5 × 100 = 510, since a cap of 0 means no cap.
  EXPECT_EQ(ShopUtils::GetPrice(Entry(10, 5, 0, 0), 100), 510);

  entity::ShopEquipBasic entry = growing;
  struct Case {
    int32_t money_type;
    std::string code;
  };
  for (const Case& c : {Case{1, "#572"}, Case{2, "#571"}, Case{3, "#582"}, Case{4, "#606"}, Case{5, "#627"},
                        Case{6, "#630"}, Case{7, ""}}) {
    // The price is 20 throughout because two units were bought; an unknown money type leaves just
    // the number.
    entry.money_type = c.money_type;
    EXPECT_EQ(ShopUtils::GetPriceStr(entry), c.code + "20") << c.money_type;
  }
  // The limit counts units already bought: 2 of 2 refuses another, 2 of 3 allows it.
  entry.repeat_num = 2;
  EXPECT_FALSE(ShopUtils::CanBuy(entry));
  entry.repeat_num = 3;
  EXPECT_TRUE(ShopUtils::CanBuy(entry));
}

}  // namespace
}  // namespace dravik
