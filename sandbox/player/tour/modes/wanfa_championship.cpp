// The championship from the game-mode hub: the sign-up of the season, which a new player meets on its second day, the
// defence saved by its confirmation, which signs up, and then the season's window with its summary, record and versus;
// and at the tour's end the season's reward.

#include <set>

#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "core/unlock/func_open_model.h"
#include "core/unlock/open_func_messages.h"
#include "data/defs/open_func_defs.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/championship/championship_control.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_intro_panel.h"
#include "features/championship/championship_messages.h"
#include "features/championship/championship_model.h"
#include "features/championship/championship_tips_panel.h"
#include "features/championship/fight/championship_fail_tip_panel.h"
#include "features/championship/fight/championship_finish_panel.h"
#include "features/championship/fight/championship_vs_panel.h"
#include "features/championship/record/championship_day_summary_panel.h"
#include "features/championship/record/championship_record_panel.h"
#include "features/championship/season/championship_end_reward_panel.h"
#include "features/championship/season/championship_toplist_panel.h"
#include "features/championship/signup/championship_defence_tip_panel.h"
#include "features/championship/signup/championship_prepare_panel.h"
#include "features/hero/skill/skill_select_panel.h"
#include "features/hero/skill/zhenying_skill_panel.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_model.h"
#include "features/lineup/zhenrong_panel.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "sandbox/player/unattended/player.h"
#include "sandbox/server/campaign/fights.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kChampionshipCard = 8;
constexpr uint32_t kChampionshipLosingSeed = 3;
/// A seed on which the sensible player wins a campaign stage.
constexpr uint32_t kChampionshipWinningSeed = 1;
constexpr int kChampionshipMostTries = 3;
/// The stage whose win opens a newcomer's championship.
constexpr int32_t kOpeningStage = 111010;

Ref<ChampionshipPreparePanel> OpenSignUp(ClientDriver& driver) {
  return Roads::OpenHubCard<ChampionshipPreparePanel>(driver, kChampionshipCard);
}

/// The active nodes under `node` whose names begin so, in the tree's order.
void CollectActive(const Weak<SceneObject>& node, std::string_view prefix, Array<Weak<SceneObject>>& found) {
  if (!node->IsActiveSelf()) return;
  if (node->name.starts_with(prefix)) found.push_back(node);
  for (const Ref<SceneObject>& child : node->Children()) CollectActive(child, prefix, found);
}

constexpr int kMostTaps = 12;

/// A camp's skill, or the choice of the leader among the heroes of a camp, shown over the editor.
Ref<MyPanel2> CampSkillShown() {
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<MyPanel2> panel = As<MyPanel2>(info->panel);
    if (panel && panel->IsShow() && (As<ZhenyingSkillPanel>(panel) || As<SkillSelectPanel>(panel))) return panel;
  }
  return nullptr;
}

void CloseCampSkills(ClientDriver& driver) {
  while (const Ref<MyPanel2> skill = CampSkillShown()) {
    ClientDriver::PressBack();
    driver.WaitUntil("the camp's skill closed", [&] { return !skill->IsShow(); });
  }
}

/// Fills the editor's five places from its hero picker with the first heroes that the season's rules admit.
void FillFromPicker(ClientDriver& driver, const Ref<ZhenrongPanel>& editor) {
  driver.WaitUntil("the editor shown", [&] { return editor->Visible(); });
  const auto in_picker = [&](std::string_view prefix) {
    Array<Weak<SceneObject>> pickers, found;
    CollectActive(editor->sceneObject(), "select_heros", pickers);
    if (!pickers.empty()) CollectActive(pickers[0], prefix, found);
    return found;
  };
  const auto cards = [&] { return in_picker("heroitem"); };
  driver.WaitUntil("the hero picker", [&] { return !cards().empty(); });
  // A choice redraws the cards, so each tap finds them again, by their names.
  std::set<std::string> tapped;
  const auto placed = [&] {
    const auto& team = editor->ZhenrongView->CurZhenRong;
    return team && ZhenrongModel::IsValid(team);
  };
  for (int pick = 0; pick < kMostTaps && !placed(); ++pick) {
    const Array<Weak<SceneObject>> shown = cards();
    const int next = shown.FindIndex([&](const Weak<SceneObject>& card) { return !tapped.contains(card->name); });
    if (next < 0) break;
    tapped.insert(shown[next]->name);
    driver.Tap(shown[next]);
    ClientDriver::RunFor(0.4);
    // A hero that completes a camp shows the camp's skill over the picker.
    CloseCampSkills(driver);
  }
  if (const auto confirm = in_picker("btn_surechange"); !confirm.empty()) driver.Tap(confirm[0]);
  ClientDriver::RunFor(0.3);
  CloseCampSkills(driver);
}

/// The sign-up's button opens the defence's editor; its save asks for confirmation.
Ref<ChampionshipDefenceTipPanel> SaveDefence(ClientDriver& driver) {
  OpenSignUp(driver);
  driver.Tap("btn_confirm");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  FillFromPicker(driver, editor);
  driver.Tap(editor->FindChild("btn1"));
  const Ref<ChampionshipDefenceTipPanel> tip = driver.WaitForPanel<ChampionshipDefenceTipPanel>();
  driver.WaitUntil("the confirmation shown", [&] { return tip->Visible(); });
  return tip;
}

/// Signed up, the card opens the season's window; the sign-up's step leaves it open for the next.
Ref<ChampionshipEnterPanel> OpenChampionshipSeason(ClientDriver& driver) {
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<ChampionshipEnterPanel> open = As<ChampionshipEnterPanel>(info->panel);
    if (open && open->IsShow()) return open;
  }
  return Roads::OpenHubCard<ChampionshipEnterPanel>(driver, kChampionshipCard);
}

}  // namespace

TOUR_STEP(ChampionshipPreparePanel) { return OpenSignUp(driver); }

TOUR_STEP(ChampionshipTipsPanel) {
  OpenSignUp(driver);
  driver.Tap("btn_tips");
  const Ref<ChampionshipTipsPanel> rules = driver.WaitForPanel<ChampionshipTipsPanel>();
  driver.WaitUntil("the rules shown", [&] { return rules->Visible(); });
  return rules;
}

TOUR_STEP(ChampionshipToplistPanel) {
  OpenSignUp(driver);
  driver.Tap("btn_reward");
  return driver.WaitForPanel<ChampionshipToplistPanel>();
}

/// The defence's confirmation, "btn2", signs up, and the season's window that follows opens yesterday's summary, on the
/// season's second day, once.
TOUR_STEP(ChampionshipDaySummaryPanel) {
  const Ref<ChampionshipDefenceTipPanel> tip = SaveDefence(driver);
  driver.Tap(tip->FindChild("btn2"));
  driver.WaitForPanel<ChampionshipEnterPanel>();
  return driver.WaitForPanel<ChampionshipDaySummaryPanel>();
}

TOUR_STEP(ChampionshipEnterPanel) { return OpenChampionshipSeason(driver); }

TOUR_STEP(ChampionshipRecordPanel) {
  OpenChampionshipSeason(driver);
  driver.Tap("btn_diary");
  return driver.WaitForPanel<ChampionshipRecordPanel>();
}

TOUR_STEP(ChampionshipVsPanel) {
  OpenChampionshipSeason(driver);
  driver.Tap("btn_tiaozhan");
  return driver.WaitForPanel<ChampionshipVsPanel>();
}

/// The versus window's fight, the season's attack line-up not yet saved, opens its editor, whose button starts the
/// battle; the careless player loses it on the losing seed, and the finish shows over the battle.
TOUR_STEP(ChampionshipFinishPanel) {
  OpenChampionshipSeason(driver);
  driver.Tap("btn_tiaozhan");
  const Ref<ChampionshipVsPanel> versus = driver.WaitForPanel<ChampionshipVsPanel>();
  driver.WaitUntil("the versus shown", [&] { return versus->Visible(); });
  driver.Tap(versus->FindChild("btn_fight"));
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  FillFromPicker(driver, editor);
  SeedFights(kChampionshipLosingSeed);
  driver.Tap(editor->FindChild("btn1"));
  if (Player(Player::Style::kCareless).PlayBattle().is_win) throw Error("The careless player won the championship");
  const Ref<ChampionshipFinishPanel> finish = driver.WaitForPanel<ChampionshipFinishPanel>();
  driver.WaitUntil("the finish shown", [&] { return finish->Visible(); });
  return finish;
}

/// Back from the battle, with a ticket left and the day's one defeat used, the season's attack offers to clear the
/// defeats.
TOUR_STEP(ChampionshipFailTipPanel) {
  driver.ReachHome();
  OpenChampionshipSeason(driver);
  driver.Tap("btn_tiaozhan");
  const Ref<ChampionshipFailTipPanel> tip = driver.WaitForPanel<ChampionshipFailTipPanel>();
  driver.WaitUntil("the defeat tip shown", [&] { return tip->Visible(); });
  return tip;
}

/// The defence's save asks before it signs up; the step after it confirms.
TOUR_STEP(ChampionshipDefenceTipPanel) { return SaveDefence(driver); }

/// The championship waits for a newcomer behind the first island's first stage, whose win the campaign's return then
/// introduces. The sample player has the stage passed and the championship open: the step gives it the newcomer's lock,
/// which its progress has passed, and wins the stage again.
TOUR_STEP(ChampionshipIntroPanel) {
  driver.sandbox.game.ForEachSession([](Session& session) {
    const auto push = New<PackOpenFunc::M2C_OPENFUNC_BASE_INFO>();
    for (int32_t id = 1; id <= OpenFuncDefs::ID_HEADDRAWINGPIN; ++id) {
      push->arr_open_func.Ensure().push_back(Make<PackOpenFunc::OpenFuncInfo>([&](auto& feature) {
        feature.open_func_id = id;
        feature.condition = id == OpenFuncDefs::ID_RACE_JINBIAO ? kOpeningStage : 0;
      }));
    }
    session.Send(push);
  });
  ClientDriver::WaitUntil("the newcomer's lock", [] {
    const auto lock = PluginMM::funopen->model->GetInfo(OpenFuncDefs::ID_RACE_JINBIAO);
    return lock && lock->guanka_limit == kOpeningStage;
  });
  for (int tries = 1;; ++tries) {
    Roads::OpenFirstStageAgain(driver);
    driver.Tap("btn_enter");
    driver.WaitForPanel<ZhenrongPanel>();
    SeedFights(kChampionshipWinningSeed);
    driver.Tap("btn2");
    Player player(Player::Style::kSensible);
    player.ReachBoard();
    if (player.PlayBattle().is_win) break;
    if (tries == kChampionshipMostTries)
      throw Error(Format("The sensible player lost the first stage {0} times", tries));
    player.ReachHomeOrBoard();
  }
  driver.WaitForPanel<TollgatePassOKPanel>();
  driver.Tap("btn_next");
  driver.WaitForPanel<TollgatePassRewardPanel>();
  driver.Tap("btn_leave");
  const Ref<ChampionshipIntroPanel> intro = driver.WaitForPanel<ChampionshipIntroPanel>();
  ClientDriver::WaitUntil("the introduction shown", [&] { return intro->Visible(); });
  return intro;
}

/// Last of the tour, after every other step that moves the clock: the season's end, at home, mails its reward, which
/// the town shows at once.

TOUR_STEP(ChampionshipEndRewardPanel) {
  const ChampionshipModel& model = *PluginMM::championship->model;
  driver.WaitUntil("the season", [&] { return model.global_info && model.global_info->active; });
  const int32_t left = model.global_info->active->end_time - TimeUtils::GetServerTimeSec();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
  const Ref<ChampionshipEndRewardPanel> ended = driver.WaitForPanel<ChampionshipEndRewardPanel>();
  driver.WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  Roads::CloseWindowsOver(driver, ended);
  return ended;
}

// A soak's rounds may outlast a season. Its end mails the season's reward, which the town shows at once over whatever
// a step has open, and its rest days shut the season's window until the next season, which asks for a sign-up again:
// when the end would fall within the next round, the clock moves past it between the rounds, the reward is claimed,
// the clock moves on to the next season's start, and the player signs up again, as one who plays on would.
[[maybe_unused]] const bool kSeasonEndsBetweenRounds =
    Tour::BetweenRounds("the championship's season", [](ClientDriver& driver, int64_t round_seconds) {
  const ChampionshipModel& model = *PluginMM::championship->model;
  if (!model.global_info || !model.global_info->active || !model.info_data || !model.info_data->ch_info) return false;
  const int32_t ended_at = model.global_info->active->end_time;
  const int64_t left = int64_t{ended_at} - TimeUtils::GetServerTimeSec();
  if (left > 2 * round_seconds) return false;
  const Array<Ref<MyPanel2>> home = Tour::ShownWindows();
  if (left >= 0) driver.AdvanceServerClock(left + 1);
  driver.WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  const Ref<ChampionshipEndRewardPanel> reward = driver.WaitForPanel<ChampionshipEndRewardPanel>();
  driver.WaitUntil("the season's end shown", [&] { return reward->Visible(); });
  Roads::CloseWindowsOver(driver, reward);
  driver.Tap(reward->FindChild("btn_leave"));
  driver.WaitUntil("the season's reward claimed", [] { return !PluginMM::championship->GetEndReward(); });
  driver.WaitUntil("the next season", [&] {
    return model.global_info && model.global_info->active && model.global_info->active->start_time > ended_at;
  });
  driver.AdvanceServerClock(model.global_info->active->start_time - TimeUtils::GetServerTimeSec() + 1);
  // What the reward and the move's days opened over home goes before the sign-up's taps.
  Tour::CloseBackTo(home);
  const Ref<ChampionshipDefenceTipPanel> tip = SaveDefence(driver);
  driver.Tap(tip->FindChild("btn2"));
  driver.WaitForPanel<ChampionshipEnterPanel>();
  return true;
});

}  // namespace dravik::sandbox
