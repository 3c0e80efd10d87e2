// The period activities against the sandbox: the list at login, home's icons opening the announced card before the
// start and the entrance after it, the list asked again in the second after a start, and the tip once the claims end.

#include "core/module/plugin_mm.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period_activity_control.h"
#include "net/records/active.h"
#include "tests/play/play.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kFestival = 7;
constexpr int kAnnounced = 8;
constexpr int kHarvest = 9;

class FestivalPlay : public PlayTest {
 protected:
  static PeriodActivityModel& Activities() { return *PluginMM::period_activity->model; }

  static Ref<PackActive::ActiveList> Entry(int active_id) {
    return Activities().ActiveList->Find([&](const auto& entry) { return entry->active_id == active_id; });
  }
};

TEST_F(FestivalPlay, TheListComesAtLoginAndTheFestivalOpensItsCardThenItsEntranceThenItsTip) {
  EnterGame();
  WaitUntil("the list", [] { return Activities().activity_get; });
  ASSERT_EQ(Activities().ActiveList->size(), 3U);
  const Ref<PackActive::ActiveList> festival = Entry(kFestival);
  EXPECT_EQ(festival->start_time, festival->entrace_time_second);
  EXPECT_EQ(*festival->left_time - festival->end_time, 24 * 3600);
  EXPECT_EQ(Entry(kHarvest)->start_time, festival->start_time);
  EXPECT_GT(Entry(kAnnounced)->start_time, festival->start_time);
  WaitUntil("the scores", [] { return Activities().SelfActiveData != nullptr; });
  EXPECT_EQ(Activities().GetTotalScore(kFestival), 450);
  WaitUntil("the stage records", [] { return Activities().Act_Tollgate_Map.contains(kFestival); });

  // Before its start the festival shows its card.
  ReachHome();
  ASSERT_LT(TimeUtils::GetServerTimeSec(), festival->start_time);
  Tap("active_7");
  WaitForPanel<PeriodActivityYuRePanel>();
  Tap("btn_exit");
  WaitUntil("the card's close", [] { return !UIManager::FindPanel<PeriodActivityYuRePanel>(); });

  // The second after the start, the client asks for the list again, and the icon opens the entrance.
  sandbox.game.RecordRequests();
  AdvanceServerClock(festival->start_time - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the list asked again",
            [&] { return sandbox.game.Requests<PackActive::C2M_GET_ACTIVE_ENTRACE_INFO>().size() == 1; });
  Tap("active_7");
  const Ref<PeriodActivityEnterPanel> entrance = WaitForPanel<PeriodActivityEnterPanel>();
  EXPECT_EQ(entrance->ActiveID, kFestival);
  EXPECT_FALSE(entrance->FindChild("tips_yugao")->IsActiveSelf());
  EXPECT_THAT(TextOf("times/Text"), testing::StartsWith("Ends in 6 days 23 hours"));
  Tap("btn_exit");
  WaitUntil("the entrance's close", [] { return !UIManager::FindPanel<PeriodActivityEnterPanel>(); });

  // Once the claims have ended, opening it only tells that it is over.
  AdvanceServerClock(*festival->left_time - TimeUtils::GetServerTimeSec() + 1);
  EXPECT_EQ(PluginMM::period_activity->ShowActityPanel(kFestival), nullptr);
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<PeriodActivityEnterPanel>());
}

}  // namespace
}  // namespace dravik
