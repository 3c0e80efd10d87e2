// The guides of the game's modes, each on the state that it waits for: the arena's two lessons,
// the event stages' first roll and the world boss at rest.

#include "core/module/plugin_mm.h"
#include "features/activity/event/event_panels.h"
#include "features/arena/arena_main_panel.h"
#include "features/arena/fight/arena_vs_panel.h"
#include "features/arena/levels/arena_jicheng_panel.h"
#include "features/boss/world/panels/world_boss_main_panel.h"
#include "features/boss/world/world_boss_control.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/boss/world/world_boss_model.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/guide/guide_base.h"
#include "features/guide/guide_conditions.h"
#include "features/guide/panels/guide_arrow_panel.h"
#include "features/guide/register_click_info.h"
#include "features/task/task_guide_control.h"
#include "platform/canvas/canvas_group.h"
#include "sandbox/player/tour/roads.h"
#include "tests/play/guide/guide_states.h"
#include "tests/play/play.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using task_guide::GuideArrowPanel;
using task_guide::GuideBase;

class ModeGuides : public GuidesAtHome {};

// The arena's home tells its lesson, which is kept on the client alone; its opponents tell the next, which the server
// is told of once, and which then keeps the first from coming back.
TEST_F(ModeGuides, TheArenasLessonsTellTheHomeAndThenTheOpponents) {
  ForgetGuides(*this, {70, 80});
  sandbox::Roads::OpenHubCard<ArenaJichengPanel>(*this, kArenaCard);  // The season's carry-over comes first.
  for (const char* button : {"btn_jicheng", "btn_continue", "btn_ok"}) Tap(WaitForNode(button));
  Tap("wanfa_2");  // Back in the hub.
  WaitForPanel<ArenaMainPanel>();
  const Ref<GuideArrowPanel> home = ExpectPointer(70, "bg");
  EXPECT_EQ(home->register_info()->dialog_id, "taskguide_task8_01");
  TapBeside();
  WaitForPointerGone(home);
  RunFor(1);
  EXPECT_EQ(GuideReports(*this, 70), 0);

  Tap("btn_check");
  WaitForPanel<ArenaVsPanel>();
  const Ref<GuideArrowPanel> opponents = ExpectPointer(80, "state_select");
  EXPECT_EQ(opponents->register_info()->dialog_id, "taskguide_task8_02");
  TapBeside();
  WaitForPointerGone(opponents);
  WaitUntil("the report", [&] { return GuideReports(*this, 80) == 1; });
  EXPECT_FALSE(task_guide::GuideManager::CheckTaskGuide_Arena_70());
}

// The first roll of the event stages marks the change, and while the reels spin the guide waits for the first card,
// whose stages then point at the first one that can be fought; the second guide reports both.
TEST_F(ModeGuides, TheFirstRollPointsAtTheFirstCardAndThenAtItsFirstStage) {
  ForgetGuides(*this, {179, 180, 181});
  const Ref<EventPanel> machine = sandbox::Roads::OpenHubCard<EventPanel>(*this, kEventCard);
  Tap("btn_go");
  WaitForPanel<EventUseCoinPanel>();
  Tap("btn_ok");
  WaitUntil("the change marked", [] { return PluginMM::task_guide->model->IsGuideComplete(179); });
  const Ref<GuideArrowPanel> card = ExpectPointer(180, "btn_go_fight");
  EXPECT_EQ(card->target()->Parent()->name, "card1");
  WaitUntil("the reels stop", [&] { return !machine->IsRolling(); }, 10);
  Tap(card->target());
  WaitForPanel<EventEnterPanel>();
  const Ref<GuideArrowPanel> stage = ExpectPointer(181, "btn_fight");
  EXPECT_TRUE(stage->target()->IsActiveInHierarchy());
  Tap(stage->target());
  WaitUntil("both reported", [&] { return GuideReports(*this, 181) == 1 && GuideReports(*this, 180) >= 1; });
}

// Between two bosses the boss's window tells when the next comes, where during a fight it points at the fight.
TEST_F(ModeGuides, TheWorldBossAtRestTellsItsWholeBottom) {
  ForgetGuides(*this, {210});
  const Ref<WorldBossMainPanel> window = sandbox::Roads::OpenHubCard<WorldBossMainPanel>(*this, kWorldBossCard);
  const auto& info = PluginMM::world_boss->model->boss_info;
  ASSERT_TRUE(info && info->end_time >= TimeUtils::GetServerTimeSec());
  Tap(window->FindChild("btn_exit"));
  WaitUntil("the window closed", [&] { return !window->IsShow(); });
  AdvanceServerClock(info->end_time - TimeUtils::GetServerTimeSec() + 60);
  Tap("wanfa_6");  // Back in the hub.
  WaitForPanel<WorldBossMainPanel>();
  const Ref<GuideArrowPanel> pointer = ExpectPointer(210, "bottom");
  EXPECT_EQ(pointer->register_info()->dialog_id, "taskguide_task210");
  TapBeside();
  WaitUntil("the report", [&] { return GuideReports(*this, 210) == 1; });
}

// A newcomer had no standing in a season before: the hub's arena card opens the arena's home, with no season's
// carry-over before it.
class NewcomersModeGuides : public PlayTest {};

TEST_F(NewcomersModeGuides, TheFirstArenaVisitOpensTheArenaWithNoCarryOver) {
  ReachNewcomerHome(*this, 101050, 5);
  int carry_overs = 0;
  const Ref<Object> watch = New<Object>();
  MyPanel2::OnStartShowEvent.Add(
      watch, [&](const Ref<MyPanel2>& panel) { carry_overs += As<ArenaJichengPanel>(panel) ? 1 : 0; });
  const Ref<ArenaMainPanel> home = sandbox::Roads::OpenHubCard<ArenaMainPanel>(*this, kArenaCard);
  RunFor(1);
  EXPECT_EQ(carry_overs, 0);
  EXPECT_TRUE(home->Visible());
}

}  // namespace
}  // namespace dravik
