// The guild war from the guild window of the guild's master, whom the guild's steps leave in the guild they founded:
// the war's tab, opened by the master, and the rewards that its tips list; the application through the defence's
// editor, which opens the war window, and its record; then, the applications' 30 seconds on, a free enemy
// stronghold's detail and a won attack on it; and, after every other step, the cycle's end a day later, whose result
// the town opens.

#include "core/module/plugin_mm.h"
#include "data/defs/gang_defs.h"
#include "features/gang/gang_control.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "features/gangwar/result/gang_war_finish_panel.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

/// The guild window on the war's tab, the war opened by the master once its state has come.
Ref<GangMainPanel> OpenWarTab(ClientDriver& driver) {
  if (!UIManager::FindPanel<GangMainPanel>()) driver.Tap("gang");
  const Ref<GangMainPanel> window = driver.WaitForPanel<GangMainPanel>();
  ClientDriver::WaitUntil("the war's state", [] { return PluginMM::gangwar->model->enter_info != nullptr; });
  driver.Tap("tags/gang_pvp");
  ClientDriver::RunFor(0.3);
  if (PluginMM::gangwar->model->enter_info->open == 0) {
    driver.Tap("btn_open_pvp");
    ClientDriver::WaitUntil("the war opened", [] { return PluginMM::gangwar->model->enter_info->open != 0; });
  }
  driver.WaitForNode("gang_pvp/pvp_info");
  return window;
}

Weak<SceneObject> OfTab(const Ref<GangMainPanel>& window, std::string_view path) {
  return window->FindChild(Format("viewstack/gang_pvp/{0}", path));
}

/// The war window by the tab's button, which applies first through the defence's editor in the applications' stage.
Ref<GangWarMainPanel> OpenWarWindow(ClientDriver& driver) {
  const Ref<GangMainPanel> tab = OpenWarTab(driver);
  driver.Tap(OfTab(tab, "pvp_info/btn_apply"));
  if (!PluginMM::gangwar->model->enter_info->is_apply && PluginMM::gangwar->model->enter_info->stage == 1) {
    const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
    ClientDriver::WaitUntil("the defence's editor shown", [&] { return editor->Visible(); });
    driver.Tap(editor->FindChild("btn1"));
  }
  const Ref<GangWarMainPanel> window = driver.WaitForPanel<GangWarMainPanel>();
  ClientDriver::WaitUntil("the war window shown", [&] { return window->Visible(); });
  return window;
}

/// A free enemy stronghold's card, in the fight stage.
Weak<SceneObject> FreeCard(const Ref<GangWarMainPanel>& window) {
  Weak<SceneObject> found;
  ClientDriver::WaitUntil("a free enemy stronghold", [&] {
    const Weak<List> rows = window->FindChild<List>("enemy_info", false, false);
    for (int r = 0; rows && r < rows->ItemCount() && !found; ++r) {
      const Weak<List> cards = rows->GetItem(r)->GetComponent<List>();
      for (int c = 0; cards && c < cards->ItemCount() && !found; ++c) {
        const Ref<PackGangWar::OccupyInfo> data = mygui_ext::GetData(cards->GetItem(c)).As<PackGangWar::OccupyInfo>();
        if (data && data->type == 1 && data->pre_attack_status.value_or(0) == 0) found = cards->GetItem(c);
      }
    }
    return found != nullptr;
  });
  return found;
}

/// The detail of a free enemy stronghold, the applications' stage over.
Ref<GangWarDetailPanel> OpenWarDetail(ClientDriver& driver) {
  if (PluginMM::gangwar->model->enter_info && PluginMM::gangwar->model->enter_info->stage == 1) {
    OpenWarTab(driver);
    driver.AdvanceServerClock(PluginMM::gangwar->model->enter_info->time - TimeUtils::GetServerTimeSec() + 1);
    ClientDriver::WaitUntil("the fight stage", [] { return PluginMM::gangwar->model->enter_info->stage == 2; });
  }
  const Ref<GangWarMainPanel> window = OpenWarWindow(driver);
  driver.Tap(FreeCard(window));
  const Ref<GangWarDetailPanel> detail = driver.WaitForPanel<GangWarDetailPanel>();
  ClientDriver::WaitUntil("the detail shown", [&] { return detail->Visible(); });
  return detail;
}

}  // namespace

TOUR_STEP(CommonRewardAndTipsPanel) {
  const Ref<GangMainPanel> window = OpenWarTab(driver);
  driver.Tap(window->FindChild("viewstack/gang_pvp/pvp_info/btn_tips"));
  return driver.WaitForPanel<CommonRewardAndTipsPanel>();
}

TOUR_STEP(GangWarMainPanel) { return OpenWarWindow(driver); }

TOUR_STEP(GangWarRecordPanel) {
  OpenWarWindow(driver);
  driver.Tap("record_info");
  return driver.WaitForPanel<GangWarRecordPanel>();
}

TOUR_STEP(GangWarDetailPanel) { return OpenWarDetail(driver); }

// The attack's own line-up, empty in a first war, is filled by the editor's automatic team.
TOUR_STEP(GangWarFinishPanel) {
  const Ref<GangWarDetailPanel> detail = OpenWarDetail(driver);
  driver.Tap(detail->FindChild("btn_attack"));
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  ClientDriver::WaitUntil("the attack's editor shown", [&] { return editor->Visible(); });
  driver.Tap(editor->FindChild("btn_team_auto"));
  ClientDriver::WaitUntil("five heroes", [&] { return editor->ZhenrongView->GetSelectedHero() == 5; });
  SeedFights(1);
  driver.Tap(editor->FindChild("btn1"));
  Player(Player::Style::kSensible).PlayBattle();
  return driver.WaitForPanel<GangWarFinishPanel>();
}

// The fight stage ends a sandbox day after it began, and the cycle's end reward then opens its result in the town. When
// an earlier step's day has ended it already, the tour closed that result by its "btn_exit", which keeps the reward
// waiting for the guild window's opening.
TOUR_STEP(GangWarResultPanel) {
  if (PluginMM::gangwar->GetEndReward()) {
    driver.Tap("gang");
    return driver.WaitForPanel<GangWarResultPanel>();
  }
  const Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO>& war = PluginMM::gangwar->model->enter_info;
  const int32_t left = war->time - TimeUtils::GetServerTimeSec();
  if (war->stage == GangWarDefs::GANG_WAR_STAGE_FOR_FIGHT && left >= 0) driver.AdvanceServerClock(left + 1);
  return driver.WaitForPanel<GangWarResultPanel>();
}

namespace {

/// The cycle's rest, which follows the fight stage for an hour, shuts the war window until the next cycle's
/// applications: the guild window, opened again from home, asks for the war's state, and the clock moves on to them.
void MovePastTheRest(ClientDriver& driver, const Array<Ref<MyPanel2>>& home) {
  Tour::CloseBackTo(home);
  driver.Tap("gang");
  driver.WaitForPanel<GangMainPanel>();
  const Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO>& war = PluginMM::gangwar->model->enter_info;
  ClientDriver::WaitUntil("the war's state after the fight stage",
                          [&] { return war && war->stage != GangWarDefs::GANG_WAR_STAGE_FOR_FIGHT; });
  if (war->stage == GangWarDefs::GANG_WAR_STAGE_FOR_REST) {
    driver.AdvanceServerClock(int64_t{war->time} - TimeUtils::GetServerTimeSec() + 1);
  }
}

}  // namespace

// A soak's rounds meet the war's cycles one after another. The fight stage's end mails the cycle's result, which the
// town shows at once over whatever a step has open, and which, closed by its exit rather than collected, shows again
// at every return to the town: when the end would fall within the next round, the clock moves past it between the
// rounds, the result is collected by its own button, as a player would, and the clock moves past the rest that
// follows, in which the rounds' war steps would find no war window.
[[maybe_unused]] const bool kWarEndsBetweenRounds =
    Tour::BetweenRounds("the guild war's end", [](ClientDriver& driver, int64_t round_seconds) {
  const Array<Ref<MyPanel2>> home = Tour::ShownWindows();
  bool moved = false;
  const Ref<PackGangWar::B2C_GANG_WAR_ENTER_INFO>& war = PluginMM::gangwar->model->enter_info;
  if (war && war->stage == GangWarDefs::GANG_WAR_STAGE_FOR_FIGHT) {
    const int64_t left = int64_t{war->time} - TimeUtils::GetServerTimeSec();
    if (left > 2 * round_seconds) return false;
    // A cycle that the player took no part in mails nothing.
    constexpr double kMailSeconds = 3;
    if (left >= 0) {
      driver.AdvanceServerClock(left + 1);
      (void)ClientDriver::RunUntil([] { return PluginMM::gangwar->GetEndReward() != nullptr; }, kMailSeconds);
    }
    moved = true;
  }
  if (PluginMM::gangwar->GetEndReward()) {
    Ref<GangWarResultPanel> result = FindOne<GangWarResultPanel>();
    if (!result || !result->IsShow()) {
      driver.Tap("gang");
      result = driver.WaitForPanel<GangWarResultPanel>();
    }
    ClientDriver::WaitUntil("the war's result shown", [&] { return result->Visible(); });
    driver.Tap(result->FindChild("btn_leave"));
    ClientDriver::WaitUntil("the war's result collected",
                            [&] { return !result->IsShow() && !PluginMM::gangwar->GetEndReward(); });
    moved = true;
  }
  if (moved) MovePastTheRest(driver, home);
  return moved;
});

}  // namespace dravik::sandbox
