// What an equipment ten-draw costs: the draws that the tickets held pay, the diamonds of the rest, and the ten-draw's
// badge.

#include "features/summon/screens/equip_summon_panel.h"
#include "tests/support/test.h"

namespace dravik {
namespace {

PackGetEquip::EquipPool PoolOf(int32_t e1, int32_t g1, int32_t g10) {
  PackGetEquip::EquipPool pool;
  pool.id = 1;
  pool.equip_id = 21010041;
  pool.equip_num_for_1 = e1;
  pool.equip_num_for_10 = e1 * 10;
  pool.is_use_gold = 1;
  pool.gold_num_for_1 = g1;
  pool.gold_num_for_10 = g10;
  return pool;
}

TEST(EquipSummonCost, TheTicketsPayWholeDrawsAndDiamondsTheRest) {
  struct Case {
    int32_t e1, g1, g10;
    int64_t held;
    int32_t draws;
    int64_t tickets, rest;
  };
  for (const Case& c : {
           Case{1, 100, 900, 9, 9, 9, 0},     // the rest is free
           Case{1, 100, 1000, 9, 9, 9, 100},  // two kinds of cost
           Case{3, 100, 1000, 8, 2, 6, 800},  // a ticket left over
           Case{1, 100, 1000, 25, 10, 10, 0},
           // A ticket price of 0 or less from the tables pays no draws, and divides by nothing.
           Case{0, 100, 900, 9, 0, 0, 900},
           Case{-2, 100, 900, 9, 0, 0, 900},
       }) {
    const auto cost = EquipSummonPanel::SplitTen(PoolOf(c.e1, c.g1, c.g10), c.held);
    EXPECT_EQ(cost.ticket_draws, c.draws) << c.e1 << " " << c.held;
    EXPECT_EQ(cost.tickets, c.tickets) << c.e1 << " " << c.held;
    EXPECT_EQ(cost.rest, c.rest) << c.e1 << " " << c.held;
  }
}

TEST(EquipSummonCost, TheBadgeIsTheTenDrawsShareOffInWholePercents) {
  EXPECT_EQ(EquipSummonPanel::Discount(PoolOf(1, 100, 900)), 10);
  EXPECT_EQ(EquipSummonPanel::Discount(PoolOf(1, 100, 950)), 5);
  EXPECT_EQ(EquipSummonPanel::Discount(PoolOf(1, 300, 2700)), 10);
  EXPECT_EQ(EquipSummonPanel::Discount(PoolOf(1, 7, 60)), 14);
  EXPECT_EQ(EquipSummonPanel::Discount(PoolOf(1, 0, 60)), 0);
}

}  // namespace
}  // namespace dravik
