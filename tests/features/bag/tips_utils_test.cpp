/*
 * Checks that TipsUtils::DivideUp rounds a price up to whole diamonds: 626 at 625 each costs 2,
 * while exactly 625 costs 1.
 */
#include "features/bag/tips_utils.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

TEST(TipsUtils, CostsRoundUpAndADivisorOfZeroBuysNothing) {
  struct Case {
    int64_t amount, per_diamond, diamonds;
  };
  for (const Case& c : {Case{1, 625, 1}, Case{625, 625, 1}, Case{626, 625, 2}, Case{0, 625, 0}, Case{5, 2, 3},
                        Case{25, 10, 3}, Case{35, 0, 0}}) {
    EXPECT_EQ(TipsUtils::DivideUp(c.amount, c.per_diamond), c.diamonds) << c.amount << " / " << c.per_diamond;
  }
}

}  // namespace
}  // namespace dravik
