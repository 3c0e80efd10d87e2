// The period activities from home's strip of activity icons: the festival's entrance once it has started, the announced
// activity's card, and the festival's ladder from its entrance.

#include "core/module/plugin_mm.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/activity/adventure/adventure_panel.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/activity_award_panel.h"
#include "features/activity/period/activity_panel.h"
#include "features/activity/period/activity_sign_panel.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period_activity_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "net/records/active.h"
#include "sandbox/player/player.h"
#include "sandbox/player/tour.h"
#include "sandbox/server/fights.h"
#include "ui/common/common_message_panel.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {

namespace {

constexpr int kFestival = 7;
/// A seed on which the sensible player wins the festival's first stage, perfectly.
constexpr uint32_t kWinningSeed = 1;

/// The festival starts a minute after the account's creation: the clock moves on past its start.
void WaitForTheFestival(ClientDriver& driver) {
  const PeriodActivityModel& activities = *PluginMM::period_activity->model;
  driver.WaitUntil("the activities' list", [&] { return activities.ActiveList != nullptr; });
  const Ref<PackActive::ActiveList> festival =
      activities.ActiveList->Find([](const auto& entry) { return entry->active_id == kFestival; });
  const int left = festival->start_time - TimeUtils::GetServerTimeSec();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
}

Ref<PeriodActivityEnterPanel> OpenTheFestival(ClientDriver& driver) {
  WaitForTheFestival(driver);
  driver.Tap("active_7");
  return driver.WaitForPanel<PeriodActivityEnterPanel>();
}

Ref<PeriodActTollgatePanel> OpenTheStages(ClientDriver& driver) {
  OpenTheFestival(driver);
  driver.Tap("activity_tollgate");
  return driver.WaitForPanel<PeriodActTollgatePanel>();
}

/// The adventure's map from the festival's entrance, once its opening has zoomed to the point to play.
Ref<AdventurePanel> OpenTheAdventure(ClientDriver& driver) {
  OpenTheFestival(driver);
  driver.Tap("activity_adventure");
  const Ref<AdventurePanel> map = driver.WaitForPanel<AdventurePanel>();
  driver.WaitUntil("the map's zoom", [&] { return !map->InAnimation() && !map->InFullMode; });
  return map;
}

/// The map's first stage that is open, beside the box that the map focuses.
Ref<AdventureEnterPanel> OpenTheAdventureStage(ClientDriver& driver) {
  OpenTheAdventure(driver);
  driver.Tap("point_3");
  return driver.WaitForPanel<AdventureEnterPanel>();
}

}  // namespace

TOUR_STEP(PeriodActivityEnterPanel) { return OpenTheFestival(driver); }

TOUR_STEP(PeriodActivityYuRePanel) {
  driver.Tap("active_8");
  return driver.WaitForPanel<PeriodActivityYuRePanel>();
}

TOUR_STEP(PeriodActTollgatePanel) { return OpenTheStages(driver); }

TOUR_STEP(ActivitySignPanel) {
  OpenTheFestival(driver);
  driver.Tap("activity_sign");
  return driver.WaitForPanel<ActivitySignPanel>();
}

TOUR_STEP(ActivityAwardPanel) {
  OpenTheFestival(driver);
  driver.Tap("activity_reward");
  return driver.WaitForPanel<ActivityAwardPanel>();
}

/// The festival's first stage, through its entry and the line-up, won by the sensible player.
TOUR_STEP(PeriodActTollgateResultPanel) {
  const Ref<PeriodActTollgatePanel> stages = OpenTheStages(driver);
  driver.Tap(stages->FindChild<List>("content")->GetItem(0));
  driver.WaitForPanel<TollgateEnterPanel>();
  driver.Tap("btn_enter");
  driver.WaitForPanel<ZhenrongPanel>();
  SeedFights(kWinningSeed);
  driver.Tap("btn2");
  Player player(Player::Style::kSensible);
  if (!player.PlayBattle().is_win) throw Error("The sensible player lost the festival's first stage");
  return driver.WaitForPanel<PeriodActTollgateResultPanel>();
}

TOUR_STEP(ActivityPanel) {
  driver.ReachHome();
  driver.Tap("activity");
  return driver.WaitForPanel<ActivityPanel>();
}

TOUR_STEP(ActiveTollgateMainPanel) {
  OpenTheFestival(driver);
  driver.Tap("activity_tiaozhan");
  return driver.WaitForPanel<ActiveTollgateMainPanel>();
}

TOUR_STEP(AdventurePanel) { return OpenTheAdventure(driver); }

TOUR_STEP(AdventureEnterPanel) { return OpenTheAdventureStage(driver); }

/// The open stage, fought without the point's buff, as the first team holds too few of its heroes, and won.
TOUR_STEP(AdventureResultPanel) {
  OpenTheAdventureStage(driver);
  driver.Tap("btn_next");
  driver.WaitForPanel<ZhenrongPanel>();
  SeedFights(kWinningSeed);
  driver.Tap("btn1");
  driver.WaitForPanel<CommonMessagePanel>();
  driver.Tap("btn_no");
  Player player(Player::Style::kSensible);
  if (!player.PlayBattle().is_win) throw Error("The sensible player lost the adventure's stage");
  return driver.WaitForPanel<AdventureResultPanel>();
}

}  // namespace dravik::sandbox
