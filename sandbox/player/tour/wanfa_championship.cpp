// The championship from the game-mode hub: the sign-up of the season, which a new player meets on its second day.

#include "data/db/tables/mode.h"
#include "data/entity/mode.h"
#include "features/championship/championship_prepare_panel.h"
#include "features/championship/championship_tips_panel.h"
#include "features/wanfa/wanfa_main_panel.h"
#include "sandbox/player/tour.h"
#include "ui/widgets/list/list.h"

namespace dravik::sandbox {
namespace {

constexpr int32_t kChampionshipCard = 8;

/// From home by the hub's championship card, brought into view.
Ref<ChampionshipPreparePanel> OpenSignUp(ClientDriver& driver) {
  driver.Tap("risk");
  const Ref<WanfaMainPanel> hub = driver.WaitForPanel<WanfaMainPanel>();
  driver.WaitUntil("the hub shown", [&] { return hub->Visible(); });
  hub->FindChild<List>("scroll_rect_info/list")
      ->MoveToItem(DB::WanfaMainList.Find([](const auto& row) { return row->id == kChampionshipCard; }), true, false);
  ClientDriver::RunFor(0.2);
  driver.Tap("wanfa_8");
  const Ref<ChampionshipPreparePanel> prepare = driver.WaitForPanel<ChampionshipPreparePanel>();
  driver.WaitUntil("the sign-up shown", [&] { return prepare->Visible(); });
  return prepare;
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

}  // namespace dravik::sandbox
