// The modes from the hub, the guild and the tasks.

#include <ctime>

#include "sandbox/player/window/road.h"

namespace dravik::window {

// The arena's home from the hub's second card, through the season's carry-over, which a new player meets once before
// it: carry over, then its OK.
void Road::ArenaHome() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  Tap("t", 540, 908);  // the arena's card, the second
  // The carry-over's button comes two seconds after its window.
  for (int tries = 0; tries < 12; ++tries) {
    if (Looks("c", 410, 1290, kOrange) || Looks("t", 580, 1630, kOrange)) break;
    Wait(0.5);
  }
  if (Looks("c", 410, 1290, kOrange)) {
    Shot("carry-over");
    for (int tries = 0; tries < 3 && Looks("c", 410, 1290, kOrange); ++tries) {
      Tap("c", 540, 1264);
      Wait(2);
      Shot("carried-over");
    }
    Tap("t", 540, 908);
  }
  Await("arena", 10, "t", 580, 1630, kOrange);  // its challenge
}

// The arena from the hub's second card: its home, the watch tower's log of the fights on the harbour and a fight's
// replay from it, which leaves for the town, and then from the hub again the opponents.
void Road::Arena() {
  ArenaHome();
  Tap("t", 94, 1140);                          // the watch tower, beside the defence
  Await("record", 10, "t", 830, 1044, kBlue);  // its log, the first fight's replay
  Tap("t", 898, 1024);                         // the first fight's replay, which asks first
  Await("replay-question", 10, "c", 360, 1120, kOrange);
  Tap("c", 540, 1110);  // yes
  Wait(6);
  Shot("replay");
  Tap("tl", 62, 62);  // pause
  Wait(1.5);
  Shot("replay-paused");
  Tap("c", 540, 1082);  // leave the battle, for the town with the watch tower chosen
  Wait(3);
  Shot("replay-left");
  OpenHub();  // and the arena's card again
  Await("hub", 10, "t", 200, 500, kHub);
  Tap("t", 540, 908);
  Await("arena", 10, "t", 580, 1630, kOrange);
  Tap("t", 694, 1604);  // challenge: the opponents
  Wait(3);
  Shot("opponents");
  Back();
  Wait(1);
  Shot("arena-after");
  Back();
  LeavePages();
}

// The hub from home's bar, "risk", once home shows and the windows that came by themselves over it are closed, and
// again while it has not come: back from the islands, an offer opens over home a moment later, and a tap while it opens
// goes unheard.
void Road::OpenHub() {
  GoHome();
  CloseOffers(OfferSpots());
  for (int tries = 0; tries < 3; ++tries) {
    Tap("b", 474, 1810);
    Wait(2);
    if (Looks("t", 200, 500, kHub)) return;
    CloseOffers(OfferSpots());
  }
}

// From home, the hub scrolled by a slow drag that leaves it still, so that its later cards come into view: the
// fifth card, the world boss, then stands about 1200 and the sixth, the tower, about 1536.
void Road::HubScrolled() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  Drag("c", 540, 1700, 540, 900, 1.6);
  Wait(1.5);
}

// An arena fight: the opponents from the hub's arena card, the chosen one's versus page and the attack, the battle by
// AUTO and the finish, whose confirmation leaves for the town; a lost fight's rewards collected first.
void Road::ArenaFight() {
  ArenaHome();
  Tap("t", 694, 1604);  // challenge: the opponents
  // Attack, at the foot under the list, right of its label.
  Await("opponents", 10, [this] { return ButtonAt("b", 960, 1700, 1880, kOrange).has_value(); });
  Tap("b", 912, ButtonAt("b", 960, 1700, 1880, kOrange).value_or(1804));  // attack: the chosen one's versus page
  Await("versus", 10, [this] { return ButtonAt("b", 796, 1700, 1880, kOrange).has_value(); });  // its attack
  Tap("b", 796, ButtonAt("b", 796, 1700, 1880, kOrange).value_or(1826));
  AutoBattle("arena-battle", 300);
  // A lost fight shows the rewards of the standing's fights over the finish first: their collect.
  // Orange at both sides of its label, which a reward's box is not.
  const auto collect = [this]() -> std::optional<int> {
    for (int y = 1150; y <= 1300; y += 12) {
      if (Looks("c", 640, y, kOrange) && Across("c", 390, 450, y, kOrange)) return y;
    }
    return std::nullopt;
  };
  const auto finish = [this] { return ButtonAt("t", 714, 1440, 1560, kOrange); };
  Await("arena-end", 10, [&] { return finish().has_value() || collect().has_value(); });
  if (const auto y = collect()) {
    Tap("c", 540, *y + 16);
    Wait(1.5);
  }
  Await("arena-finish", 10, [&] { return finish().has_value(); });
  Tap("t", 714, 1494);  // its OK, for the town, which opens the arena and its opponents again over home
  Wait(5);
  Shot("arena-town");
  Tap("tl", 76, 68);  // the opponents' back button
  Wait(1.5);
  Tap("t", 1028, 226);  // the arena's close button
  Wait(1.5);
  GoHome();
}

// The boards from home's bottom bar, on the arena's, and that board's rewards.
void Road::Boards() {
  Tap("b", 764, 1810);                                                                         // ranks
  Await("boards", 10, [this] { return ButtonAt("b", 540, 1700, 1910, kGreen).has_value(); });  // rewards, at the foot
  if (const auto y = ButtonAt("b", 540, 1700, 1910, kGreen)) Tap("b", 540, *y);
  Wait(2);
  Shot("board-rewards");
  GoHome();
}

// A floor of the tower from the hub's sixth card: climb, the line-up, the battle and its result.
void Road::Tower() {
  HubScrolled();
  Tap("t", 540, 1536);
  Await("tower", 10, [this] { return ButtonAt("b", 540, 1560, 1910, kOrange).has_value(); });  // climb, at the foot
  if (const auto y = ButtonAt("b", 540, 1560, 1910, kOrange)) Tap("b", 540, *y);
  Await("tower-line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  AutoBattle("tower-battle", 300);
  Tap("c", 728, 1364);  // back to the tower, beside the next floor
  Wait(3);
  Shot("tower-after");
  GoHome();
}

// The tower's reset at the server's midnight, after the floor that the tower's part climbed that day: the game is
// started again for the same player, as one who comes back in the evening, with the clocks of the sandbox and the
// client so far ahead that the server's midnight comes MIDNIGHT_IN seconds later; then the hub's card opens the tower,
// which asks for the reward of the floor reached, then the prompt to climb again from the first floor, whose button
// opens the first floor's line-up. The rest of the road plays on that next day.
void Road::TowerReset() {
  constexpr int64_t kDay = 86'400;
  const int64_t lead = _options.midnight_in;
  _display.StopGame();
  const int64_t now = std::time(nullptr);
  _ahead = (((now / kDay + 1) * kDay - lead - now + kDay) % kDay);
  const double midnight_at = _display.Now() + static_cast<double>(lead);
  if (!StartGame()) return;
  Arrive();
  Shot("evening");
  if (const double left = midnight_at + 5 - _display.Now(); left > 0) Wait(left);
  HubScrolled();
  Tap("t", 540, 1536);
  Await("reset-reward", 15, [this] { return ButtonAt(640, 700, 1500).has_value(); });
  TapOrange(640, 700, 1500);  // its button: the prompt
  Wait(1.5);
  Await("reset-prompt", 10, [this] { return ButtonAt(640, 700, 1500).has_value(); });
  TapOrange(640, 700, 1500);  // climb again
  Await("reset-line-up", 10, "b", 600, 1780, kOrange);
  GoHome();
}

// The world boss from the hub's fifth card: attack, the line-up, the battle and its result.
void Road::WorldBoss() {
  HubScrolled();
  Tap("t", 540, 1200);
  // Attack, at the foot under the board.
  Await("world-boss", 10, [this] { return ButtonAt("b", 814, 1700, 1880, kOrange).has_value(); });
  if (const auto y = ButtonAt("b", 814, 1700, 1880, kOrange)) Tap("b", 814, *y);
  Await("boss-line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  // Ten rounds, which a loaded machine on two cores draws out past 150 s.
  AutoBattle("boss-battle", 300);
  Tap("c", 340, 1366);  // back, beside again
  Wait(4);
  // The boss's page by its own back button: on a taller screen its grades' button, blue at its foot's left, stands
  // where the campaign map's way to the islands does, which the way home would take it for.
  LeavePages();
  GoHome();
}

// The guild from home's bottom bar: a player without one is offered one over the list, and founds one instead; its
// boss fought from the line-up by AUTO; an expedition's result collected and the expedition sent again with the first
// three heroes of the picker; its war opened and applied to; then the guild left, which ends it, and one of the list
// joined.
void Road::Guild() {
  Tap("b", 320, 1810);
  // The offer of a guild looking for players, when it comes, over the list, whose shade dims the list's buttons.
  Wait(3);
  if (Looks("c", 864, 584, kRed)) {
    Shot("guild-offer");
    Tap("c", 888, 584);
    Wait(1.5);
  }
  Await("guilds", 10, "b", 430, 1830, kGreen);  // found, at the list's foot, left of its label
  Tap("b", 540, 1814);                          // found
  Await("guild-found", 10, "c", 430, 1290, kGreen);
  Tap("c", 540, 910);  // the name
  _display.Key("ctrl+a");
  _display.Key("BackSpace");
  _display.Type("Lamplight");
  Tap("c", 540, 1280);
  Await("guild", 10, "tl", 44, 68, kBack);
  Tap("t", 462, 242);                                // the boss
  Await("guild-boss", 10, "b", 440, 1680, kOrange);  // challenge, at the page's foot
  Tap("b", 540, 1668);
  Await("guild-boss-line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  // The longest of the fights, which a loaded machine or a slow board draws out past 240 s.
  AutoBattle("guild-boss-battle", 360);
  Tap("c", 372, 1256);  // return, from the battle's end, which the back key leaves alone
  Wait(4);
  Shot("guild-boss-after");
  if (!Looks("tl", 44, 68, kBack)) {
    GoHome();
    Tap("b", 320, 1810);
  }
  Await("guild-again", 10, "tl", 44, 68, kBack);
  Tap("t", 770, 242);                                // the expeditions
  Await("expeditions", 10, "t", 470, 790, kOrange);  // the second's explore, under its label
  Tap("t", 200, 766);                                // the first's result
  Await("expedition-result", 10, "c", 440, 1440, kOrange);
  Tap("c", 540, 1418);  // collect
  Wait(2);
  Tap("t", 200, 766);  // explore again
  Await("expedition", 10, "t", 540, 1142, kOrange);
  Tap("t", 204, 580);  // the first place, which opens the picker
  Wait(1.5);
  Tap("t", 164, 1050);
  Tap("t", 372, 1050);
  Tap("t", 580, 1050);
  Wait(0.5);
  Shot("expedition-picked");
  Tap("t", 540, 1516);  // OK
  Wait(1.5);
  Tap("t", 540, 1142);  // set out, which asks first when the team meets not every condition of the expedition
  Wait(1.5);
  TapOrange(702, 1000, 1200);
  Wait(2);
  Shot("expedition-sent");
  GuildWar();
  Tap("t", 154, 242);  // the guild's own page
  Wait(1);
  Tap("t", 808, 958);  // leave, which asks first
  Await("guild-leave", 10, [this] { return ButtonAt(702, 1000, 1200).has_value(); });
  TapOrange(702, 1000, 1200);
  // The rows fill the list's width and their buttons keep to its right, as the list keeps to the screen's edges.
  Await("guilds-again", 10, "tr", 860, 700, kGreen);  // join, under its label
  Tap("tr", 910, 680);                                // join the second, which takes players at once
  Wait(3);
  Shot("guild-joined");
  GoHome();
}

// The guild's war from its tab, the last of the guild window's, which its master, the founder, opens and then applies
// to through the defence's editor, whose OK opens the war window, whose close leaves the guild window on the war's tab.
void Road::GuildWar() {
  Tap("t", 925, 242);  // the war
  // Its opening, under why the war is not open yet, about the page's middle.
  Await("guild-war-closed", 10, [this] { return ButtonAt(540, 900, 1400).has_value(); });
  TapOrange(540, 900, 1400);
  // Apply, in the row at the page's foot, over the guild's chat strip.
  const auto apply = [this] { return ButtonAt("b", 540, 1560, 1820, kOrange); };
  Await("guild-war-tab", 10, [&] { return apply().has_value(); });
  Tap("b", 540, apply().value_or(1704) + 16);
  const auto ok = [this] { return ButtonAt("b", 540, 1660, 1880, kOrange); };
  Await("guild-war-defence", 10, [&] { return ok().has_value(); });
  Tap("b", 540, ok().value_or(1764) + 16);
  // Its close, at the top right, over the map of the strongholds.
  Await("guild-war", 10, "tr", 1000, 56, kRed);
  Tap("tr", 1024, 56);
  Await("guild-war-left", 10, "tl", 44, 68, kBack);
}

// The daily tasks from home's strip of chests: the first's task, its detail while it runs and its rewards collected
// once the road's battles have done it, and the second's, done at the start, claimed by a tap on its chest; then the
// sign-in from the top right, its first day claimed.
void Road::Tasks() {
  GoHome();
  Tap("tl", 70, 300);
  for (int waited = 0; waited < 20; ++waited) {
    if (Looks("c", 914, 576, kRed) || Looks("c", 460, 1200, kOrange)) break;
    Wait(0.5);
  }
  Wait(0.8);  // its opening, after which the detail's close shows beside its own buttons
  if (!Looks("c", 914, 576, kRed) && Looks("c", 460, 1200, kOrange)) {
    Shot("daily-task-rewards");
    Tap("c", 540, 1176);  // collect
    Wait(1.5);
  } else {
    Await("daily-task", 10, "c", 914, 576, kRed);
    Tap("c", 938, 576);
    Wait(1);
  }
  Tap("tl", 170, 300);                                 // the silver's chest, its two collections made
  Await("task-rewards", 10, "c", 460, 1200, kOrange);  // its collect, beside the label
  Tap("c", 540, 1176);                                 // collect
  Wait(1.5);
  Shot("task-collected");
  GoHome();
  Tap("tr", 984, 290);
  Await("sign-in", 10, "c", 854, 412, kRed);
  Tap("c", 296, 1150);  // the first day
  Wait(2.5);
  Shot("signed-in");
  Tap("c", 878, 412);
  Wait(1);
  GoHome();
}

// The season track from home's column at the bottom left: the finished card's stars claimed, and the rewards' track.
void Road::Season() {
  Tap("bl", 92, 880);
  Await("season", 10, "tl", 44, 68, kBack);
  // The stars of the card whose challenge is done.
  if (const auto y = ButtonAt("t", 224, 1080, 1220, kGreen)) Tap("t", 224, *y);
  Wait(3);
  Shot("season-claimed");
  Tap("t", 744, 406);  // the rewards
  Wait(2);
  Shot("season-rewards");
  Tap("tl", 76, 68);
  Wait(1);
  GoHome();
}

// A feat claimed in the role window: its feats' page, and the first, reached, claimed by a tap on its badge.
void Road::Feats() {
  Tap("tl", 100, 100);  // the head
  Wait(1.5);
  if (!Looks("tl", 44, 68, kBack)) Back();  // the bind reminder
  Await("role", 10, "tl", 44, 68, kBack);
  Tap("t", 666, 246);  // feats
  Wait(1.5);
  Shot("feats");
  Tap("t", 140, 520);
  Wait(1.5);
  Shot("feat-claimed");
  Tap("tl", 76, 68);
  Wait(1);
  GoHome();
}

// Fills a line-up editor's five places from the first cards of its picker, a row of five at each of the heights given,
// as far as the rules admit them: a hero that completes a camp, or becomes its leader, shows its skill over the editor,
// which the back key closes, and the editor's OK, at OK_Y from the foot, shows dimmed under it.
void Road::PickHeroes(int ok_y, const std::vector<int>& heights) {
  for (const int y : heights) {
    for (const int x : {160, 350, 540, 730, 914}) {
      Tap("t", x, y);
      Wait(0.6);
      if (!Looks("b", 640, ok_y, kOrange)) {
        Back();
        Wait(0.6);
      }
    }
  }
}

// A line-up editor filled from its picker and confirmed, the leader's choice that follows taken as it stands, and its
// button under the team tapped: the championship's save and sign-up, or save and fight. The picker lays its cards out
// from the editor's top but takes the room that a taller screen adds, so its OK, at the picker's foot, is found there,
// above the button at the screen's foot.
void Road::ChampionshipTeam(const std::string& name) {
  const auto ok = [this] { return ButtonAt("b", 640, 1460, 1680, kOrange); };
  Await(name, 10, [&] { return ok().has_value(); });
  // A little under the button's top edge, where its face is.
  const int ok_y = ok().value_or(1520) + 16;
  PickHeroes(ok_y, {1090});
  Tap("b", 540, ok_y);
  Wait(1.5);
  if (Looks("c", 640, 1330, kOrange)) {
    Shot("leader");
    Tap("c", 540, 1330);
    Wait(1);
  }
  Tap("b", 540, 1746);  // under the team, at the foot
}

// The championship from the hub's seventh card, brought into view by two slow drags and known by its shade: the
// sign-up, the defence's editor filled from its picker, saved and confirmed, which signs up, and the day's summary that
// the season's window opens on the season's second day; then an attack from the versus page, with a line-up of its own,
// the battle by AUTO and the finish, whose OK leads back to the season's window with a ticket fewer.
void Road::Championship() {
  constexpr Colour kCard{118, 102, 45};
  HubScrolled();
  // Its top, where a drag that coasted on left it: brought up again while it stands low.
  int y = CardTop(kCard).value_or(2300);
  if (y > 1500) {
    Drag("c", 540, 1500, 540, 900, 1.6);
    Wait(1.5);
    y = CardTop(kCard).value_or(1000);
  }
  Tap("t", 540, y + 60);
  Await("sign-up", 10, "b", 640, 1814, kOrange);
  Tap("b", 540, 1814);
  ChampionshipTeam("defence");
  Await("defence-confirm", 10, [this] { return ButtonAt(702, 1000, 1300).has_value(); });
  TapOrange(702, 1000, 1300);
  Await("day-summary", 10, "c", 974, 628, kRed);
  Tap("c", 998, 628);
  // Its attack, at the foot right of the tickets, keeps to the screen's right; the versus page's buttons to the middle.
  Await("season", 10, [this] { return ButtonAt("br", 880, 1760, 1880, kOrange).has_value(); });
  Tap("br", 850, 1816);
  Await("championship-versus", 10, [this] { return ButtonAt("b", 880, 1760, 1880, kOrange).has_value(); });
  Tap("b", 850, 1816);
  ChampionshipTeam("attack-team");
  ChampionshipFight();
  GoHome();
}

// The finish's OK, lower under a won fight's rewards: where its right shows orange, its face is orange from its left
// edge to its label, wider than any piece of the board, whose light pieces are of its colour.
std::optional<int> Road::FinishAt() {
  for (int y = 1150; y <= 1620; y += 12) {
    if (Looks("c", 640, y, kOrange) && Across("c", 420, 500, y, kOrange)) return y;
  }
  return std::nullopt;
}

// Until the finish shows, however long something covers AUTO, since skills' cut-ins may follow each other.
void Road::ChampionshipFight() {
  AutoBattle("championship-battle", 300, [this] { return FinishAt().has_value(); });
  Await("championship-finish", 10, [this] { return FinishAt().has_value(); });
  if (const auto y = FinishAt()) Tap("c", 640, *y);
  Wait(4);
  Shot("championship-after");
}

// The event stages' slot machine from the hub's fourth card: the offer drawn, a roll paid with a roll coin after its
// question, the reels turning and the new offer; then the first event's stages from its card.
void Road::Events() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  if (const auto y = CardTop({45, 76, 118})) Tap("t", 540, *y + 60);
  Await("slot-machine", 10, "c", 640, 1160, kOrange);  // the roll
  Tap("c", 540, 1160);
  Await("roll-question", 10, "c", 740, 1000, kOrange);
  Tap("c", 684, 1000);
  Wait(1.5);
  Shot("rolling");
  // The go of the offer's cards, over the reels.
  Await("rolled", 15, [this] { return ButtonAt("c", 600, 900, 1100, kOrange).has_value(); });
  Tap("c", 210, 986);  // the first card's go
  Wait(3);
  Shot("event-stages");
  GoHome();
}

// A title raised from the islands' bar: the task window, the guild's visit followed by its go when it waits still (the
// guild's part made it), and the raise, whose effect ends by itself and takes the task window with it.
void Road::Title() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  Tap("t", 540, 546);  // the campaign's card
  Await("map", 15, "bl", 120, 1802, kMap);
  Tap("bl", 170, 1800);  // back to the islands
  Wait(3);
  for (int tries = 0; tries < 2; ++tries) {
    Tap("b", 560, 1800);                           // the tasks
    Await("titles", 10, "c", 640, 1546, kOrange);  // raise
    if (!Looks("c", 900, 734, kBlue)) break;
    Tap("c", 866, 734);  // the visit's go: the guild's list, over the islands
    Wait(4);
    if (Looks("c", 864, 584, kRed)) Tap("c", 888, 584);  // the offer of a guild, when it comes over the list
    Wait(1.5);
    Tap("tl", 76, 68);  // the list's back, to the islands
    Wait(2);
  }
  Tap("c", 540, 1546);
  Wait(1.5);
  Shot("title-raised");
  Wait(4);
  Shot("title-after");
  Tap("b", 276, 1830);  // the islands' home
  Wait(3);
  GoHome();
}

}  // namespace dravik::window
