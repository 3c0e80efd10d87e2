// The shops of a logged-in player, against the sandbox's stock and account.

#include "data/entity/store/shop.h"

#include <chrono>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/shop.h"
#include "data/entity/character.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/role/recovery_messages.h"
#include "features/shop/shop_buy_coin_panel.h"
#include "features/shop/shop_control.h"
#include "features/shop/shop_messages.h"
#include "net/dispatch/network_control.h"
#include "net/records/character_messages.h"
#include "net/records/sys_info.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "tests/play/shop/plus_card.h"
#include "ui/common/notice_control.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackShop;

constexpr int32_t kPotion = 21011504;
constexpr int32_t kSummonScroll = 21010021;
constexpr int32_t kGrowingEntry = 4;  // 10 gold, 5 more for each bought, at most 20.

class ShopTest : public PlayTest {
 public:
  ShopTest() { sandbox.game.RecordRequests(); }

  static const Ref<ShopModel>& shops() { return PluginMM::shop->model; }
  static const Ref<entity::Character>& role() { return PluginMM::character->model->Character; }

  void EnterWithShops() {
    EnterGame();
    WaitUntil("the shops", [] { return !shops()->GetShopInfo(2)->items->empty(); });
  }
};

TEST_F(ShopTest, TheLoginFillsTheFixedAndTheRandomShopWithoutAsking) {
  EnterWithShops();
  const Ref<ShopInfo> basic = shops()->GetShopInfo(1);
  // Every row of the table, whatever its shop: the server only sends the counts.
  ASSERT_EQ(basic->items->size(), DB::ShopEquipBasicList.size());
  EXPECT_EQ((*basic->items)[0]->equip_id, kPotion);
  // The fixed shop holds copies, so that its counts never reach the table.
  EXPECT_NE((*basic->items)[0], DB::ShopEquipBasicMap[1]);
  const Ref<ShopInfo> rand = shops()->GetShopInfo(2);
  EXPECT_EQ(rand->items->size(), 6);
  EXPECT_EQ(rand->left_refresh_num, 3);
  EXPECT_EQ(rand->total_refresh_num, 5);
  EXPECT_GT(rand->updatetime, 0);
  EXPECT_TRUE(sandbox.game.Requests<C2M_SHOP_MAIN>().empty());
}

TEST_F(ShopTest, APurchaseTakesItsGrowingPriceAndCountsWhatWasBought) {
  EnterWithShops();
  const int64_t gold = role()->gold;
  const auto entry = shops()->GetShopItemInfoById(kGrowingEntry, 1);
  ASSERT_TRUE(entry);
  shops()->SendBuy(entry, 4, 10 + 15 + 20 + 20);
  WaitUntil("the count", [&] { return shops()->GetShopItemInfoById(kGrowingEntry, 1)->have_buy_num == 4; });
  EXPECT_EQ(role()->gold, gold - 65);
  WaitUntil("the scrolls", [] { return PluginMM::package->model->GetItemNum(kSummonScroll) >= 4; });
  WaitUntil("its tip", [] { return BaseMM::notice->LastTip() == Lang::GetString("shop_tip8"); });
  const auto buys = sandbox.game.Requests<C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(*buys[0]->use_num, 0);
  EXPECT_FALSE(buys[0]->ch_equip_id.has_value());
}

TEST_F(ShopTest, AGoldEntryThePlayerCannotPayIsNeverSent) {
  EnterWithShops();
  const int64_t gold = role()->gold;
  const int32_t vit = role()->vit;
  shops()->SendBuy(shops()->GetShopItemInfoById(1, 1), 1, static_cast<int>(gold) + 1);
  // The same entry at its price goes through, after the one refused.
  shops()->SendBuyAndUse(shops()->GetShopItemInfoById(1, 1), 1, 1, nullptr, 20);
  WaitUntil("the potion used", [&] { return role()->gold == gold - 20; });
  const auto buys = sandbox.game.Requests<C2M_SHOP_BUY>();
  ASSERT_EQ(buys.size(), 1);
  EXPECT_EQ(buys[0]->total_price, 20U);
  EXPECT_EQ(*buys[0]->use_num, 1);
  // Used at once: the energy rises and the bag keeps only the potion it held.
  const int64_t potions = PluginMM::package->model->GetItemNum(kPotion);
  WaitUntil("the energy", [&] { return role()->vit == vit + 60; });
  EXPECT_EQ(PluginMM::package->model->GetItemNum(kPotion), potions);
}

TEST_F(ShopTest, ARefreshBringsNewStockAndSpendsOneOfTheRefreshes) {
  EnterWithShops();
  const int32_t first = (*shops()->GetShopInfo(2)->items)[0]->id;
  shops()->SendRefresh();
  WaitUntil("the new stock", [&] { return (*shops()->GetShopInfo(2)->items)[0]->id != first; });
  const Ref<ShopInfo> rand = shops()->GetShopInfo(2);
  EXPECT_EQ(rand->left_refresh_num, 2);
  EXPECT_EQ(rand->total_refresh_num, 5);
  EXPECT_EQ(rand->items->size(), 6);
}

// At the day change the client asks for the stock again, and what the day limits may be bought again, and the random
// shop may be refreshed as often as at first; what the player may buy only once stays bought.
TEST_F(ShopTest, TheDaysLimitsStartAgainAtMidnightAndTheOthersKeepTheirCounts) {
  constexpr int32_t kOncePerDay = 5;   // 200 gold.
  constexpr int32_t kOnceForEver = 8;  // 120 gold.
  EnterWithShops();
  const auto bought = [](int32_t id) { return shops()->GetShopItemInfoById(id, 1)->have_buy_num; };
  shops()->SendBuy(shops()->GetShopItemInfoById(kOncePerDay, 1), 1, 200);
  shops()->SendBuy(shops()->GetShopItemInfoById(kOnceForEver, 1), 1, 120);
  WaitUntil("both bought", [&] { return bought(kOncePerDay) == 1 && bought(kOnceForEver) == 1; });
  // A request before midnight keeps the counts.
  shops()->SendReq({});
  WaitUntil("the stock asked", [&] { return sandbox.game.Requests<C2M_SHOP_MAIN>().size() == 1; });
  RunFor(1);
  EXPECT_EQ(bought(kOncePerDay), 1);

  shops()->SendRefresh();
  WaitUntil("a refresh spent", [] { return shops()->GetShopInfo(2)->left_refresh_num == 2; });

  const int32_t now = TimeUtils::GetServerTimeSec();
  AdvanceServerClock(86400 - now % 86400 + 1);
  WaitUntil("the day's count started again", [&] { return bought(kOncePerDay) == 0; });
  EXPECT_EQ(bought(kOnceForEver), 1);
  EXPECT_EQ(shops()->GetShopInfo(2)->left_refresh_num, 5);
  EXPECT_GE(sandbox.game.Requests<C2M_SHOP_MAIN>().size(), 2);
  // And counts again from there.
  shops()->SendBuy(shops()->GetShopItemInfoById(kOncePerDay, 1), 1, 200);
  WaitUntil("bought again", [&] { return bought(kOncePerDay) == 1; });
}

// What is limited by the week may be bought again from the Monday after, and what by the month from the first of the
// next month; the midnights between start only the day's counts again.
TEST_F(ShopTest, TheWeeksLimitsStartAgainOnMondayAndTheMonthsOnTheFirst) {
  using namespace std::chrono;
  constexpr int32_t kOncePerDay = 5;   // 200 gold.
  constexpr int32_t kFiveAWeek = 9;    // 30 gold.
  constexpr int32_t kThreeAMonth = 6;  // 40 gold.
  const auto today = [] { return floor<days>(sys_seconds{seconds{TimeUtils::GetServerTimeSec()}}); };
  const auto after_midnight_of = [&](sys_days day) {
    AdvanceServerClock(duration_cast<seconds>(day - today()).count() - TimeUtils::GetServerTimeSec() % 86400 + 1);
  };
  const auto bought = [](int32_t id) { return shops()->GetShopItemInfoById(id, 1)->have_buy_num; };
  EnterWithShops();
  // The month's entry is for holders of the plus month card.
  HoldThePlusCard(sandbox);
  // A Tuesday early enough in its month that the week ends within it.
  sys_days tuesday = today() + days{1};
  while (weekday{tuesday} != Tuesday || year_month_day{tuesday}.day() > day{20}) tuesday += days{1};
  after_midnight_of(tuesday);
  for (const int32_t id : {kOncePerDay, kFiveAWeek, kThreeAMonth}) {
    const auto entry = shops()->GetShopItemInfoById(id, 1);
    shops()->SendBuy(entry, 1, entry->equip_price);
  }
  WaitUntil("all three bought",
            [&] { return bought(kOncePerDay) == 1 && bought(kFiveAWeek) == 1 && bought(kThreeAMonth) == 1; });

  after_midnight_of(tuesday + days{1});
  WaitUntil("the day's count started again", [&] { return bought(kOncePerDay) == 0; });
  EXPECT_EQ(bought(kFiveAWeek), 1);
  EXPECT_EQ(bought(kThreeAMonth), 1);

  after_midnight_of(tuesday + days{6});
  WaitUntil("the week's count started again", [&] { return bought(kFiveAWeek) == 0; });
  EXPECT_EQ(bought(kThreeAMonth), 1);

  const year_month_day date{tuesday};
  after_midnight_of(sys_days{(date.year() / date.month() + months{1}) / 1});
  WaitUntil("the month's count started again", [&] { return bought(kThreeAMonth) == 0; });
}

// The random shop's stock that has run out is followed by the next, with a time to come, whenever the client asks
// after it: else the merchant's countdown, at nought, would ask for ever.
TEST_F(ShopTest, TheMerchantsStockThatRanOutIsFollowedByTheNext) {
  EnterWithShops();
  const Ref<ShopInfo> rand = shops()->GetShopInfo(2);
  const int32_t first = (*rand->items)[0]->id;
  HostClock::Advance(static_cast<double>(rand->updatetime - TimeUtils::GetServerTimeSec() + 1));
  shops()->SendReq(Array<int32_t>{1, 2});
  WaitUntil("the next stock", [&] { return (*shops()->GetShopInfo(2)->items)[0]->id != first; });
  EXPECT_GT(shops()->GetShopInfo(2)->updatetime, TimeUtils::GetServerTimeSec());
  EXPECT_EQ(shops()->GetShopInfo(2)->items->size(), 6);
}

// The server, too, sells an entry for holders of the plus month card only to them: without the card the purchase is
// refused with its error's text and takes and counts nothing.
TEST_F(ShopTest, APlusCardEntryIsSoldOnlyToAHolderOfThePlusCard) {
  static constexpr int32_t kPlusEntry = 6;  // 40 gold.
  EnterWithShops();
  const int64_t gold = role()->gold;
  const auto entry = [] { return shops()->GetShopItemInfoById(kPlusEntry, 1); };
  ASSERT_EQ(entry()->only_monthcard_plus, 1);
  shops()->SendBuy(entry(), 1, 40);
  WaitUntil("the refusal",
            [] { return BaseMM::notice->LastTip() == "That is only for holders of the plus month card."; });
  RunFor(0.5);
  EXPECT_EQ(role()->gold, gold);
  EXPECT_EQ(entry()->have_buy_num, 0);

  HoldThePlusCard(sandbox);
  shops()->SendBuy(entry(), 1, 40);
  WaitUntil("the count", [&] { return entry()->have_buy_num == 1; });
  EXPECT_EQ(role()->gold, gold - 40);
}

TEST_F(ShopTest, BuyingNoneUsesTheBagItemInstead) {
  EnterWithShops();
  const auto pouch = PluginMM::package->model->GetItemByEquipid(21010301);
  ASSERT_TRUE(pouch);
  shops()->SendBuyAndUse(shops()->GetShopItemInfoById(3, 1), 0, 1, pouch, 0);
  WaitUntil("the use", [&] { return sandbox.game.Requests<PackChEquip::C2M_CH_EQUIP_USE_EQUIP>().size() == 1; });
  EXPECT_TRUE(sandbox.game.Requests<C2M_SHOP_BUY>().empty());
}

TEST_F(ShopTest, TheMoneyBarsSilverPlusBuysHalfTheStoreForDiamondsAndCloses) {
  EnterWithShops();
  const int64_t gold = role()->gold;
  const int32_t silver = role()->silver;
  const int32_t half = role()->max_silver / 2;
  Tap("silver_item");
  const Ref<ShopBuyCoinPanel> panel = WaitForPanel<ShopBuyCoinPanel>();
  EXPECT_EQ(panel->m_getnum, half);
  EXPECT_EQ(panel->m_usemoeny, (half + 624) / 625);
  Tap("btn_buy");
  Tap("btn1");
  WaitUntil("the silver", [&] { return role()->silver == silver + half; });
  EXPECT_EQ(role()->gold, gold - panel->m_usemoeny);
  WaitUntil("the window closed", [] { return !UIManager::FindPanel<ShopBuyCoinPanel>(); });
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("shop_item_tip5"));
}

// A point of energy comes at its time, with the time of the next one, whatever the client asks meanwhile: the money
// bar's and the energy tip's countdowns are blank from the moment that the point is due until it comes.
TEST_F(ShopTest, APointOfEnergyComesAtItsTimeWithTheTimeOfTheNext) {
  // The clock's exchanges carry only the time.
  sandbox.game.On<PackSysInfo::C2B_GET_SERVER_TIME>([](sandbox::Session& session, auto request) {
    const auto reply = sandbox::Echo<PackSysInfo::B2C_GET_SERVER_TIME>(request);
    reply->timezone = 0;
    reply->dtime = sandbox::ServerTimeMs();
    session.Send(reply);
  });
  EnterWithShops();
  const CharacterModel& model = *PluginMM::character->model;
  WaitUntil("the energy's recovery", [&] { return model.Recoverylist != nullptr; });
  const int32_t vit = role()->vit;
  ASSERT_LT(vit, role()->max_vit);
  const int32_t next = (*model.Recoverylist)[0]->tm;
  const int32_t interval = PluginMM::character->model->vit_recover_time();
  ASSERT_GT(interval, 0);
  HostClock::Advance(next - TimeUtils::GetServerTimeSec() - 2);
  RunFor(1);
  EXPECT_EQ(role()->vit, vit);
  HostClock::Advance(2);
  WaitUntil("the point", [&] { return role()->vit == vit + 1; }, 1);
  EXPECT_EQ((*model.Recoverylist)[0]->tm, next + interval);
}

// A battle's reconnect asks for no logged-in data, which arms the energy's clock: the new connection keeps the clock of
// the one that broke, so that the points still come.
TEST_F(ShopTest, APointOfEnergyStillComesAfterABattlesReconnect) {
  EnterWithShops();
  const CharacterModel& model = *PluginMM::character->model;
  WaitUntil("the energy's recovery", [&] { return model.Recoverylist != nullptr; });
  const int32_t vit = role()->vit;
  ASSERT_LT(vit, role()->max_vit);
  const int32_t next = (*model.Recoverylist)[0]->tm;
  StartBattle();
  sandbox.game.ForEachSession(&sandbox::Session::Close);
  using LoginState = NetworkControl::LoginState;
  WaitUntil("the loss", [] { return PluginMM::network->GetLoginState() != LoginState::EnterScene; });
  WaitUntil("the return", [] { return PluginMM::network->GetLoginState() == LoginState::EnterScene; });
  ASSERT_TRUE(sandbox.game.Requests<PackCharacter::C2B_CHARACTER_CHARACTER_LOGIN>().back()->param1.value());
  HostClock::Advance(next - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the point", [&] { return role()->vit == vit + 1; }, 2);
}

}  // namespace
}  // namespace dravik
