#pragma once

// The roads that the steps of several features take: each one's waits written once.

#include "sandbox/player/client_driver.h"

namespace dravik {
class EventPanel;
class GangMainPanel;
class PeriodActivityEnterPanel;
class ZhenrongPanel;
class HeroInfoPanel;
class HeroPanel;
class HeroSummonListPanel;
class MyPanel2;
class TollgateEnterPanel;
class TollgateMapPanel;
}  // namespace dravik

namespace dravik::sandbox::Roads {

/// The stage that the fresh account passes first.
inline constexpr std::string_view kFirstStage = "pass111010";
/// The pools' screens take one click a second, their close's too.
inline constexpr double kSummonClickWait = 1.1;

/// The window of the building at that position of the town, by the function button of its head.
template <class Panel>
Ref<Panel> OpenBuilding(ClientDriver& driver, int position) {
  driver.TapInTown(position);
  driver.Tap("btn_func");
  return driver.WaitForPanel<Panel>();
}

/// Home's "risk" and the hub's campaign card, until the map has opened the current island.
Ref<TollgateMapPanel> OpenCampaignMap(ClientDriver& driver);
/// Home's "risk" and the hub's card of that `WanfaMain` id, brought into view and tapped, past a guild's offer over
/// the cards: the mode's window, shown.
Ref<MyPanel2> OpenHubCard(ClientDriver& driver, int32_t card);
template <class Panel>
Ref<Panel> OpenHubCard(ClientDriver& driver, int32_t card) {
  OpenHubCard(driver, card);
  const Ref<Panel> panel = driver.WaitForPanel<Panel>();
  ClientDriver::WaitUntil("the mode's window shown", [&] { return panel->Visible(); });
  return panel;
}
/// The slot machine from the hub's event card, once its cards take taps: an offer that has run out is rolled anew
/// first, for free, as a player would, since its cards show only while an offer runs.
Ref<EventPanel> OpenSlotMachine(ClientDriver& driver);
/// The passed first stage, through the map's question whether to fight the current stage instead: its entry.
Ref<TollgateEnterPanel> OpenFirstStageAgain(ClientDriver& driver);

/// The guild window from home's bottom bar, on the tab of that name, once shown; a player without a guild joins one by
/// the list's quick join first.
Ref<GangMainPanel> OpenGuildTab(ClientDriver& driver, std::string_view tab);

/// The roster from the bottom bar.
Ref<HeroPanel> OpenRoster(ClientDriver& driver);
/// The hero's card from the roster, centred in the card's pager.
Ref<HeroInfoPanel> OpenHeroCard(ClientDriver& driver, int ch_hero_id);

/// The summon hall from home, once it takes taps on its entries.
Ref<HeroSummonListPanel> OpenSummonHall(ClientDriver& driver);
/// The screen of the hall's entry of that name.
template <class Screen>
Ref<Screen> OpenSummonScreen(ClientDriver& driver, std::string_view entry) {
  OpenSummonHall(driver);
  driver.Tap(entry);
  return driver.WaitForPanel<Screen>();
}
/// A drawn hero's cards skipped and the list of results taken by its get button, until the summon is over.
void TakeTheDraw(ClientDriver& driver);

/// From a building's speed-up window: the gold, its last choice, spent until the window has closed.
void SpeedUpWithGold(ClientDriver& driver);

/// The energy that the stage's fight charges, given to the sample player first where it lacks some, as a potion bought
/// in the energy window would: steps taken again after outages, and the fights that a recovery played out, may have
/// spent it, and the line-up's fight button then opens that window instead of the fight.
void AffordStage(ClientDriver& driver, int32_t tollgate_id);

/// An empty line-up filled in the editor from its picker with the heroes that it shows first, until every place holds
/// one.
void FillLineupFromPicker(ClientDriver& driver, const Ref<ZhenrongPanel>& editor);

/// The editor's line-up filled by its automatic team, with that hero of the player's put in through the picker in the
/// place of the lowest other.
void PutHeroInLineup(ClientDriver& driver, const Ref<ZhenrongPanel>& editor, int32_t ch_hero_id);

/// Once the activities' list has come, the clock moved on past the period activity's start, a minute after the account.
void AwaitPeriodActivity(ClientDriver& driver, int32_t active_id);
/// The entrance of a period activity from home's strip of activity icons, once the clock has passed its start.
Ref<PeriodActivityEnterPanel> OpenPeriodActivity(ClientDriver& driver, int32_t active_id);

/// The days passed end other modes' cycles too, whose results, such as the guild war's, may show over the window:
/// each is closed by its own button, as the player would.
void CloseWindowsOver(ClientDriver& driver, const Ref<MyPanel2>& window);

}  // namespace dravik::sandbox::Roads
