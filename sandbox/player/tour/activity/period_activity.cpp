// The period activities from home's strip of activity icons: the festival's entrance once it has started, the announced
// activity's card, and the festival's ladder from its entrance, with a stage fought by a line-up above its quality.

#include "core/module/plugin_mm.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/activity/adventure/adventure_panel.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/activity_award_panel.h"
#include "features/activity/period/activity_panel.h"
#include "features/activity/period/activity_sign_panel.h"
#include "features/activity/period/period_act_tollgate_panel.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/stages/active_tollgate_control.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {

namespace {

constexpr int kPeriodFestival = 7;
/// A seed on which the sensible player wins the festival's first stage, perfectly.
constexpr uint32_t kPeriodWinningSeed = 1;

Ref<PeriodActivityEnterPanel> OpenTheFestival(ClientDriver& driver) {
  return Roads::OpenPeriodActivity(driver, kPeriodFestival);
}

Ref<PeriodActTollgatePanel> OpenTheStages(ClientDriver& driver) {
  OpenTheFestival(driver);
  driver.Tap("activity_tollgate");
  return driver.WaitForPanel<PeriodActTollgatePanel>();
}

/// Garrick, of quality 5, above the easy difficulty's 3.
constexpr int32_t kPeriodGarrick = 9;

/// The ladder's open easy stage, fought by the easy line-up with Garrick in it: the quality tips that its fight button
/// opens.
Ref<ActiveTollgateTipsPanel> OpenTheLadderTips(ClientDriver& driver) {
  OpenTheFestival(driver);
  driver.Tap("activity_tiaozhan");
  const Ref<ActiveTollgateMainPanel> ladder = driver.WaitForPanel<ActiveTollgateMainPanel>();
  // Each difficulty's list, as it comes, draws the stages again.
  driver.WaitUntil("the ladder's lists", [] {
    for (int difficult = 1; difficult <= 3; ++difficult) {
      if (!PluginMM::active_tollgate->model->GetTollgateList(kPeriodFestival, difficult)) return false;
    }
    return true;
  });
  ClientDriver::RunFor(0.5);
  const Weak<List> stages = ladder->FindChild<List>("stage_info/scroll_rect_stage/content");
  Weak<SceneObject> open;
  driver.WaitUntil("the open stage", [&] {
    for (int index = 0; stages && index < stages->ItemCount() && !open; ++index) {
      const auto stage = mygui_ext::GetData(stages->GetItem(index)).As<PackActivityTollgate::TollgateItem>();
      if (stage && stage->status == PackActivityTollgate::TollgateItem::STATUS_OPEN) open = stages->GetItem(index);
    }
    return open != nullptr;
  });
  const int32_t stage = mygui_ext::GetData(open).As<PackActivityTollgate::TollgateItem>()->chapter_unique_id;
  driver.Tap(mygui_ext::FindChild(open, "stage"));
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the ladder's editor shown", [&] { return editor->Visible(); });
  Roads::PutHeroInLineup(driver, editor, kPeriodGarrick);
  Roads::AffordStage(driver, stage);
  driver.Tap(editor->FindChild("btn2"));  // The fight button with its stamina.
  return driver.WaitForPanel<ActiveTollgateTipsPanel>();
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
  SeedFights(kPeriodWinningSeed);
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

TOUR_STEP(ActiveTollgateTipsPanel) { return OpenTheLadderTips(driver); }

/// The tips' "btn_countiune" enters the stage, won in the scene without the main screen's bars.
TOUR_STEP(ActiveTollgateFinishPanel) {
  const Ref<ActiveTollgateTipsPanel> tips = OpenTheLadderTips(driver);
  SeedFights(kPeriodWinningSeed);
  driver.Tap(tips->FindChild("btn_countiune"));
  Player player(Player::Style::kSensible);
  if (!player.PlayBattle().is_win) throw Error("The sensible player lost the ladder's first easy stage");
  return driver.WaitForPanel<ActiveTollgateFinishPanel>();
}

TOUR_STEP(AdventurePanel) { return OpenTheAdventure(driver); }

TOUR_STEP(AdventureEnterPanel) { return OpenTheAdventureStage(driver); }

/// The open stage, fought without the point's buff, as the first team holds too few of its heroes, and won.
TOUR_STEP(AdventureResultPanel) {
  OpenTheAdventureStage(driver);
  driver.Tap("btn_next");
  driver.WaitForPanel<ZhenrongPanel>();
  SeedFights(kPeriodWinningSeed);
  driver.Tap("btn1");
  driver.WaitForPanel<CommonMessagePanel>();
  driver.Tap("btn_no");
  Player player(Player::Style::kSensible);
  if (!player.PlayBattle().is_win) throw Error("The sensible player lost the adventure's stage");
  return driver.WaitForPanel<AdventureResultPanel>();
}

}  // namespace dravik::sandbox
