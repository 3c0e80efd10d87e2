#include "features/arena/fight/lineup_carousel.h"

#include "tests/support/test.h"

namespace dravik {
namespace {

/// Where a swipe over a card 300 wide lands among three line-ups.
TEST(LineupCarousel, ASwipeOfAThirdOfACardStepsOnceAndStopsAtTheEnds) {
  struct Case {
    float dx;
    int from;
    int to;
  };
  for (const auto& [dx, from, to] : {Case{99, 1, 1}, Case{-99, 1, 1}, Case{100, 1, 0}, Case{-100, 1, 2},
                                     Case{400, 0, 0}, Case{-400, 2, 2}, Case{-400, 0, 1}, Case{0, 2, 2}}) {
    SCOPED_TRACE(Format("{0} from {1}", dx, from));
    EXPECT_EQ(LineupCarousel::SwipedIndex(dx, 300, from, 3), to);
  }
}

}  // namespace
}  // namespace dravik
