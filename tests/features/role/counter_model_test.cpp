#include "features/role/counter_model.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

/// A counter and a sub-counter count their uses left alike: what is stored up less what is spent, never below none,
/// as a server that lowered the allowance under the spent uses sends.
TEST(UsesLeft, IsWhatIsStoredUpLessWhatIsSpentAndNeverBelowNone) {
  struct Case {
    int32_t count;
    int32_t stored;
    int32_t left;
  };
  for (const Case& c : {Case{0, 5, 5}, Case{2, 5, 3}, Case{5, 5, 0}, Case{6, 5, 0}}) {
    const auto counter = Make<PackCounters::counter>([&](auto& r) {
      r.base_id = 1;
      r.count = c.count;
      r.now_storeup_count = c.stored;
    });
    const auto sub = Make<PackCounters::SubCounter>([&](auto& r) {
      r.base_id = 3;
      r.subcounter_id = 7;
      r.count = c.count;
      r.now_storeup_count = c.stored;
    });
    EXPECT_EQ(UsesLeft(counter), c.left) << c.count << " of " << c.stored;
    EXPECT_EQ(UsesLeft(sub), c.left) << c.count << " of " << c.stored;
  }
  EXPECT_EQ(UsesLeft(Ref<PackCounters::counter>()), 0);
  EXPECT_EQ(UsesLeft(Ref<PackCounters::SubCounter>()), 0);
}

// The label reads the uses left over those stored, after the icon: a sub-counter's alike, and none without a counter.
TEST(UsesText, TheUsesLeftOverThoseStoredAfterTheIcon) {
  const auto counter = Make<PackCounters::counter>([](auto& r) {
    r.count = 2;
    r.now_storeup_count = 5;
  });
  EXPECT_EQ(UsesText(counter, "#615"), "#6153/5");
  EXPECT_EQ(UsesText(counter), "3/5");
  const auto overspent = Make<PackCounters::SubCounter>([](auto& r) {
    r.base_id = 3;
    r.subcounter_id = 7;
    r.count = 6;
    r.now_storeup_count = 4;
  });
  EXPECT_EQ(UsesText(overspent, "#21"), "#210/4");
  EXPECT_EQ(UsesText(Ref<PackCounters::counter>(), "#579"), "#5790/0");
  EXPECT_EQ(UsesText(Ref<PackCounters::SubCounter>()), "0/0");
}

}  // namespace
}  // namespace dravik
