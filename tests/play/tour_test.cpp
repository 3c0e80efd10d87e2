// The tour of ./run --headless --tour, from home through every window that its steps reach.

#include "sandbox/player/tour/tour.h"

#include <map>
#include <string>
#include <string_view>

#include "base/system/error.h"
#include "core/module/plugin_mm.h"
#include "data/defs/equip_defs.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "features/bag/package_control.h"
#include "features/bag/package_messages.h"
#include "features/bag/package_model.h"
#include "features/gang/gang_boss_control.h"
#include "features/gang/gang_boss_messages.h"
#include "features/gang/gang_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/character.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/heroes/summons.h"
#include "tests/play/play.h"
#include "ui/framework/panel/my_panel2.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using sandbox::Tour::Result;

class TourTest : public PlayTest {
 protected:
  /// Leaves the player only that much of a money, as steps taken again after outages may have spent the rest, and
  /// waits until the client's model holds it too.
  void LeaveOnly(std::string_view money, int64_t left, int64_t (*held)(const PackCharacter::Character&),
                 int64_t (*shown)()) {
    sandbox.game.ForEachSession([&](sandbox::Session& session) {
      sandbox::AccountChange change(session, sandbox::AccountOf(session));
      change.AddMoney(money, left - held(*sandbox::AccountOf(session).character));
      change.Send();
    });
    WaitUntil(std::string(money) + " spent", [&] { return shown() == left; });
  }
};

TEST_F(TourTest, OpensTheWindowOfEachStepFromHomeAndCountsTheOthersWithTheirReasons) {
  first_entry_offers = true;
  sandbox.grant_gm = true;  // As the unattended player's tour has it, for the console's windows.
  sandbox::SeedSummonsForTour();
  EnterGame();
  if (!IsHome()) GTEST_SKIP() << "the login enters a battle, not home";
  std::ostringstream out;
  const Result result = sandbox::Tour::Run(*this, std::nullopt, out);
  sandbox::Tour::PrintSummary(result, out);

  EXPECT_EQ(result.opened.size(), sandbox::Tour::StepNames().size());
  for (const std::string& window : result.opened) {
    EXPECT_THAT(out.str(), testing::HasSubstr("opened " + window + "\n"));
    EXPECT_FALSE(result.not_reached.contains(window)) << window;
  }
  EXPECT_THAT(out.str(), testing::ContainsRegex(Format("(^|\n){0} windows opened\n", result.opened.size())));
  EXPECT_GE(result.window_classes, result.not_reached.size() + result.seen.size());
  // Home's own layers are on the screen under every step, and no step ends in them.
  for (const std::string window : {"MainUIPanel", "BackgroundPanel"}) {
    EXPECT_TRUE(result.seen.contains(window)) << window;
    EXPECT_THAT(out.str(), testing::HasSubstr("\nseen " + window + "\n"));
    EXPECT_FALSE(result.not_reached.contains(window)) << window;
  }
  for (const std::string& window : result.seen) EXPECT_FALSE(result.opened.Contains(window)) << window;
  EXPECT_FALSE(result.not_reached.contains("MyPanel2")) << "a base is not a window";
}

// A soak's later rounds take the old guild boss's ranking without a battle of their own, on the row of the first
// round's: the next boss, after the day's end, starts with an empty ranking, on which the tab opens nothing, and the
// road fights that boss first.
TEST_F(TourTest, TheOldGuildBossRankingIsReachedAgainAtTheNextBoss) {
  EnterGame();
  if (!IsHome()) GTEST_SKIP() << "the login enters a battle, not home";
  sandbox::Tour::TakeSteps(*this, {"GangFinishPanel", "GangBossToplistPanel"});
  const Ref<PackGangBoss::B2C_GANG_BOSS_INFO>& state = PluginMM::gang_boss->model->boss_info;
  const int32_t next_time = state->boss_base->next_time;
  const Array<Ref<MyPanel2>> home = sandbox::Tour::ShownWindows();
  AdvanceServerClock(next_time - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the next boss", [&] { return state->boss_base->end_time > next_time; });
  ASSERT_TRUE(state->toplist.empty());
  sandbox::Tour::CloseBackTo(home);

  EXPECT_EQ(sandbox::Tour::TakeSteps(*this, {"GangBossToplistPanel"}), Array<std::string>{"GangBossToplistPanel"});
  EXPECT_FALSE(state->toplist.empty());
  EXPECT_THROW(sandbox::Tour::TakeSteps(*this, {"NoSuchWindow"}), UsageError);
}

// Steps taken again after outages may have spent the gold that the founding costs: the founding's step still founds
// the guild that the later steps are members of.
TEST_F(TourTest, TheGuildIsFoundedAfterEarlierStepsSpentItsGold) {
  EnterGame();
  if (!IsHome()) GTEST_SKIP() << "the login enters a battle, not home";
  LeaveOnly("gold", 100, [](const PackCharacter::Character& held) -> int64_t { return held.gold.value_or(0); },
            []() -> int64_t { return PluginMM::character->model->Character->gold; });
  EXPECT_EQ(sandbox::Tour::TakeSteps(*this, {"GangMainPanel", "GangWeiwangTipsPanel"}),
            (Array<std::string>{"GangMainPanel", "GangWeiwangTipsPanel"}));
  EXPECT_TRUE(PluginMM::gang->HasGang());
}

// The same of the energy that the festival ladder's fight charges: its tips and its finish are still reached.
TEST_F(TourTest, TheLadderIsFoughtAfterEarlierStepsSpentItsEnergy) {
  EnterGame();
  if (!IsHome()) GTEST_SKIP() << "the login enters a battle, not home";
  LeaveOnly("vit", 5, [](const PackCharacter::Character& held) -> int64_t { return held.vit.value_or(0); },
            []() -> int64_t { return PluginMM::character->model->Character->vit; });
  EXPECT_EQ(sandbox::Tour::TakeSteps(*this, {"ActiveTollgateTipsPanel", "ActiveTollgateFinishPanel"}),
            (Array<std::string>{"ActiveTollgateTipsPanel", "ActiveTollgateFinishPanel"}));
}

// And of the scrolls that battles use: the line-up's scroll picker, on the first stage once it is won, is still reached
// with none left in the bag.
TEST_F(TourTest, TheLineUpsScrollPickerIsReachedAfterEarlierBattlesSpentTheScrolls) {
  EnterGame();
  if (!IsHome()) GTEST_SKIP() << "the login enters a battle, not home";
  const auto scrolls = [] {
    std::map<int32_t, int64_t> held;
    for (const auto& stack : PluginMM::package->model->ItemList) {
      const Ref<entity::EquipBase> base = stack->equipbase();
      if (base && stack->stack_num > 0 && base->equip_sort_id == EquipDefs::EQIIP_SORT_ID_SKILL)
        held[base->id] += stack->stack_num;
    }
    return held;
  };
  WaitUntil("the bag's scrolls", [&] { return !scrolls().empty(); });
  const std::map<int32_t, int64_t> held = scrolls();
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::AccountChange change(session, sandbox::AccountOf(session));
    for (const auto& [scroll, count] : held) change.TakeItem(scroll, count);
    change.Send();
  });
  WaitUntil("the scrolls spent", [&] { return scrolls().empty(); });
  EXPECT_EQ(sandbox::Tour::TakeSteps(*this, {"StageWon", "LineUpScrolls"}),
            (Array<std::string>{"AppStoreRatePanel", "ZhenrongSelectJuanzhouPanel"}));
}

TEST_F(TourTest, TheDriversDragMovesTheTownAndItsWheelZoomsIt) {
  EnterGame();
  WaitUntil("the buildings", [] { return PluginMM::mainCity->GetCityBuilding(1) != nullptr; });
  RunFor(1);
  const auto camera_at = [] { return Camera::Main()->transform()->Position(); };
  const Vector3 start = camera_at();
  Drag(Vector2(270, 480), Vector2(170, 480), 20);
  RunFor(2);
  const Vector3 dragged = camera_at();
  EXPECT_GT(glm::distance(dragged, start), 1) << "the drag reached no town";

  TurnWheel(Vector2(270, 480), 3);
  RunFor(1);
  EXPECT_GT(glm::distance(camera_at(), dragged), 1) << "the wheel zoomed nothing";
}

// A soak's rounds keep the tour's order; the later ones leave out what shows once, and none moves the clock.
TEST(TourSoak, ItsRoundsAreTheToursStepsInOrderLessWhatCannotRepeat) {
  const Array<std::string> tour = sandbox::Tour::StepNames();
  const Array<std::string> first = sandbox::Tour::SoakStepNames(true);
  const Array<std::string> later = sandbox::Tour::SoakStepNames(false);
  const auto in_order = [](const Array<std::string>& part, const Array<std::string>& whole) {
    size_t at = 0;
    for (const std::string& name : whole) at += at < part.size() && part[at] == name;
    return at == part.size();
  };
  EXPECT_TRUE(in_order(first, tour));
  EXPECT_TRUE(in_order(later, first));
  EXPECT_FALSE(first.Contains("ChampionshipEndRewardPanel"));  // The season's end moves the clock on.
  EXPECT_TRUE(first.Contains("GangCreatePanel"));
  EXPECT_FALSE(later.Contains("GangCreatePanel"));  // The guild stands once founded.
  EXPECT_TRUE(later.Contains("ArenaMainPanel"));
  // The announced activity starts two days on, after which its entrance opens the activity, no longer its preview.
  EXPECT_TRUE(first.Contains("PeriodActivityYuRePanel"));
  EXPECT_FALSE(later.Contains("PeriodActivityYuRePanel"));
}

}  // namespace
}  // namespace dravik
