// The championship from the game-mode hub: the sign-up of the season, which a new player meets on its second day, the
// defence saved by its confirmation, which signs up, and then the season's window with its summary, record and versus.

#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/championship/championship_day_summary_panel.h"
#include "features/championship/championship_defence_tip_panel.h"
#include "features/championship/championship_end_reward_panel.h"
#include "features/championship/championship_enter_panel.h"
#include "features/championship/championship_prepare_panel.h"
#include "features/championship/championship_record_panel.h"
#include "features/championship/championship_tips_panel.h"
#include "features/championship/championship_toplist_panel.h"
#include "features/championship/championship_vs_panel.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "sandbox/player/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kChampionshipCard = 8;

/// From home by the hub's championship card, brought into view.
void TapChampionshipCard(ClientDriver& driver) {
  driver.Tap("risk");
  const Ref<WanfaMainPanel> hub = driver.WaitForPanel<WanfaMainPanel>();
  driver.WaitUntil("the hub shown", [&] { return hub->Visible(); });
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kChampionshipCard; }), true, false);
  ClientDriver::RunFor(0.2);
  driver.Tap("wanfa_8");
}

Ref<ChampionshipPreparePanel> OpenSignUp(ClientDriver& driver) {
  TapChampionshipCard(driver);
  const Ref<ChampionshipPreparePanel> prepare = driver.WaitForPanel<ChampionshipPreparePanel>();
  driver.WaitUntil("the sign-up shown", [&] { return prepare->Visible(); });
  return prepare;
}

/// The sign-up's button opens the defence's editor, which the automatic team fills; its save asks for confirmation.
Ref<ChampionshipDefenceTipPanel> SaveDefence(ClientDriver& driver) {
  OpenSignUp(driver);
  driver.Tap("btn_confirm");
  const Ref<ZhenrongPanel> editor = driver.WaitForPanel<ZhenrongPanel>();
  driver.WaitUntil("the defence's editor shown", [&] { return editor->Visible(); });
  driver.Tap(editor->FindChild("btn_team_auto"));
  ClientDriver::RunFor(0.5);
  driver.Tap(editor->FindChild("btn1"));
  const Ref<ChampionshipDefenceTipPanel> tip = driver.WaitForPanel<ChampionshipDefenceTipPanel>();
  driver.WaitUntil("the confirmation shown", [&] { return tip->Visible(); });
  return tip;
}

/// Signed up, the card opens the season's window.
Ref<ChampionshipEnterPanel> OpenSeason(ClientDriver& driver) {
  TapChampionshipCard(driver);
  const Ref<ChampionshipEnterPanel> enter = driver.WaitForPanel<ChampionshipEnterPanel>();
  driver.WaitUntil("the season's window shown", [&] { return enter->Visible(); });
  return enter;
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

TOUR_STEP(ChampionshipEnterPanel) { return OpenSeason(driver); }

TOUR_STEP(ChampionshipRecordPanel) {
  OpenSeason(driver);
  driver.Tap("btn_diary");
  return driver.WaitForPanel<ChampionshipRecordPanel>();
}

TOUR_STEP(ChampionshipVsPanel) {
  OpenSeason(driver);
  driver.Tap("btn_tiaozhan");
  return driver.WaitForPanel<ChampionshipVsPanel>();
}

TOUR_NOT_REACHED(ChampionshipEndRewardPanel,
                 "the season's reward, which comes by mail at the season's end, five days after the tour's; its play "
                 "test ChampionshipPlay.TheSeasonsEndOpensItsRewardAtTheTownWhoseClaimShowsItsItems opens it");

}  // namespace dravik::sandbox
