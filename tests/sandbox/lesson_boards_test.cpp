#include "sandbox/server/handlers/campaign/lesson_boards.h"

#include <chrono>

#include "battle/protocol/fight_info.h"
#include "battle/protocol/fight_objects.h"
#include "sandbox/server/campaign/sample_fight.h"
#include "tests/support/test.h"

namespace dravik::sandbox {
namespace {

// Every prologue battle whose lessons point at moves gets a board and refills that carry them, quickly enough for a
// stage's entry however busy the machine, and the same for each attempt; the other battles keep the sample's board.
TEST(LessonBoards, EachLessonBattleGetsItsBoardAtOnceAndTheRestKeepTheirs) {
  struct Case {
    int32_t scene;
    int32_t passed;
    bool laid_out;
  };
  const Case cases[] = {{301001, 0, true},       {301002, 101010, true}, {301003, 101021, true},
                        {301003, 101030, true},  {301003, 101040, true}, {301003, 101050, false},
                        {301002, 101100, false}, {310001, 101100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("scene {0} after {1}", c.scene, c.passed));
    const auto first = SampleFight(1);
    const auto second = SampleFight(2);
    const auto before = first->items[0]->color;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(LayOutLessonBoard(*first, c.scene, c.passed), c.laid_out);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    LayOutLessonBoard(*second, c.scene, c.passed);
    if (!c.laid_out) {
      EXPECT_EQ(first->items[0]->color, before);
      continue;
    }
    EXPECT_EQ(*first->supply_random, *second->supply_random);
    for (int cell = 0; cell < first->items.size(); ++cell) {
      EXPECT_EQ(*first->items[cell]->color, *second->items[cell]->color);
      EXPECT_EQ(first->items[cell]->ice_layer.value_or(0), 0);
    }
    EXPECT_EQ(first->rules.size(), 1);
  }
}

}  // namespace
}  // namespace dravik::sandbox
