// The roster from the bottom bar, a hero's card, and the card's growth modes in the college: the picker, the feeding
// settings, a breakthrough and a whole level, which change the fresh account: Tamsin breaks through at level 10, and
// Garrick finishes level 62.

#include "core/module/plugin_mm.h"
#include "features/hero/card/hero_info_panel.h"
#include "features/hero/card/hero_tupo_res_panel.h"
#include "features/hero/growth/auto_eat_set_panel.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_panel.h"
#include "features/hero/roster/hero_select_panel.h"
#include "features/hero/utils/hero_utils.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik::sandbox {
namespace {

constexpr int kHeroBrann = 1;  // Below his breakthrough level.
constexpr int kTamsin = 6;     // Waiting at a breakthrough, with its seed.
constexpr int kGarrick = 9;    // Past level 60, where a whole level is offered at once.

/// A node of the centred card: the pager holds its neighbours too.
void TapOnCard(ClientDriver& driver, const Ref<HeroInfoPanel>& card, std::string_view name) {
  ClientDriver::WaitUntil("the centred card", [&] { return card->GetCurItem() != nullptr; });
  driver.Tap(mygui_ext::FindChild(card->GetCurItem(), name));
}

/// Brann, whose card shows the level-up page until the battles of a soak's rounds have brought his team up to its
/// breakthrough; then the first other hero of the roster's first row below one, as a player would pick.
int BelowBreakthrough() {
  for (const int ch_hero_id : {kHeroBrann, 2, 3, 4, 5, 7}) {
    const Ref<HeroInfo> hero = PluginMM::hero->model->GetHeroinfo(ch_hero_id);
    if (hero && !HeroUtils::NeedTupo(hero)) return ch_hero_id;
  }
  throw Error("Every hero of the roster's first row waits at a breakthrough");
}

Ref<HeroInfoPanel> OpenLevelUp(ClientDriver& driver, int ch_hero_id = BelowBreakthrough()) {
  const Ref<HeroInfoPanel> card = Roads::OpenHeroCard(driver, ch_hero_id);
  TapOnCard(driver, card, "btn_switch_upgrade");
  return card;
}

}  // namespace

TOUR_NOT_REACHED(HeroInfoPanel_old, "the earlier detail screen, which no window opens");
TOUR_NOT_REACHED(HeroUpStarPanel, "plays after a star-up, which no window of the roster sends");
TOUR_NOT_REACHED(FileScenePanel, "the flash before a star-up's window, and no window of the roster sends a star-up");

TOUR_STEP(HeroPanel) { return Roads::OpenRoster(driver); }

TOUR_STEP(HeroInfoPanel) { return Roads::OpenHeroCard(driver, kHeroBrann); }

TOUR_STEP(HeroSelectPanel) {
  TapOnCard(driver, OpenLevelUp(driver), "btn_change");
  return driver.WaitForPanel<HeroSelectPanel>();
}

TOUR_STEP(AutoEatSetPanel) {
  TapOnCard(driver, OpenLevelUp(driver), "btn_set");
  return driver.WaitForPanel<AutoEatSetPanel>();
}

TOUR_STEP(HeroTupoResPanel) {
  const Ref<HeroInfoPanel> card = Roads::OpenHeroCard(driver, kTamsin);
  TapOnCard(driver, card, "btn_switch_tupo");
  TapOnCard(driver, card, "btn_tupo");
  return driver.WaitForPanel<HeroTupoResPanel>();
}

/// The uses that finish the level, paid in fruit and silver. The earlier steps have spent the silver it takes, so the
/// player buys half a store of it with diamonds, which leaves the later steps theirs.
TOUR_STEP(HeroWholeLevel) {
  const Ref<HeroInfoPanel> card = OpenLevelUp(driver, kGarrick);
  const Ref<HeroInfo> garrick = PluginMM::hero->model->GetHeroinfo(kGarrick);
  const int32_t level = garrick->hero_level();
  TapOnCard(driver, card, "btn_levelup");
  ClientDriver::WaitUntil("the next level or the question of silver", [&] {
    return garrick->hero_level() > level || UIManager::FindPanel<CommonMessagePanel>() != nullptr;
  });
  if (const Ref<CommonMessagePanel> ask = UIManager::FindPanel<CommonMessagePanel>())
    driver.Tap(ask->FindChild("btn3"));
  ClientDriver::WaitUntil("the next level", [&] { return garrick->hero_level() == level + 1; });
  return card;
}

}  // namespace dravik::sandbox
