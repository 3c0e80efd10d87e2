// A summon's presentation, from the hall's pools: the new hero's details of pool 1's free draw, the cards of its next
// draw, the skip of its ten-draw, the question of its next ten-draw, the results, the stamp and the seed tips of pool
// 2's ten-draws, the stamp cards, and the equipment pool's screen, rates and draws, and the backgrounds behind both
// kinds of cards. The summons' draws are pinned to the tour's seed.

#include "core/module/plugin_mm.h"
#include "features/bag/gift_panels.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/summon_ratio_panels.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/player/tour/tour.h"
#include "ui/common/consume/consume_panels.h"

namespace dravik::sandbox {
namespace {

using Roads::kSummonClickWait;
/// Into the flight of the cards.
constexpr double kFlightSeconds = 1.5;

Ref<HeroSummonPanel> OpenRevealPool(ClientDriver& driver, int pool_id) {
  return Roads::OpenSummonScreen<HeroSummonPanel>(driver, Format("activity_list_item_{0}", pool_id));
}

Ref<EquipSummonPanel> OpenEquipPool(ClientDriver& driver) {
  return Roads::OpenSummonScreen<EquipSummonPanel>(driver, "activity_list_equip_item_1");
}

/// A draw of the screen's button, up to the cards.
Ref<HeroSummmonFanpaiPanel> HeroDraw(ClientDriver& driver, int pool_id, std::string_view button) {
  OpenRevealPool(driver, pool_id);
  // Once the free draw is spent, an advert's draw stands in for the one-draw: declined, the one-draw takes a ticket.
  const Weak<SceneObject> advert = ClientDriver::FindNode("button_ads");
  if (button == "button_one" && advert && advert->IsActiveInHierarchy()) {
    driver.Tap(advert);
    driver.Tap("btn_no");
    ClientDriver::RunFor(kSummonClickWait);
  }
  driver.Tap(button);
  // Once the tickets run out, the draw asks before it spends diamonds.
  (void)ClientDriver::RunUntil(
      [] { return UIManager::FindPanel<HeroSummmonFanpaiPanel>() || ClientDriver::FindNode("btn_yes"); }, 5);
  if (!UIManager::FindPanel<HeroSummmonFanpaiPanel>() && ClientDriver::FindNode("btn_yes")) driver.Tap("btn_yes");
  const auto cards = driver.WaitForPanel<HeroSummmonFanpaiPanel>();
  ClientDriver::WaitUntil("the cards", [&] { return cards->Visible(); });
  return cards;
}

/// Skips the cards to the results, whose get button shows once they are revealed.
template <class List>
Ref<List> SkipToList(ClientDriver& driver) {
  ClientDriver::RunFor(kFlightSeconds);
  driver.Tap("btn_skip");
  const auto list = driver.WaitForPanel<List>();
  ClientDriver::WaitUntil("the results' get button",
                          [&] { return list->Visible() && list->FindChild("btn_get")->IsActiveInHierarchy(); });
  return list;
}

Ref<EquipSummmonFanpaiPanel> EquipDraw(ClientDriver& driver, std::string_view button) {
  OpenEquipPool(driver);
  driver.Tap(button);
  const auto cards = driver.WaitForPanel<EquipSummmonFanpaiPanel>();
  ClientDriver::WaitUntil("the cards", [&] { return cards->Visible(); });
  return cards;
}

}  // namespace

// The back key, which the tour closes these windows by, skips to the results as "btn_skip" does.

// The tour's summons draw from `SeedSummonsForTour`, whose first draw, pool 1's free one, brings a hero new to the
// roster, and whose ten-draws of pool 2 bring duplicates with seeds.

TOUR_STEP(SummonNewHero) {
  HeroDraw(driver, 1, "button_one");
  return driver.WaitForPanel<HeroSummonDetailInfoPanel>();
}

TOUR_STEP(SummonCards) {
  const auto cards = HeroDraw(driver, 1, "button_one");
  ClientDriver::RunFor(kFlightSeconds);
  return cards;
}

TOUR_STEP(SummonSkip) {
  HeroDraw(driver, 1, "button_ten");
  return FindOne<HeroSummonSkipPanel>();
}

// Pool 1's scrolls are spent by now, so its ten-draw asks for diamonds lowered by its coupons; declined by the back
// key, so that the draws of the steps after it stay as they were.
TOUR_STEP(SummonCosts) {
  OpenRevealPool(driver, 1);
  driver.Tap("button_ten");
  return driver.WaitForPanel<CommonConsume2Panel>();
}

TOUR_STEP(SummonResults) {
  HeroDraw(driver, 2, "button_ten");
  return SkipToList<HeroSummonResultListPanel>(driver);
}

TOUR_STEP(SummonStampWon) {
  HeroDraw(driver, 2, "button_ten");
  SkipToList<HeroSummonResultListPanel>(driver);
  driver.Tap("btn_get");
  return driver.WaitForPanel<HeroSummonStampResultPanel>();
}

// The tip follows the stamp that the draw won, once the stamp and the reward that it opened have closed.
TOUR_STEP(SummonSeedTips) {
  HeroDraw(driver, 2, "button_ten");
  SkipToList<HeroSummonResultListPanel>(driver);
  driver.Tap("btn_get");
  // The stamp won, if any, comes before the seed tips, and its window may still be loading after the tap.
  ClientDriver::WaitUntil("the stamp or the seed tips", [] {
    return UIManager::FindPanel<HeroSummonStampResultPanel>() || UIManager::FindPanel<HeroSummonSeedTipsPanel>();
  });
  if (const auto stamp = UIManager::FindPanel<HeroSummonStampResultPanel>()) {
    ClientDriver::WaitUntil("the stamp", [&] { return stamp->Visible() && stamp->CanClose(); });
    if (const auto reward = UIManager::FindPanel<GiftEquipListPanel>()) {
      ClientDriver::WaitUntil("the stamp's reward", [&] { return reward->Visible(); });
      driver.Tap(reward->FindChild("btn_ok"));
      ClientDriver::WaitUntil("the reward closed", [&] { return !reward->IsShow(); });
    }
    // Where it asks for the tap that continues: its middle is the card's, whose rewards open their tips.
    ClientDriver::Click(ClientDriver::CenterOf(stamp->FindChild("hint")));
  }
  return driver.WaitForPanel<HeroSummonSeedTipsPanel>();
}

// Pool 2's tickets are spent by now, so its ten-draw asks for diamonds; declined by the back key.
TOUR_STEP(SummonWithDiamonds) {
  OpenRevealPool(driver, 2);
  driver.Tap("button_ten");
  return driver.WaitForPanel<CommonConsumePanel>();
}

TOUR_STEP(SummonStampCards) {
  OpenRevealPool(driver, 2);
  driver.Tap("btn_stamp");
  return driver.WaitForPanel<HeroSummonStampPanel>();
}

// A close that comes within a second of the screen's last click is dropped, so the tour waits the second out first.
TOUR_CLOSE(EquipSummonPanel) { ClientDriver::RunFor(kSummonClickWait); }

TOUR_STEP(EquipSummon) { return OpenEquipPool(driver); }

TOUR_STEP(EquipSummonRates) {
  OpenEquipPool(driver);
  driver.Tap("btn_help");
  return driver.WaitForPanel<EquipSummonRatioPanel>();
}

TOUR_STEP(EquipSummonCards) {
  const auto cards = EquipDraw(driver, "button_ten");
  ClientDriver::RunFor(kFlightSeconds);
  return cards;
}

TOUR_STEP(EquipSummonSkip) {
  EquipDraw(driver, "button_one");
  return FindOne<EquipSummonSkipPanel>();
}

TOUR_STEP(EquipSummonResults) {
  EquipDraw(driver, "button_one");
  return SkipToList<EquipSummonResultListPanel>(driver);
}

// The backgrounds lie behind the cards once their aura plays, and go with the results, which close them.

TOUR_STEP(SummonBackground) {
  HeroDraw(driver, 1, "button_one");
  const Ref<HeroSummonBgPanel> background = PluginMM::hero_summon->_summon_bg_panel;
  ClientDriver::WaitUntil("the aura", [&] { return background->Visible() && background->PlayingEffect() > 0; });
  return background;
}

TOUR_STEP(EquipSummonBackground) {
  EquipDraw(driver, "button_one");
  const Ref<EquipSummonBgPanel> background = PluginMM::equip_summon->_summon_bg_panel;
  ClientDriver::WaitUntil("the aura", [&] { return background->Visible() && background->PlayingEffect() > 0; });
  return background;
}

}  // namespace dravik::sandbox
