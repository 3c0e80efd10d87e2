/*
 * Exercises the charge model and its helpers on a small product table: price texts, the store's
 * price answers, month cards, the gold bag, restarts and reminder marks. The code under test
 * reaches its data through global plugins, the product table and the server clock, so the fixture
 * installs fresh controls before each test and puts the saved ones back after it. Tests about days
 * set the server clock first, then fill the model's fields directly in place of server replies.
 */
#include "core/config/builder_config.h"
#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_utils.h"
#include "platform/sdk/desktop_sdk.h"
#include "tests/support/test.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using PackMonthCard::month_card_info;

// Amounts are in hundredths, so 499 reads as 4.99. Only product 5 has a store id; products 100 and
// 101 are the ones the card tests find by sort_id 1 and 2.
constexpr std::string_view kProducts =
    "-\n"
    "id,sort_id,voucher_amount,get_gold,shop_item_id\n"
    "5,0,\"{android=499,ios=499}\",300,\"{google_play_id=\"\"gold300\"\"}\"\n"
    "6,0,\"{android=3000}\",3000,\n"
    "7,0,\"{android=150}\",150,\n"
    "8,0,\"{android=0}\",0,\n"
    "100,1,\"{android=499}\",0,\n"
    "101,2,\"{android=1999}\",0,\n";

// Pairs the current client time with the wanted server time.
void SetServerClock(DateTime time) {
  const auto now_ms = static_cast<int64_t>((time - DateTime::UnixEpoch()).TotalMilliseconds());
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), now_ms, 0);
}

// The cast to 32 bits holds for dates up to January 2038, which covers those used here.
int32_t SecondsOf(DateTime time) { return static_cast<int32_t>((time - DateTime::UnixEpoch()).TotalSeconds()); }

class Charge : public ::testing::Test {
 protected:
  // The character needs its unique_key before any test runs, since the payment tag and the
  // reminder marks depend on it.
  void SetUp() override {
    saved_charge = PluginMM::charge;
    saved_character = PluginMM::character;
    PluginMM::charge = New<ChargeControl>();
    PluginMM::character = New<CharacterControl>();
    PluginMM::character->model->Character = New<entity::Character>();
    PluginMM::character->model->Character->unique_key = "ab12";
    DB::ParseAndInitCsvData("VoucherMallBase", kProducts);
  }
  void TearDown() override {
    PluginMM::charge = saved_charge;
    PluginMM::character = saved_character;
    PlatformSdk::current = nullptr;
    BuilderConfig::ly_name = saved_channel;
  }

  static ChargeModel& charge() { return *PluginMM::charge->model; }
  static Ref<entity::VoucherMallBase> Product(int id) { return DB::VoucherMallBaseMap[id]; }
  /// A world-store build, whose store prices have not arrived yet.
  void OpenWorldStore() {
    BuilderConfig::ly_name = "world_gg";
    PlatformSdk::current = New<DesktopSdk>(DesktopSdk::Settings{});
  }

  Ref<ChargeControl> saved_charge;
  Ref<CharacterControl> saved_character;
  // Read when the fixture is constructed, before a test can switch the channel, so TearDown can
  // restore it whether or not OpenWorldStore ran.
  std::string saved_channel = BuilderConfig::ly_name;
};

TEST_F(Charge, TheTagNamesTheProductOrTheParametersAndKeepsAnEmptySecond) {
  // With no parameter given, the product's own id fills param; in the next call "50" takes its
  // place. The param2 label stays even when nothing follows it.
  EXPECT_EQ(ChargeUtils::getMarkStr(Product(5), "", ""), "sort_id:0|param:5|unique_key:ab12|param2:");
  EXPECT_EQ(ChargeUtils::getMarkStr(Product(101), "50", "11401"), "sort_id:2|param:50|unique_key:ab12|param2:11401");
}

TEST_F(Charge, PricesAreTheAmountInHundredthsAfterThePrefixUnlessTheStoreHasOne) {
  struct Case {
    int id;
    std::string text;
    float number;
  };
  // Trailing zeros are dropped: 3000 gives 30 and 150 gives 1.5, not 30.00 and 1.50.
  for (const Case& c : {Case{5, "￥4.99", 4.99F}, {6, "￥30", 30}, {7, "￥1.5", 1.5F}, {8, "￥0", 0}}) {
    EXPECT_EQ(ChargeUtils::GetPriceStr(Product(c.id)), c.text);
    EXPECT_FLOAT_EQ(ChargeUtils::GetPriceNum(Product(c.id)), c.number);
  }
  EXPECT_EQ(ChargeUtils::GetPriceStr(5), "￥4.99");
  EXPECT_EQ(ChargeUtils::GetPricePreStr(Product(5)), "￥");
  // A store price elsewhere is never asked for.
  charge().ONGetBillRes("sku=gold300&price=EUR 3.99&currencycode=EUR");
  EXPECT_FALSE(ChargeUtils::isSupportGooglePlayBill());
  EXPECT_EQ(ChargeUtils::GetPriceStr(Product(5)), "￥4.99");

  // The bill received above is still held, so switching the build is enough for product 5 to show
  // it. Product 6 has no store id and keeps its table amount, now after a dollar sign.
  OpenWorldStore();
  ASSERT_TRUE(ChargeUtils::isSupportGooglePlayBill());
  EXPECT_EQ(ChargeUtils::GetPriceStr(Product(6)), "$30");  // no store id
  EXPECT_EQ(ChargeUtils::GetPriceStr(Product(5)), "EUR 3.99");
  EXPECT_EQ(ChargeUtils::GetPricePreStr(Product(5)), "EUR");
  EXPECT_FLOAT_EQ(ChargeUtils::GetPriceNum(Product(5)), 3.99F);
}

TEST_F(Charge, TheStoresAnswerKeepsTheFirstPriceOfEachProductAndDropsPiecesWithoutOne) {
  int raised = 0;
  charge().OnGoogleBillUpdate.Add(Unowned([&] { ++raised; }));
  // Pieces are split at "]" and fields at "&", in any order. Here the empty piece and the one with
  // price 9 but no sku are dropped, the nameless "=x" field does not spoil b's price of 4, and the
  // later price 2 for a loses to the first. The whole answer raises one event.
  charge().ONGetBillRes("sku=a&price=1&currencycode=EUR]]price=9&currencycode=X]=x&price=4&sku=b]sku=a&price=2");
  EXPECT_EQ(raised, 1);
  ASSERT_EQ(charge().googleBillDic.size(), 2);
  EXPECT_EQ(charge().GetGoogleBill("a")->price, "1");
  EXPECT_EQ(charge().GetGoogleBill("a")->currencycode, "EUR");
  EXPECT_EQ(charge().GetGoogleBill("b")->price, "4");
  EXPECT_FALSE(charge().GetGoogleBill("c"));
  // An answer that changes no stored price still raises the event.
  charge().ONGetBillRes("sku=a&price=7");
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(charge().GetGoogleBill("a")->price, "1");

  // A request asks once for each id that has no price yet.
  EXPECT_EQ(charge().FormatReqStr(Array<std::string>{"a", "", "c", "d", "c", "b"}), "c|d");
  // With nothing left to ask for, the request is an empty string.
  EXPECT_EQ(charge().FormatReqStr(Array<std::string>{"a"}), "");
}

TEST_F(Charge, ACardIsHeldUntilTheMonthAfterItsLastOneAndElseCountsTheDaysOfThisMonth) {
  // April has 30 days, so on the 10th a card not held shows 10 days passed and 20 remaining.
  SetServerClock({2026, 4, 10, 15, 0, 0});
  const auto card = New<month_card_info>();
  card->card_sort_id = 1;
  card->expire_year_month = 0;
  ChargeModel::ApplyCardRule(*card);
  EXPECT_FALSE(card->haveCard);
  EXPECT_EQ(card->pass_day, 10);
  EXPECT_EQ(card->remain_day, 20);
  EXPECT_EQ(card->ExpireTime, DateTime(2000, 1, 1));
  EXPECT_EQ(card->baseinfo, Product(100));

  card->card_sort_id = 2;
  // 202604 is year times 100 plus month. The card runs to the first moment of May, and that moment
  // itself no longer counts as held, as the second clock setting shows.
  card->expire_year_month = 202604;
  ChargeModel::ApplyCardRule(*card);
  EXPECT_TRUE(card->haveCard);
  EXPECT_EQ(card->ExpireTime, DateTime(2026, 5, 1));
  EXPECT_EQ(card->pass_day, 0);
  EXPECT_EQ(card->remain_day, 0);
  EXPECT_EQ(card->baseinfo, Product(101));
  SetServerClock({2026, 5, 1, 0, 0, 0});
  ChargeModel::ApplyCardRule(*card);
  EXPECT_FALSE(card->haveCard);

  // No product has sort_id 3. The card still carries product 101 from the call before, so this
  // also checks that a failed lookup clears it.
  card->card_sort_id = 3;
  const ExpectedErrors errors;
  ChargeModel::ApplyCardRule(*card);
  EXPECT_FALSE(card->baseinfo);
  EXPECT_TRUE(errors.Has("商店没有sortid=3的商品"));

  // A last month that is no month, or one with no month after it, counts as a card never bought.
  card->card_sort_id = 1;
  // Month 13, month 0, and 99, which splits into year 0 and month 99, are no months; 999912 is
  // December 9999, whose next month lies past the last DateTime. The clock still stands at 1 May,
  // hence one day passed.
  for (const int32_t year_month : {202613, 202600, 99, 999912}) {
    SCOPED_TRACE(year_month);
    card->expire_year_month = year_month;
    ChargeModel::ApplyCardRule(*card);
    EXPECT_EQ(card->ExpireTime, DateTime(2000, 1, 1));
    EXPECT_FALSE(card->haveCard);
    EXPECT_EQ(card->pass_day, 1);
    EXPECT_TRUE(errors.Has(Format("no month {0}", year_month)));
  }
}

TEST_F(Charge, ThePlusCardCanBeBoughtWhenNotHeldOrFromItsRenewalDay) {
  EXPECT_FALSE(charge().isPlusCanBuy());  // no month cards yet
  const auto plus = New<month_card_info>();
  plus->card_sort_id = 2;
  plus->can_get_reward_num = 0;
  charge().month_plusinfo = plus;
  charge().month_plus_gold = nullptr;
  EXPECT_FALSE(charge().isPlusCanBuy());  // a reply without the plus gold
  // Both the card info and the plus gold must be there before the card can be bought; only then
  // does holding it matter.
  charge().month_plus_gold = Array<int32_t>{100, 120};
  EXPECT_TRUE(charge().isPlusCanBuy());
  plus->haveCard = true;
  // While the card is held, buying opens at midnight on day 25 of the month: one second earlier it
  // is still refused.
  charge().xufei_day = 25;
  SetServerClock({2026, 4, 24, 23, 59, 59});
  EXPECT_FALSE(charge().isPlusCanBuy());
  SetServerClock({2026, 4, 25, 0, 0, 0});
  EXPECT_TRUE(charge().isPlusCanBuy());
  EXPECT_TRUE(charge().isPlusCardValid());
  EXPECT_FALSE(charge().haveRewardCanget());
  plus->can_get_reward_num = 1;
  EXPECT_TRUE(charge().haveRewardCanget());
}

TEST_F(Charge, TheGoldBagCountsItsDaysLeftFromMidnightsAndTodaysShare) {
  const DateTime now{2026, 4, 10, 9, 0, 0};
  SetServerClock(now);
  charge().goldbaginfo = New<PackGoldBag::M2C_GOLD_BAG_INFO>();
  // From 10 to 13 April is three midnights, whatever the hour. Today's share adds one while it is
  // untaken, giving 4, and 3 once it is taken.
  charge().goldbaginfo->expire_time = SecondsOf(now.AddDays(3));
  charge().goldbaginfo->award_last_time = SecondsOf(DateTime(2026, 4, 9, 23, 59, 0));
  EXPECT_EQ(charge().GetLeftDay(), 4);
  EXPECT_FALSE(charge().todayGetFlag());
  // The two award times are two minutes apart but on either side of midnight, so the flag follows
  // the calendar day and not the time elapsed.
  charge().goldbaginfo->award_last_time = SecondsOf(DateTime(2026, 4, 10, 0, 1, 0));
  EXPECT_EQ(charge().GetLeftDay(), 3);
  EXPECT_TRUE(charge().todayGetFlag());
}

TEST_F(Charge, ARestartForgetsTheAccountsCardsAndCountsButKeepsTheStoresPrices) {
  charge().month_plusinfo = New<month_card_info>();
  charge().month_normalinfo = New<month_card_info>();
  charge().goldbaginfo = New<PackGoldBag::M2C_GOLD_BAG_INFO>();
  // The bought count sits on the product row, outside the model, so a restart has to reset it
  // there as well.
  Product(5)->total_buy_cnt = 2;
  charge().ONGetBillRes("sku=gold300&price=1");
  charge().OnRestart();
  EXPECT_FALSE(charge().month_plusinfo);
  EXPECT_FALSE(charge().month_normalinfo);
  EXPECT_FALSE(charge().goldbaginfo);
  EXPECT_EQ(Product(5)->total_buy_cnt, 0);
  EXPECT_TRUE(charge().GetGoogleBill("gold300"));
}

TEST_F(Charge, TheAchievementsDotIsDueForTheHeroOrAnyReadyReward) {
  EXPECT_FALSE(charge().CheckAchieveChargeReddot());
  const auto info = New<PackVoucherAchieve::M2C_VOUCHER_ACHIEVE_MAIN>();
  // The info has no reward list yet, and the check must cope with that.
  info->get_hero_status = 0;
  charge().voucher_achieve_info = info;
  EXPECT_FALSE(charge().CheckAchieveChargeReddot());
  const auto entry = New<PackVoucherAchieve::VoucherDetail>();
  entry->status = 2;
  info->datas = Array{entry};
  EXPECT_FALSE(charge().CheckAchieveChargeReddot());
  entry->status = 1;
  EXPECT_TRUE(charge().CheckAchieveChargeReddot());
  // Putting the entry back to 0 leaves the hero status as the sole reason for the dot.
  entry->status = 0;
  info->get_hero_status = 1;
  EXPECT_TRUE(charge().CheckAchieveChargeReddot());
}

// The month card's reminder counts as shown on the server day it was shown on, for each card sort and character
// apart, and as always shown before the stage that starts it.
TEST_F(Charge, TheMonthCardReminderCountsForItsOwnDayCardAndCharacter) {
  const auto at = [](DateTime time) {
    SetServerClock(time);
    TimeUtils::UpdateFrame();
  };
  entity::Character& role = *PluginMM::character->model->Character;
  role.max_tollgate_id = 103100;
  EXPECT_TRUE(ChargeUtils::TodayHaveShowMonthTip(2));
  // The stage limit is inclusive: 103100 still counts as shown, 103101 is the first that can be
  // reminded.
  role.max_tollgate_id = 103101;
  EXPECT_FALSE(ChargeUtils::TodayHaveShowMonthTip(2));
  at({2026, 4, 9, 23, 59, 0});
  ChargeUtils::SetShowMonthTip(2);
  EXPECT_TRUE(ChargeUtils::TodayHaveShowMonthTip(2));
  EXPECT_FALSE(ChargeUtils::TodayHaveShowMonthTip(1));
  // Two minutes later the day has changed, so the mark is void; the one set next still holds
  // almost 23 hours on.
  at({2026, 4, 10, 0, 1, 0});
  EXPECT_FALSE(ChargeUtils::TodayHaveShowMonthTip(2)) << "shown yesterday";
  ChargeUtils::SetShowMonthTip(2);
  at({2026, 4, 10, 23, 0, 0});
  EXPECT_TRUE(ChargeUtils::TodayHaveShowMonthTip(2));
  role.unique_key = "cd34";
  EXPECT_FALSE(ChargeUtils::TodayHaveShowMonthTip(2));
}

}  // namespace
}  // namespace dravik
