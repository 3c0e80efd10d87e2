#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "data/db/db.h"
#include "data/entity/store/shop.h"
#include "features/shop/exchange/exchange_shop_config.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_messages.h"
#include "features/shop/shop_utils.h"
#include "net/dispatch/opcode_map.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackShop;

void At(DateTime time) {
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(),
                           static_cast<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds()), 0);
  TimeUtils::UpdateFrame();
}

class ShopModelTest : public ::testing::Test {
 protected:
  ShopModelTest() {
    At(DateTime(2027, 1, 5, 12, 0, 0));
    // Group 4 runs through January, group 5 through February; the seed shop's sale opens on the 10th.
    DB::ParseAndInitCsvData("OneInfoBase",
                            "-\nid,title,hashvalues\n"
                            "11,,\"{[4]={20270101,20270131},[5]={20270201,20270228}}\"\n"
                            "12,,\"{[1]={20270110,20270120}}\"\n");
    DB::ParseAndInitCsvData("ShopEquipRand",
                            "-\nid,shop_type,equip_id,equip_price,order_by,repeat_num\n"
                            "201,2,22010101,800,1,1\n202,2,22010201,800,2,1\n203,2,22010301,800,3,1\n");
    DB::PostLoad();
    PluginMM::timer = New<TimerControl>();
    PluginMM::shop = New<ShopControl>();
    shops().OnAppInit();
  }

  static ShopModel& shops() { return *PluginMM::shop->model; }

  static void Update(uint32_t type, std::initializer_list<std::pair<uint32_t, uint32_t>> bought,
                     Optional<uint32_t> expire = {}, Optional<uint32_t> left = {}) {
    const auto update = Make<M2C_SHOP_UPDATE>([&](auto& r) {
      r.shop_type = type;
      auto& data = r.data.Ensure();
      for (const auto& [id, count] : bought) {
        data.push_back(Make<ShopBuyInfo>([&](auto& b) {
          b.id = id;
          b.total_buy_cnt = count;
        }));
      }
      r.expire = expire;
      r.cnt_left = left;
    });
    OpcodeMap::DispatchProbuf(ToInt(M2C_SHOP_UPDATE::kOpcode), update);
  }
};

// An update takes the server's entries in its order, and sets the expiry and the refreshes left to what it carries, 0
// when it carries none; the refreshes in all are the info's alone.
TEST_F(ShopModelTest, AnUpdateTakesTheServersEntriesAndSetsOnlyWhatItCarries) {
  const Ref<ShopInfo> rand = shops().GetShopInfo(2);
  rand->total_refresh_num = 5;
  Update(2, {{203, 1}, {201, 0}}, 1'800'000'000U, 2U);
  ASSERT_EQ(rand->items->size(), 2);
  EXPECT_EQ((*rand->items)[0]->id, 203);
  EXPECT_EQ((*rand->items)[0]->have_buy_num, 1);
  EXPECT_EQ((*rand->items)[1]->id, 201);
  EXPECT_EQ(rand->updatetime, 1'800'000'000);
  EXPECT_EQ(rand->left_refresh_num, 2);

  Update(2, {{202, 0}});
  ASSERT_EQ(rand->items->size(), 1);
  EXPECT_EQ(rand->updatetime, 0);
  EXPECT_EQ(rand->left_refresh_num, 0);
  EXPECT_EQ(rand->total_refresh_num, 5);

  // An entry without its row is skipped, after its log.
  {
    ExpectedErrors errors;
    Update(2, {{299, 0}, {201, 0}});
    EXPECT_TRUE(errors.Has("ShopEquip中商店商品 id:299 shoptype:2不存在"));
  }
  ASSERT_EQ(rand->items->size(), 1);
  EXPECT_EQ((*rand->items)[0]->id, 201);

  // A shop never seen is made by its first update, and it is told in that order.
  std::string told;
  shops().OnShopUpdate.AddLisenter(Unowned([&](int type) { told += Format("shop {0};", type); }));
  shops().OnDataUpdate.AddLisenter(Unowned([&] { told += "data;"; }));
  ASSERT_FALSE(shops().ShopDic.contains(5));
  Update(5, {});
  EXPECT_TRUE(shops().ShopDic.contains(5));
  EXPECT_EQ(told, "shop 5;data;");
}

TEST_F(ShopModelTest, AnEntryOfAShopNeverFilledIsLoggedAsMissing) {
  ExpectedErrors errors;
  EXPECT_FALSE(shops().GetShopItemInfoById(7, 3));
  EXPECT_TRUE(errors.Has("商店类型:3 商品id:7不存在"));
}

// The seed shop's group is looked for at each call until one opens, without a day change, and kept once found; the
// exchange groups are kept from their first use until the day changes.
// A group whose days are no days of the calendar is logged, and the groups read before it stay open.
TEST_F(ShopModelTest, AGroupOfImpossibleDaysIsLoggedAndTheGroupsBeforeItAreKept) {
  for (const char* days : {"{20271399,20270131}", "{20270101,20270230}", "{2027010,20270131}", "{20270101}", "7"}) {
    SCOPED_TRACE(days);
    DB::ParseAndInitCsvData("OneInfoBase",
                            Format("-\nid,title,hashvalues\n"
                                   "11,,\"{{[4]={{20270101,20270131}},[5]={0},[6]={{20270101,20270131}}}}\"\n",
                                   days));
    const ExpectedErrors errors;
    Array<int32_t> open;
    for (const auto& group : ShopUtils::GetExchangeOpenGroup(11)) open.push_back(group->groupid);
    EXPECT_EQ(open, Array<int32_t>{4});
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("parse oneinfo ID_EXCHANGE_SHOP_INFO err:group 5")) << errors.Lines()[0];
  }
}

TEST_F(ShopModelTest, TheSeedShopLooksForItsGroupUntilItOpensAndTheExchangeKeepsItsGroupsForTheDay) {
  EXPECT_FALSE(shops().SeedShopConfig());
  EXPECT_FALSE(shops().SeedShopConfig());
  EXPECT_TRUE(shops().IsExchangeShopOpen(4));
  EXPECT_FALSE(shops().IsExchangeShopOpen(5));

  At(DateTime(2027, 1, 15, 12, 0, 0));
  ASSERT_TRUE(shops().SeedShopConfig());
  EXPECT_EQ(shops().SeedShopConfig()->groupid, 1);
  At(DateTime(2027, 2, 10, 12, 0, 0));
  EXPECT_EQ(shops().SeedShopConfig()->groupid, 1);
  EXPECT_TRUE(shops().IsExchangeShopOpen(4)) << "kept until the day changes";
  PluginMM::timer->DayZeroChangeEvent.Invoke();
  EXPECT_FALSE(shops().IsExchangeShopOpen(4));
  EXPECT_TRUE(shops().IsExchangeShopOpen(5));
}

}  // namespace
}  // namespace dravik
