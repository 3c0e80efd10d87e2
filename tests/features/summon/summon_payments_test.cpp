#include <optional>

#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/store/summon.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/hero_summon_payments.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"

namespace dravik {
namespace {

using Step = SummonPayment::Step;

constexpr int32_t kTicket = 21010021;
constexpr int32_t kTicket2 = 21010023;
constexpr int32_t kCouponA = 21011301;
constexpr int32_t kCouponB = 21011302;
constexpr int32_t kCouponC = 21011303;
constexpr int32_t kDiamond = 21011702;

/// A ticket pool of one ticket a draw and ten for ten, 100 diamonds a draw and 1000 for ten.
struct Pool {
  PackGetHero::HeroPool record;
  entity::HeroPool row;

  Pool(int32_t e1 = 1, int32_t e10 = 10, int32_t g1 = 100, int32_t g10 = 1000, bool gold = true, bool tickets = true) {
    record.id = 1;
    record.equip_id = tickets ? kTicket : 0;
    record.equip_id2 = tickets ? kTicket2 : 0;
    record.equip_num_for_1 = e1;
    record.equip_num_for_10 = e10;
    record.is_use_gold = gold ? 1 : 0;
    record.gold_num_for_1 = g1;
    record.gold_num_for_10 = g10;
    record.free_id = 1;
    row.equip_id = record.equip_id;
    row.equip_id2 = record.equip_id2;
    row.equip_num_for_1 = e1;
    row.gold_num_for_1 = g1;
    row.gold_num_for_10 = g10;
  }
  Pool& Coupons(Array<int32_t> ids, int32_t saves_items, int32_t saves_gold) {
    row.coupon_equip_ids = std::move(ids);
    row.coupon_equip_num = saves_items;
    row.coupon_gold_num = saves_gold;
    return *this;
  }
};

SummonPayment::Held Holding(int64_t q1, int64_t q2, int64_t diamonds, std::map<int32_t, int64_t> coupons = {}) {
  SummonPayment::Held held;
  held.equip1 = q1;
  held.equip2 = q2;
  held.diamonds = diamonds;
  held.count = [coupons](int32_t id) {
    const auto found = coupons.find(id);
    return found == coupons.end() ? 0 : found->second;
  };
  return held;
}

/// The plans read the language's texts, which come with the client.
class SummonPayments : public PlayTest {
 protected:
  void SetUp() override {
    PlayTest::SetUp();
    EnterGame();
  }
};

/// The costs as "item:held>left" in order.
std::string CostsOf(const SummonPayment& plan) {
  std::string text;
  for (const auto& cost : plan.costs) text += Format("{0}:{1}>{2} ", cost->equip_id, cost->left, cost->right);
  return text;
}

TEST_F(SummonPayments, OneDrawTakesTheFreeDrawThenTheTicketsThenDiamonds) {
  Pool pool;
  auto held = Holding(5, 5, 1000);
  held.free = true;
  const SummonPayment free = SummonPayment::One(pool.record, pool.row, held);
  EXPECT_EQ(free.step, Step::Send);
  EXPECT_TRUE(free.free);
  EXPECT_FALSE(free.use_equip);

  const SummonPayment ticket = SummonPayment::One(pool.record, pool.row, Holding(1, 0, 0));
  EXPECT_EQ(ticket.step, Step::Send);
  EXPECT_TRUE(ticket.use_equip);

  const SummonPayment second = SummonPayment::One(pool.record, pool.row, Holding(0, 1, 0));
  EXPECT_TRUE(second.use_equip2);
  EXPECT_FALSE(second.use_equip);

  const SummonPayment diamonds = SummonPayment::One(pool.record, pool.row, Holding(0, 0, 250));
  EXPECT_EQ(diamonds.step, Step::AskDiamonds);
  EXPECT_TRUE(diamonds.use_gold);
  EXPECT_EQ(diamonds.left, 250);
  EXPECT_EQ(diamonds.right, 150);

  EXPECT_EQ(SummonPayment::One(pool.record, pool.row, Holding(0, 0, 99)).step, Step::Mall);
  Pool no_gold(1, 10, 100, 1000, false);
  EXPECT_EQ(SummonPayment::One(no_gold.record, no_gold.row, Holding(0, 0, 5000)).step, Step::Tip);
  Pool nothing(1, 10, 100, 1000, false, false);
  const SummonPayment neither = SummonPayment::One(nothing.record, nothing.row, Holding(0, 0, 5000));
  EXPECT_EQ(neither.text, "error! can not use equip, can not use gold");
}

TEST_F(SummonPayments, ACouponAsksForBothCostsAndLowersTheDiamonds) {
  Pool pool(2, 20);
  pool.Coupons({kCouponA, kCouponB}, 1, 20);
  const SummonPayment ticket = SummonPayment::One(pool.record, pool.row, Holding(3, 0, 0, {{kCouponB, 2}}));
  EXPECT_EQ(ticket.step, Step::AskCosts);
  EXPECT_EQ(ticket.coupon_id, kCouponB);
  EXPECT_EQ(CostsOf(ticket), Format("{0}:3>2 {1}:2>1 ", kTicket, kCouponB));

  const SummonPayment diamonds = SummonPayment::One(pool.record, pool.row, Holding(0, 0, 500, {{kCouponA, 1}}));
  EXPECT_EQ(diamonds.step, Step::AskCosts);
  EXPECT_TRUE(diamonds.use_gold);
  EXPECT_EQ(CostsOf(diamonds), Format("{0}:500>420 {1}:1>0 ", kDiamond, kCouponA));
}

// The Standard Summon's coupons take diamonds off and no scroll, and still go with the scrolls' draws, as the server
// that splits them counts: a scroll's draw asks for both costs, ten scrolls take ten draws' worth of coupons, and the
// coupons of a draw that scrolls pay in part go on those draws first.
TEST_F(SummonPayments, CouponsGoWithTheScrollsFirstThoughTheySaveNoScroll) {
  Pool pool(1, 10, 100, 900);
  pool.Coupons({kCouponA, kCouponB}, 0, 20);
  const std::map<int32_t, int64_t> coupons = {{kCouponA, 10}, {kCouponB, 10}};
  const SummonPayment one = SummonPayment::One(pool.record, pool.row, Holding(1, 0, 3000, coupons));
  EXPECT_EQ(one.step, Step::AskCosts);
  EXPECT_TRUE(one.use_equip);
  EXPECT_EQ(one.coupon_id, kCouponA);
  EXPECT_EQ(CostsOf(one), Format("{0}:1>0 {1}:10>9 ", kTicket, kCouponA));
  EXPECT_EQ(one.text, Lang::GetString("summon_sfzhxhdj_onsale", DB::EquipBaseDic[kTicket]->title, 1,
                                      DB::EquipBaseDic[kCouponA]->title));

  const SummonPayment ten = SummonPayment::Ten(pool.record, pool.row, Holding(11, 0, 3000, coupons));
  EXPECT_EQ(ten.step, Step::AskCosts);
  EXPECT_EQ(ten.equip_time, 10);
  EXPECT_EQ(ten.coupon_id1, kCouponA);
  EXPECT_EQ(ten.coupon_id1_num, 9);
  EXPECT_EQ(ten.coupon_id2_num, 0);
  EXPECT_EQ(CostsOf(ten), Format("{0}:11>1 {1}:10>1 ", kTicket, kCouponA));

  // Five scrolls and two coupons: both coupons go on scrolls' draws, and the five draws left cost 400.
  const SummonPayment five = SummonPayment::Ten(pool.record, pool.row, Holding(5, 0, 1000, {{kCouponA, 2}}));
  EXPECT_EQ(five.step, Step::AskCosts);
  EXPECT_EQ(five.equip_time, 5);
  EXPECT_EQ(five.equip2_times, 0);
  EXPECT_EQ(five.coupon_id1, kCouponA);
  EXPECT_EQ(five.coupon_id1_num, 2);
  EXPECT_EQ(CostsOf(five), Format("{0}:1000>600 {1}:5>0 {2}:2>0 ", kDiamond, kTicket, kCouponA));
  EXPECT_EQ(five.text,
            Lang::GetString("summon_sfzhxhdj",
                            Lang::GetString("consume_moshi", 400) + " " +
                                Format("{0}*5 ", DB::EquipBaseDic[kTicket]->title) + Lang::GetString("summon_zkq"),
                            ""));
  EXPECT_EQ(SummonPayment::Ten(pool.record, pool.row, Holding(5, 0, 399, {{kCouponA, 2}})).step, Step::Mall);
  // More coupons than the scrolls' draws: those left over lower the diamonds' draws.
  const SummonPayment more = SummonPayment::Ten(pool.record, pool.row, Holding(5, 0, 1000, coupons));
  EXPECT_EQ(more.coupon_id1_num, 9);
  EXPECT_EQ(CostsOf(more), Format("{0}:1000>680 {1}:5>0 {2}:10>1 ", kDiamond, kTicket, kCouponA));
}

TEST_F(SummonPayments, TenDrawsSplitTicketsAndDiamonds) {
  Pool pool;
  const SummonPayment items = SummonPayment::Ten(pool.record, pool.row, Holding(10, 0, 0));
  EXPECT_EQ(items.step, Step::Send);
  EXPECT_EQ(items.equip_time, 10);

  // Four draws of the first ticket, three of the second, three in diamonds.
  const SummonPayment mixed = SummonPayment::Ten(pool.record, pool.row, Holding(4, 3, 2000));
  EXPECT_EQ(mixed.step, Step::AskCosts);
  EXPECT_EQ(mixed.equip_time, 4);
  EXPECT_EQ(mixed.equip2_times, 3);
  EXPECT_EQ(CostsOf(mixed), Format("{0}:2000>1700 {1}:4>0 {2}:3>0 ", kDiamond, kTicket, kTicket2));
  EXPECT_EQ(mixed.text,
            Lang::GetString("summon_sfzhxhmshdj2",
                            Format("{0}*4 {1}*3 ", DB::EquipBaseDic[kTicket]->title, DB::EquipBaseDic[kTicket2]->title),
                            300));
  EXPECT_EQ(SummonPayment::Ten(pool.record, pool.row, Holding(4, 3, 299)).step, Step::Mall);

  const SummonPayment all_diamonds = SummonPayment::Ten(pool.record, pool.row, Holding(0, 0, 1500));
  EXPECT_EQ(all_diamonds.step, Step::AskDiamonds);
  EXPECT_EQ(all_diamonds.right, 500);
  EXPECT_EQ(all_diamonds.equip_time, 0);

  // The second ticket pays only mixed draws: a pool without diamonds refuses.
  Pool no_gold(1, 10, 100, 1000, false);
  EXPECT_EQ(SummonPayment::Ten(no_gold.record, no_gold.row, Holding(2, 20, 0)).step, Step::Tip);
}

TEST_F(SummonPayments, TenDrawsUseAtMostTwoKindsOfCouponUpToTenDrawsWorth) {
  Pool pool;
  pool.Coupons({kCouponA, kCouponB, kCouponC}, 0, 20);
  int64_t used = 0;
  const auto coupons =
      SummonPayment::GetCouponEquipList(pool.row, SummonPayment::MaxCoupons(pool.row), used,
                                        Holding(0, 0, 0, {{kCouponA, 6}, {kCouponB, 7}, {kCouponC, 5}}));
  EXPECT_EQ(used, 10);
  ASSERT_EQ(coupons.size(), 2);
  EXPECT_EQ(coupons[1]->left - coupons[1]->right, 4);

  const SummonPayment ten =
      SummonPayment::Ten(pool.record, pool.row, Holding(0, 0, 1000, {{kCouponA, 6}, {kCouponB, 7}}));
  EXPECT_EQ(ten.coupon_id1, kCouponA);
  EXPECT_EQ(ten.coupon_id1_num, 6);
  EXPECT_EQ(ten.coupon_id2, kCouponB);
  EXPECT_EQ(ten.coupon_id2_num, 4);
  EXPECT_EQ(CostsOf(ten), Format("{0}:1000>200 {1}:6>0 {2}:7>3 ", kDiamond, kCouponA, kCouponB));

  Pool free_draws(1, 10, 0, 0);
  free_draws.Coupons({kCouponA}, 0, 20);
  EXPECT_EQ(SummonPayment::MaxCoupons(free_draws.row), 0);
  EXPECT_TRUE(SummonPayment::GetCouponEquipList(free_draws.row, 0, used, Holding(0, 0, 0, {{kCouponA, 3}})).empty());
  EXPECT_EQ(used, 0);
}

// Paid in diamonds with coupons, ten draws take the price lowered by the coupons; a diamond pool's text names the full
// price of ten, a ticket pool's without tickets the lowered one.
TEST_F(SummonPayments, ATenDrawWithCouponsNamesADiamondPoolsFullPriceAndATicketPoolsLoweredOne) {
  for (const bool tickets : {false, true}) {
    Pool pool(1, 10, 100, 1000, true, tickets);
    pool.Coupons({kCouponA}, 0, 20);
    const SummonPayment ten = SummonPayment::Ten(pool.record, pool.row, Holding(0, 0, 2000, {{kCouponA, 3}}));
    EXPECT_EQ(ten.step, Step::AskCosts) << tickets;
    EXPECT_EQ(ten.text, Lang::GetString("summon_sfzhxhms_hdzj", tickets ? 940 : 1000)) << tickets;
    EXPECT_EQ(CostsOf(ten), Format("{0}:2000>1060 {1}:3>0 ", kDiamond, kCouponA)) << tickets;
    EXPECT_EQ(ten.coupon_id1_num, 3) << tickets;
  }
}

TEST_F(SummonPayments, ATicketThatCostsNothingPaysNoDrawsAndDividesNothing) {
  // The coupon takes the whole ticket off a draw: the tickets pay nothing, the draws go to diamonds.
  Pool coupon_pays_all;
  coupon_pays_all.Coupons({kCouponA}, 1, 20);
  const SummonPayment ten =
      SummonPayment::Ten(coupon_pays_all.record, coupon_pays_all.row, Holding(2, 0, 2000, {{kCouponA, 3}}));
  EXPECT_EQ(ten.step, Step::AskCosts);
  EXPECT_EQ(ten.equip_time, 0);
  EXPECT_EQ(ten.equip2_times, 0);
  EXPECT_EQ(CostsOf(ten), Format("{0}:2000>1060 {1}:3>0 ", kDiamond, kCouponA));

  Pool free_tickets(0, 10);
  const SummonPayment mixed = SummonPayment::Ten(free_tickets.record, free_tickets.row, Holding(5, 0, 2000));
  EXPECT_EQ(mixed.equip_time, 0);
  EXPECT_EQ(CostsOf(mixed), Format("{0}:2000>1000 ", kDiamond));
}

TEST_F(SummonPayments, TheTenDrawBadgeAndTheRatesRoundAsShown) {
  struct Case {
    int32_t one, ten;
    std::optional<int32_t> badge;
  };
  // Ten that cost less than ten single ones show the badge, even at a saving below one percent.
  for (const Case& c :
       {Case{1, 9, 10}, Case{1, 10, std::nullopt}, Case{100, 900, 10}, Case{150, 1350, 10}, Case{100, 750, 25},
        Case{0, 5, std::nullopt}, Case{150, 1499, 0}, Case{100, 1100, std::nullopt}}) {
    EXPECT_EQ(HeroSummonPanel::TenDiscount(c.one, c.ten), c.badge) << c.one << " / " << c.ten;
  }
  EXPECT_EQ(SummonShareText(2, 3), "67");
  EXPECT_EQ(SummonShareText(600, 1000), "60");
  EXPECT_EQ(SummonShareText(0, 0), "0");
}

// A store-review build asks in its own words, and charges a mixed ten-draw's whole price in diamonds.
TEST_F(SummonPayments, TheReviewBuildAsksInItsOwnWordsForTheWholePrice) {
  Pool pool;
  SummonPayment::Held held = Holding(0, 0, 2000);
  held.review = true;
  const SummonPayment one = SummonPayment::One(pool.record, pool.row, held);
  EXPECT_EQ(one.step, Step::AskDiamonds);
  EXPECT_EQ(one.text, Format("你将消费魔石{0}/{1}购买金币2000，额外附赠一次召唤，是否确认购买？", 100, 2000));
  EXPECT_EQ(one.right, 1900);

  held.equip1 = 4;
  held.equip2 = 3;
  const SummonPayment mixed = SummonPayment::Ten(pool.record, pool.row, held);
  EXPECT_EQ(mixed.step, Step::AskDiamonds);
  EXPECT_EQ(mixed.text, Format("你将消费魔石{0}/{1}购买金币20000，额外附赠一次召唤，是否确认购买？", 1000, 2000));
  EXPECT_EQ(mixed.right, 1000);
  EXPECT_EQ(mixed.equip_time, 0);
  EXPECT_EQ(mixed.equip2_times, 0);
  held.diamonds = 999;
  EXPECT_EQ(SummonPayment::Ten(pool.record, pool.row, held).step, Step::Mall);
}

}  // namespace
}  // namespace dravik
