/*
 * Tests the arithmetic of merging heroes and feeding items: piece costs, experience turned into
 * levels, the number behind a level bar, and coin prices. Most cases are plain tables run against
 * static helpers. The last test builds a small widget tree, in which UpdateEatItems has to fill
 * the slots, report each one through a callback and return the experience of the items it placed.
 */
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/hero/card/hero_up_logic.h"
#include "features/hero/utils/eat_item_utils.h"
#include "features/hero/utils/equip_feeding.h"
#include "features/hero/utils/hero_utils.h"
#include "tests/support/test.h"
#include "tests/support/widgets.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/light/light_graphic.h"

namespace dravik {
namespace {

TEST(HeroPieces, AMergeCostsItsFirstStarStepsAndNoMoreThanThereAre) {
  // The cost is a running total over star steps: the first costs 5 and the first three 20. Ten
  // steps cost 480 and twelve still 480, so a count past the last step adds nothing.
  const struct {
    int32_t steps, pieces;
  } cases[] = {{0, 0}, {1, 5}, {3, 20}, {10, 480}, {12, 480}};
  for (const auto& c : cases) {
    const auto quality = New<entity::HeroQualityBase>();
    quality->merge_init_star_level = c.steps;
    EXPECT_EQ(HeroUtils::GetHechengNeed(quality), c.pieces) << c.steps;
  }
}

TEST(Feeding, ExperienceRaisesLevelsUpToTheCapAndKeepsWhatIsLeft) {
  // With a flat 300 a level, 1000 from level 10 pays for two levels, stops at cap 12 and leaves
  // 400. Owned and added experience are pooled: 100 + 500 pays for exactly two levels and leaves
  // 0.
  const auto need = [](int32_t) -> int64_t { return 300; };
  const struct {
    int32_t level, cap;
    int64_t owned, added, left;
    int32_t reached;
  } cases[] = {
      {10, 12, 0, 1000, 400, 12}, {10, 12, 50, 0, 50, 10}, {10, 20, 0, 299, 299, 10}, {10, 20, 100, 500, 0, 12}};
  for (const auto& c : cases) {
    // CalcUpgrade raises this variable in place and returns only the leftover, so each case needs
    // its own copy.
    int32_t level = c.level;
    EXPECT_EQ(EatitemUtils::CalcUpgrade(level, c.cap, c.owned, c.added, need), c.left) << c.added;
    EXPECT_EQ(level, c.reached) << c.added;
  }
  int32_t level = 3;
  // When a level needs MAX_NEED_EXP, the 500 come back whole and the level stays at 3, though the
  // cap of 99 is far off.
  EXPECT_EQ(EatitemUtils::CalcUpgrade(level, 99, 0, 500, [](int32_t) -> int64_t { return EatitemUtils::MAX_NEED_EXP; }),
            500);
  EXPECT_EQ(level, 3);
}

TEST(Feeding, OneNumberForLevelAndBarStaysBelowTheNextLevel) {
  // A full bar must not read as 6.0, which would be level 6 with an empty bar.
  EXPECT_FLOAT_EQ(HeroUpLogic::getExpValue(5, 1.0F), 5.9999F);
  EXPECT_FLOAT_EQ(HeroUpLogic::getExpValue(5, 0.25F), 5.25F);
}

TEST(Feeding, APieceCostsCoinsByItsQualityAndLevel) {
  // Level 2 costs half as much again as level 1: 5000 becomes 7500, and 11000 becomes 16500.
  // Qualities 0 and 5 have no price and give 0.
  const std::tuple<int, int, int64_t> cases[] = {{1, 1, 5000},  {2, 1, 7500},  {1, 2, 7000}, {3, 3, 18000},
                                                 {1, 4, 11000}, {2, 4, 16500}, {1, 5, 0},    {1, 0, 0}};
  for (const auto& [level, quality, coins] : cases) {
    EXPECT_EQ(EquipUtils::GetEquipUpgradeCoin(level, quality), coins) << level << " " << quality;
  }
  EXPECT_EQ(EquipUtils::GetEquipBaseSortId(1004), 1);
  EXPECT_EQ(EquipUtils::GetEquipBaseSortId(3001), 3);
}

using FeedingSlots = WidgetTest;

TEST_F(FeedingSlots, TheListFillsTheFirstSlotsAndTheRestWaitEmptyToBeAddedTo) {
  const Weak<SceneObject> slots = Add("list")->sceneObject();
  for (const char* name : {"upitem1", "upitem2", "upitem3"}) {
    const Weak<SceneObject> slot = Add(name, {0, 0, 100, 100}, slots)->sceneObject();
    Add("add", {0, 0, 100, 100}, slot);
    Add<LightGraphic>("itembox", {0, 0, 100, 100}, slot);
  }
  Array<Ref<EatItemInfo>> eaten;
  for (const int exp : {100, 250}) {
    const auto& unit = eaten.emplace_back(New<EatItemInfo>());
    unit->baseinfo = New<entity::EquipBase>();
    unit->baseinfo->add_exp = exp;
  }
  // Old data in the third slot shows that the update clears a slot it has no item for.
  mygui_ext::SetData(mygui_ext::FindChild(slots, "upitem3"), eaten[0]);
  Array<Ref<EatItemInfo>> drawn;
  const auto note = [&drawn](const Weak<SceneObject>&, const Ref<EatItemInfo>& unit) { drawn.push_back(unit); };

  EXPECT_EQ(EatitemUtils::UpdateEatItems(eaten, slots, 3, nullptr, note), 350);
  EXPECT_EQ(drawn, (Array<Ref<EatItemInfo>>{eaten[0], eaten[1], nullptr}));
  for (int i = 0; i < 3; ++i) {
    const Weak<SceneObject> slot = mygui_ext::FindChild(slots, "upitem" + std::to_string(i + 1));
    EXPECT_EQ(mygui_ext::GetData(slot).As<EatItemInfo>(), i < 2 ? eaten[i] : Ref<EatItemInfo>()) << i;
    EXPECT_EQ(mygui_ext::FindChild(slot, "add")->IsActiveSelf(), i == 2) << i;
  }
  // With one slot only the first item counts, so the custom experience function gives 7 and not
  // 14.
  EXPECT_EQ(EatitemUtils::UpdateEatItems(eaten, slots, 1, [](const Ref<EatItemInfo>&) -> int64_t { return 7; }, note),
            7);
  drawn.clear();
  EXPECT_EQ(EatitemUtils::UpdateEatItems(eaten, slots, 0, nullptr, note), 0);
  EXPECT_TRUE(drawn.empty());
}

}  // namespace
}  // namespace dravik
