// The parts of the road and what they share, each starting where the one before it left the game.

#include <algorithm>
#include <ctime>

#include "sandbox/player/window/road.h"

namespace dravik::window {

namespace {

constexpr int kSecondsToHome = 60;
constexpr int kSecondsToWin = 420;
const std::vector<Point> kOfferSpots = {{970, 238}, {970, 312}, {970, 464}, {970, 478}, {970, 538}, {930, 722}};
constexpr Colour kHub{43, 86, 74};
constexpr Colour kMap{79, 138, 232};
constexpr Colour kRoster{79, 137, 231};
constexpr Colour kChat{78, 136, 231};
constexpr Colour kTrophy{255, 168, 40};
constexpr Colour kBubble{55, 63, 127};

// The pieces of the board lie in 8 columns and 5 rows about the window's middle: on a taller screen the heroes' cards
// below them take the room that it adds, and a drag there held a hero's card and opened its tip.
int PieceX(int column) { return 68 + column * 135; }
int PieceY(int row) { return 1022 + row * 134; }

}  // namespace

// Home, by its bar's navy and the boards' trophy on it together: the foot of many a page is as navy as home's bar, and
// a tap meant for home would land on that page.
bool Road::AtHome() { return Looks("b", 60, 1860, kNavy) && Looks("b", 756, 1800, kTrophy); }

// Taps the back button of the pages over home until home shows, at most six times: a tap while a page still closes
// goes unheard, and on a busy machine a page takes longer to close.
void Road::LeavePages() {
  for (int tries = 0; tries < 6; ++tries) {
    Tap("tl", 76, 68);
    Wait(1.5);
    if (AtHome()) return;
  }
}

// Back to home from whatever a part left open: the back key, then the page's back button, until home's bar shows.
void Road::GoHome() {
  for (int tries = 0; tries < 6; ++tries) {
    if (AtHome()) return;
    Back();
    if (AtHome()) return;
    Tap("tl", 76, 68);
    Wait(1);
  }
}

// Home, where a new player lands, and what its bars and buildings open. A start once the activities have opened to the
// player opens the first running one, the festival, before the offers that follow it, and it may cover home before home
// is seen: it is closed by its own button, at the top right, whenever it shows, and it may open just after home's bar
// was seen. The Element Summon offer and the new player's gift that follow it may cover home as soon as it has shown,
// and their shade dims home's bar: the close button of each of the three stands for home then.
bool Road::HomeOrOverIt() {
  return Looks("b", 60, 1860, kNavy) || Looks("tr", 980, 76, kRed) || Looks("c", 946, 238, kRed) ||
         Looks("c", 946, 464, kRed);
}

bool Road::CloseFestival() {
  if (!Looks("tr", 980, 76, kRed)) return false;
  Shot("festival-at-start");
  Tap("tr", 1004, 76);
  Wait(1);
  return true;
}

void Road::Arrive() {
  for (int waited = 0; waited < kSecondsToHome * 2 && !HomeOrOverIt(); ++waited) Wait(0.5);
  CloseFestival();
  Await("home", kSecondsToHome, [this] { return HomeOrOverIt(); });
  CloseFestival();
  CloseOffers({{970, 238}});
  // The new player's gift, its first level paid through the platform's payment: one purchase fewer left.
  if (Looks("c", 946, 464, kRed)) {
    Tap("c", 224, 1262);
    Wait(3);
    Shot("gift-paid");
  }
  CloseOffers(kOfferSpots);
  if (CloseFestival()) CloseOffers(kOfferSpots);
}

// The mailbox with the welcome mail claimed, and the town hall's overview with what the market and the mine made
// collected. Their windows' buttons are tapped only where the windows came, since the overview's back button lies
// where home's head is.
void Road::TownHall() {
  Tap("w", 408, 930);  // the mailbox's bubble
  if (Await("mailbox", 10, "c", 620, 1594, kOrange)) {
    Tap("c", 540, 1046);  // the welcome mail, which carries items
    Await("mail", 10, "c", 640, 1554, kOrange);
    Tap("c", 708, 1530);  // claim
    Wait(1.5);
    Shot("claimed");
    Back();  // a window that the claim brought, or the mail
    Wait(0.5);
    if (Looks("c", 620, 1594, kOrange)) Back();  // the mailbox, when the claim brought a window
    Wait(0.5);
    Shot("mailbox-after");
  }
  Tap("w", 524, 607);  // the town hall's left wing, clear of the activities over its roof on a tall screen
  Wait(1.5);
  Shot("building");
  // Enter, left of the green upgrade under the building, at the layout's scale: the town's overview.
  if (const auto y = ButtonAt("w", 620, 1000, 1500, kGreen)) Tap("w", 540, *y, -90, 0);
  if (Await("overview", 10, "tl", 44, 68, kBack)) {
    Tap("br", 884, 1816);  // collect all: the silver and iron that the market and the mine made since the start
    Wait(2);
    Shot("collected-all");
    Tap("tl", 76, 68);
  }
}

void Road::Home() {
  Arrive();
  Shot("town");
  // A town whose harbour was attacked since the player last looked opens on the watch tower, chosen, its green
  // upgrade under it, with the mailbox and the town hall out of view: the player drags the town back to its first
  // view, which lies right of the tower and nearer. The ground follows a drag at a fixed share of its length, so three
  // drags, each held still before it lets go so that nothing coasts, bring the view back within a few steps of it.
  if (ButtonAt("c", 630, 1000, 1500, kGreen)) {
    Shot("watch-tower");
    for (int pans = 0; pans < 3; ++pans) Drag("w", 700, 1500, 229, 1221, 0.8, 0.4);
    Wait(2);  // the camera, which follows the view's point
    Shot("town-again");
  }
  TownHall();
  GoHome();
  Tap("w", 440, 420);  // the sea, which closes the town hall's buttons: the view brought the mailbox under open ground
  Drag("c", 400, 1100, 690, 1260, 0.8);
  Wait(0.5);
  Shot("dragged");
  Drag("c", 640, 1300, 140, 1100, 0.12);  // from open ground, clear of the top right bar
  Wait(0.2);
  Shot("coasting");
  Wait(1.5);
  Wheel(4, 4);
  Shot("wheel-in");
  Wheel(5, 8);
  Shot("wheel-out");
  Wheel(4, 4);

  Tap("b", 190, 1810);                           // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);  // the line-up button, at the screen's bottom under the grid
  Tap("t", 350, 430);                            // Brann's card
  Await("hero", 10, "c", 260, 1394, kGreen);     // the card and its pages stand about the window's middle
  Tap("c", 356, 1394);                           // train
  Await("level-up", 10, "c", 460, 1484, kOrange);
  Tap("c", 540, 1484);  // feed
  Wait(1.5);
  Shot("fed");
  Back();
  Back();

  Tap("b", 890, 1810);                             // the bag
  Await("bag", 10, "t", 100, 346, {182, 47, 63});  // its first tab, chosen
  Tap("t", 412, 344);                              // its items
  Wait(0.5);
  Shot("bag-items");
  Tap("tl", 76, 68);

  Tap("b", 624, 1810);                     // the shop
  Await("shop", 10, "tl", 44, 68, kBack);  // a page's back button
  Tap("tl", 114, 346);                     // the market, the first of the tabs that share the page's width
  Wait(1);
  Tap("t", 376, 720);  // its second good, a refresh card
  Await("buy", 10, "c", 540, 1164, kGreen);
  Tap("c", 540, 1164);  // buy, for diamonds
  Wait(1.5);
  Shot("bought");
  Tap("tl", 76, 68);

  Tap("tr", 830, 270);  // the summoning halls
  Await("halls", 10, "tl", 44, 68, kBack);
  Tap("t", 526, 706);                            // the standard one
  Await("summon", 10, "b", 260, 1830, kOrange);  // one draw, at the foot
  Tap("b", 320, 1800);                           // one draw, the free one
  Wait(3);
  Shot("summoning");
  SpeedUp();
  // Collect, under the results once they are revealed: it rises into its place, a new hero's at once.
  Await("summoned", 20, "b", 620, 1692, kOrange);
  Tap("b", 620, 1692);
  CloseSummonTips();
  Shot("collected");
  SummonTen();
  LeavePages();

  Tap("tl", 100, 100);  // the head, at the top bar's left: the role window, after the bind reminder
  Wait(1.5);
  Shot("bind");
  if (!Looks("tl", 44, 68, kBack)) Back();  // the reminder, when it came: the back key would close the role window too
  Await("role", 10, "tl", 44, 68, kBack);
  Tap("t", 892, 408);  // rename
  Await("rename", 10, "c", 380, 1114, kOrange);
  Tap("c", 540, 970);  // the name
  _display.Key("ctrl+a");
  _display.Key("BackSpace");
  _display.Type("Harbourmaster");
  Tap("c", 540, 1114);  // its price
  Await("rename-cost", 10, "c", 800, 1062, kOrange);
  TapOrange(702, 1000, 1200);
  Wait(1.5);
  Shot("renamed");
  Tap("tl", 166, 450);  // the head, at the page's left: the portraits
  Await("portraits", 10, "c", 972, 340, kRed);
  Tap("c", 314, 680);  // the first
  Wait(1.5);
  Shot("portrait");
  Tap("c", 996, 340);
  Wait(1);
  Shot("role-after");
  Tap("tl", 76, 68);
}

// Closes the rating that a rare hero brings and the tip on the seeds that a hero held already brings, each known by its
// close button and a button of its own together, since the hero cards of the summoning screen are red too; the
// summoning screen is clear once its ten-draw shows undimmed at two looks in a row (the seeds' tip can come a moment
// after the results have gone), whatever card lies where a close button would.
void Road::CloseSummonTips() {
  int clear = 0;
  for (int tries = 0; tries < 6; ++tries) {
    Wait(1.5);
    if (Looks("b", 600, 1830, kOrange)) {
      if (clear++) return;
      continue;
    }
    clear = 0;
    Point close;
    Point button;
    if (Looks("c", 946, 514, kRed) && Looks("c", 640, 1304, kOrange)) {
      close = {970, 514};
      button = {640, 1304};
    } else if (Looks("c", 926, 640, kRed) && Looks("c", 300, 910, kOrange)) {
      close = {950, 640};
      button = {300, 910};
    } else {
      return;
    }
    Shot("offer");
    Tap("c", close.x, close.y);
    // Until it has gone, as CloseOffers waits.
    for (int waited = 0; waited < 10; ++waited) {
      if (!Looks("c", close.x - 24, close.y, kRed) || !Looks("c", button.x, button.y, kOrange)) break;
      Wait(0.5);
    }
  }
}

// A tap speeds a summon's cards up while their skip button shows: on the results it would open what it lands on.
void Road::SpeedUp() {
  if (Looks("tr", 850, 200, kBlue)) Tap("c", 540, 960);
}

// Ten draws on the summoning screen, paid with ten scrolls at once, the coupons kept for draws paid with diamonds: the
// cards fly in and turn, a tap speeds them up, and the results list; collect leads back to the screen, through the
// rating and the seeds' tip.
void Road::SummonTen() {
  Tap("b", 760, 1800);
  Wait(2);
  Shot("ten-cards");
  Wait(2);
  Shot("ten-turning");
  SpeedUp();
  Await("ten-summoned", 90, "b", 620, 1692, kOrange);
  Wait(2);
  Shot("ten-revealed");  // the growth items that came from heroes held already, turned into their seeds
  Tap("b", 620, 1692);
  CloseSummonTips();
  Shot("ten-collected");
}

// From a line-up or a duel's page: the fight button, again while the page still shows, since a tap in its opening goes
// unheard; then the battle by AUTO (tapped once, since the battle keeps it), the won window and the rewards, and back
// on the map.
void Road::Fight(std::string_view anchor, int x, int y, int look_x, int look_y) {
  for (int tries = 0; tries < 3; ++tries) {
    Tap(anchor, x, y);
    Wait(4);
    if (!Looks(anchor, look_x, look_y, kOrange)) break;
  }
  Wait(4);
  Shot("battle");
  Win();
}

// The won window, by its next button and its ribbon together, since the board has gold pieces too; or the rating over
// it, by its close button and its first grade, since the board has red pieces too.
bool Road::WonShows() {
  return (Looks("c", 700, 1500, kOrange) && Looks("c", 240, 456, kCrimson)) ||
         (Looks("c", 926, 640, kRed) && Looks("c", 300, 910, kOrange));
}

// The battle by AUTO, the won window and the rewards, and back on the map; with STAY, the rewards stay open.
void Road::Win(bool stay) {
  Tap("tr", 906, 62);  // AUTO, at the top right of the battle, which keeps to the window's edge
  for (int waited = 0; waited < kSecondsToWin; waited += 3) {
    // AUTO again when it shows off, since a battle's lesson may have held it back.
    if (waited % 15 == 12 && Looks("tr", 906, 48, kAutoOff)) Tap("tr", 906, 62);
    if (WonShows()) break;
    Tap("c", 540, 1300);  // a lesson's page waits for a tap, and auto-play leaves the board alone
    Wait(2.4);
  }
  Rewards(stay);
}

// From the won window: the rating closed, next, the rewards, and back on the map; with STAY, the rewards stay open.
void Road::Rewards(bool stay) {
  CloseOffers({{950, 640}});  // the rating
  Await("won", 5, "c", 700, 1500, kOrange);
  Tap("c", 780, 1484);  // next
  Wait(4);  // the rewards, revealed one by one, whose buttons lie as the stage's kind and achievement leave room
  Shot("rewards");
  if (stay) return;
  Back();  // leave
  Await("next-stage", 20, "bl", 120, 1802, kMap);
  CloseOffers({{970, 540}});  // the offer after a won stage
  Shot("map");
}

// The stage's entry, known by its fight button, and the fight tapped: the button stands lower while the energy's
// countdown shows under the energy, so it is looked for down its column.
void Road::EnterStage() {
  Await("entry", 10, [this] { return ButtonAt(460, 1560, 1680).has_value(); });
  Tap("c", 540, ButtonAt(460, 1560, 1680).value_or(1580));
}

// A stage of the first island, by its place on the map, from its entry to the map with the next stage open.
void Road::Stage(int x, int y) {
  Tap("c", x, y);
  EnterStage();
  Await("line-up", 10, "b", 600, 1780, kOrange);
  Fight("b", 670, 1752, 600, 1780);
}

// A battle played by hand and carelessly: AUTO goes off, and the hand's move is made, or else a random piece dragged
// onto its neighbour, which the board takes as a move only where it makes a line, until something covers the battle's
// top bar for six looks in a row. Nothing is dragged while it is covered: a drag on the defeat window or the revive's
// question would answer it.
void Road::ByHand() {
  if (!Looks("tr", 906, 48, kAutoOff)) Tap("tr", 906, 62);  // AUTO off, which the earlier battles left on
  Wait(1);
  int covered = 0;
  for (int moves = 0; moves < 600 && covered < 6; ++moves) {
    if (!Looks("tr", 906, 48, kAutoOff)) {
      ++covered;
      Wait(1);
      continue;
    }
    covered = 0;
    const Point top = At("t", 0, 100);
    const Point bottom = At("c", 0, 950);
    const std::vector<Column> enemies =
        EnemyColumns(_display.Grab(_geometry.x, top.y, _geometry.width, bottom.y - top.y), _geometry.width, Scale(),
                     top.y - _geometry.y);
    const Point from = At("c", 0, 955);
    const Point to = At("c", 1080, 1625);
    std::optional<Move> move = HandMove(_display.Grab(from.x, from.y, to.x - from.x, to.y - from.y), enemies);
    if (!move) {
      _random = _random * 1103515245 + 12345;
      Move random{static_cast<int>(_random >> 8) % 8, static_cast<int>(_random >> 12) % 5, 0, 0};
      random.to_column = random.column;
      random.to_row = random.row;
      if ((_random >> 16) % 2) {
        random.to_column = random.column == 7 ? 6 : random.column + 1;
      } else {
        random.to_row = random.row == 4 ? 3 : random.row + 1;
      }
      move = random;
    }
    Drag("c", PieceX(move->column), PieceY(move->row), PieceX(move->to_column), PieceY(move->to_row), 0.16);
    Wait(1.2);  // the lines that it made falling and the enemies' turn
    if (moves % 40 == 39) Shot("by-hand");
  }
}

// The campaign's road, from home to the map with the next stage open.
void Road::Campaign() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  Tap("t", 540, 546);  // the campaign's card
  Await("map", 15, "bl", 120, 1802, kMap);
  Tap("c", 144, 1428);  // the first stage
  EnterStage();
  Await("line-up", 10, "b", 600, 1780, kOrange);
  Fight("b", 670, 1752, 600, 1780);
}

// On along the first island: the passed first stage swept, the duel, the third stage and the chest.
void Road::MoreCampaign() {
  Tap("c", 144, 1428);  // the first stage, passed, which asks whether to go on to the next instead
  Await("go-on", 10, "c", 702, 1096, kOrange);
  Tap("c", 376, 1084);  // this one again
  // Fight, beside sweep, lower while the energy's countdown shows.
  Await("entry-passed", 10, [this] { return ButtonAt(760, 1560, 1720).has_value(); });
  Tap("c", 344, 1620);  // sweep
  Await("sweep", 10, "c", 540, 1254, kOrange);
  Tap("c", 540, 1254);
  Wait(2);
  Shot("swept");
  Tap("c", 1028, 224);                         // its close button: in the town the back key leaves the sweep alone
  Back();                                      // the stage's entry
  Tap("c", 380, 1300);                         // the duel
  Await("duel", 10, "t", 940, 1520, kOrange);  // a page lays out from its top
  Fight("t", 840, 1484, 940, 1520);
  Tap("c", 610, 1372);  // the third stage
  EnterStage();
  Await("line-up", 10, "b", 600, 1780, kOrange);
  Fight("b", 670, 1752, 600, 1780);
  Tap("c", 844, 1230);  // the chest
  Wait(2);
  Shot("chest");
  Tap("c", 540, 1134);  // claim
  Wait(2);
  Shot("chest-claimed");
  Back();  // the rewards that the claim brought
  Shot("chest-after");
}

// The rest of the first island: three stages by AUTO, then its boss played by hand until it is lost, and revived.
void Road::Island() {
  Stage(702, 922);
  Stage(504, 888);
  Stage(252, 762);
  Tap("c", 468, 546);  // the boss
  EnterStage();
  Await("line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  Wait(8);
  Shot("boss");
  // A careless hand wins now and then: then the boss again by hand from its rewards, once.
  for (int tries = 0; tries < 2; ++tries) {
    ByHand();
    Shot("lost");
    if (!WonShows() || tries != 0) break;
    Rewards(true);
    TapOrange(370, 1200, 1560, kBlue);  // fight again
    Await("line-up", 10, "b", 600, 1780, kOrange);
    Tap("b", 670, 1752);
    Wait(8);
    Shot("boss");
  }
  // The offer to revive, a question whose yes is its orange button at the right, at a height that its text sets: a
  // point of its own fell on its label.
  Await("revive", 15, [this] { return ButtonAt(702, 1000, 1200).has_value(); });
  TapOrange(702, 1000, 1200);
  Wait(3);
  Shot("revived");
  Win(true);
  // Again from the rewards, by AUTO, until the energy runs short: then the energy window, one bought and drunk, and the
  // battle.
  for (int again = 0; again < 3; ++again) {
    TapOrange(370, 1200, 1560, kBlue);  // fight again, beside leave, as high as the rewards leave it
    Await("line-up", 10, "b", 600, 1780, kOrange);
    Tap("b", 670, 1752);
    Wait(3);
    if (Looks("c", 729, 1140, kGreen)) break;
    Wait(5);
    Shot("battle");
    Win(true);
  }
  Await("energy", 10, "c", 729, 1140, kGreen);
  Tap("c", 729, 1140);  // buy and drink
  Wait(1);
  Shot("buy-energy");
  TapOrange(702, 1000, 1200);
  Wait(2);
  Shot("energy-bought");
  CloseOffers({{966, 708}});  // the energy window, which stays open for another purchase over the line-up
  if (Looks("b", 600, 1780, kOrange)) Fight("b", 670, 1752, 600, 1780);
  // Home again, where the parts after this one start: the won boss leaves the map on the next island, whose back key
  // leads to the islands' view, and its bar's home. The islands' bar is as navy as home's, so home is known by the
  // boards' trophy on its bar.
  for (int tries = 0; tries < 3; ++tries) {
    Wait(2);
    if (Looks("b", 756, 1800, kTrophy)) break;
    Back();
    Wait(1.5);
    if (Looks("b", 756, 1800, kTrophy)) break;
    // The map's own way to the islands, while the map still shows: at 3:4 its back key left it there.
    if (Looks("bl", 120, 1802, kMap)) {
      Tap("bl", 170, 1800);
      Wait(3);
    }
    Tap("b", 276, 1830);  // the islands' home
    Wait(3);
  }
  Shot("home-again");
}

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
  CloseOffers(kOfferSpots);
  for (int tries = 0; tries < 3; ++tries) {
    Tap("b", 474, 1810);
    Wait(2);
    if (Looks("t", 200, 500, kHub)) return;
    CloseOffers(kOfferSpots);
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

// A battle by AUTO, with the lessons' pages tapped on, until something covers the battle's AUTO button for three looks
// in a row, up to SECONDS: the battle's end. AUTO goes on again where a lesson held it back.
void Road::AutoBattle(const std::string& name, int seconds) {
  Wait(5);
  Shot(name);
  Tap("tr", 906, 62);  // AUTO
  int covered = 0;
  for (int waited = 0; waited < seconds && covered < 3; waited += 3) {
    Wait(2.4);
    if (Looks("tr", 906, 48, kAutoOff)) {
      Tap("tr", 906, 62);
      covered = 0;
    } else if (Looks("tr", 906, 48, kAutoOn) || Looks("tr", 906, 48, kAutoDimmed)) {  // on, or dimmed by a lesson
      // A lesson's page waits for a tap, and auto-play leaves the board alone; the bubble's lesson waits for its
      // bubble, which the board's first bubbles bring at its top right.
      if (waited % 6) {
        Tap("c", 540, 1300);
      } else {
        Tap("c", PieceX(7), PieceY(0));
      }
      covered = 0;
    } else {
      ++covered;
    }
    if (waited % 30 == 27) Shot(name);
  }
  Wait(2);
  Shot(name + "-end");
}

// An arena fight: the opponents from the hub's arena card, the chosen one's versus page and the attack, the battle by
// AUTO and the finish, whose confirmation leaves for the town.
void Road::ArenaFight() {
  ArenaHome();
  Tap("t", 694, 1604);  // challenge: the opponents
  // Attack, at the foot under the list, right of its label.
  Await("opponents", 10, [this] { return ButtonAt("b", 960, 1700, 1880, kOrange).has_value(); });
  Tap("b", 912, ButtonAt("b", 960, 1700, 1880, kOrange).value_or(1804));  // attack: the chosen one's versus page
  Await("versus", 10, [this] { return ButtonAt("b", 796, 1700, 1880, kOrange).has_value(); });  // its attack
  Tap("b", 796, ButtonAt("b", 796, 1700, 1880, kOrange).value_or(1826));
  AutoBattle("arena-battle", 150);
  Await("arena-finish", 10, [this] { return ButtonAt("t", 714, 1440, 1560, kOrange).has_value(); });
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
  AutoBattle("tower-battle", 150);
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
  AutoBattle("boss-battle", 150);
  Tap("c", 340, 1366);  // back, beside again
  Wait(4);
  GoHome();
}

// The guild from home's bottom bar: a player without one is offered one over the list, and founds one instead; its
// boss fought from the line-up by AUTO; an expedition's result collected and the expedition sent again with the first
// three heroes of the picker; then the guild left, which ends it, and one of the list joined.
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

// The festival from home's column of activities: its sign-in's first day claimed, its boss's page and the standing
// that it opens with, and the adventure map; then the festival closed by its own button, since home shows through its
// shade.
void Road::Activity() {
  Tap("tr", 674, 280);
  // Its functions' buttons hang under its countdown, from the screen's top: its sign-in, among the blue buttons of its
  // functions, under the label.
  Await("festival", 10, "t", 772, 858, kBlue);
  Tap("t", 772, 830);
  Await("festival-sign-in", 10, "c", 946, 586, kRed);
  Tap("c", 252, 880);  // the first day
  Wait(2);
  Shot("festival-signed-in");
  Tap("c", 968, 586);
  Wait(1);
  Tap("t", 304, 1462);  // the season boss, whose page opens with the standing
  Await("festival-boss-standing", 10, "c", 936, 372, kRed);
  Tap("c", 958, 372);
  Wait(1.5);
  Shot("festival-boss");
  Tap("tl", 76, 68);
  Wait(1.5);
  Tap("t", 304, 1304);  // the adventure map
  Wait(3);
  Shot("adventure-map");
  Tap("tr", 1004, 76);
  Wait(1.5);
  Tap("tr", 1004, 76);  // the festival's close
  Wait(1.5);
  GoHome();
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
// which the back key closes, and the editor's OK at OK_Y shows dimmed under it.
void Road::PickHeroes(int ok_y, const std::vector<int>& heights) {
  for (const int y : heights) {
    for (const int x : {160, 350, 540, 730, 914}) {
      Tap("t", x, y);
      Wait(0.6);
      if (!Looks("t", 640, ok_y, kOrange)) {
        Back();
        Wait(0.6);
      }
    }
  }
}

// A line-up editor filled from its picker and confirmed, the leader's choice that follows taken as it stands, and its
// button under the team tapped: the championship's save and sign-up, or save and fight.
void Road::ChampionshipTeam(const std::string& name) {
  Await(name, 10, "t", 640, 1556, kOrange);  // the picker's OK: the editor lays out from its top
  PickHeroes(1556, {1090});
  Tap("t", 540, 1556);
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
  AutoBattle("championship-battle", 300);
  // Its OK, lower under a won fight's rewards.
  Await("championship-finish", 10, [this] { return ButtonAt(640, 1150, 1620).has_value(); });
  TapOrange(640, 1150, 1620);
  Wait(4);
  Shot("championship-after");
  GoHome();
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

// The chat window from home, by the strip over the bottom bar, once home shows, and again while it has not come: a
// tap while a page over home still closes goes unheard, and the taps meant for the chat then land on home.
void Road::OpenChat() {
  GoHome();
  for (int tries = 0; tries < 3; ++tries) {
    Tap("br", 900, 1615);  // its text, which keeps to the right: the bubble at its left folds it away
    Wait(1.5);
    if (Looks("tl", 52, 100, kChat)) return;
  }
}

// The chat window from the strip over the bottom bar, and a message sent.
void Road::Chat() {
  OpenChat();
  Await("chat", 10, "tl", 52, 100, kChat);
  Tap("bl", 400, 1825);  // the input line
  _display.Type("Hello from the harbour");
  Wait(0.5);
  Shot("chat-typed");
  Tap("br", 960, 1825);  // send
  Wait(2);
  Shot("chat-sent");
  Back();
}

// The building team at work: the building it works on, chosen, and its speed-up.
void Road::TownWork() {
  Tap("l", 84, 447);  // the busy team, which brings its building into view and chooses it
  Wait(1.5);
  Shot("team-building");
  Tap("w", 540, 1064, 90, 94);  // its speed-up, right of enter under the building that the view brought to the middle
  Await("speed-up", 10, "c", 540, 1350, kOrange);
  Tap("c", 540, 1350);
  Wait(1.5);
  Shot("sped-up");
  Back();
  Tap("w", 330, 1560);  // open ground, which closes the building's buttons
}

// A breakthrough in the college: Tamsin, who waits at her breakthrough level with its seed, breaks through on her
// card's breakthrough page for silver, and the result shows her caps and attributes before and after. The heroes drawn
// on the way move her in the roster, so the cards are paged from the first to the first whose training is grey, as it
// is while a hero waits at a breakthrough.
void Road::College() {
  const auto breakthrough = [this] { return ButtonAt("c", 722, 1400, 1440, kOrange).has_value(); };
  Tap("b", 190, 1810);  // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);
  Tap("t", 160, 430);               // the first card
  Await("hero", 10, breakthrough);  // breakthrough, beside train
  for (int pages = 0; pages < 12 && Looks("c", 260, 1394, kGreen); ++pages) {
    Tap("r", 1020, 720);  // the next hero
    CardSettled();
  }
  Await("tamsin", 10, breakthrough);
  Tap("c", 722, 1394);
  // Break through, orange while it can be paid.
  Await("breakthrough", 10, [this] { return ButtonAt("c", 430, 1400, 1460, kOrange).has_value(); });
  Tap("c", 430, 1404);
  Wait(4);  // past the power's roll, which ends 3.65 s after the result opens
  Shot("broken-through");
  Tap("c", 540, 1740);  // the result's attributes come in turn, and a tap goes on
  Wait(1.5);
  Shot("breakthrough-after");
  Back();
  LeavePages();
}

// The pager's cards slide to their place: one has settled when its breakthrough, orange on every card, shows twice in a
// row at the middle of the button, in its lower half under the label. The buttons are known and tapped at their
// middles, which a card that lies a little off the window's middle still leaves under the point.
void Road::CardSettled() {
  for (int waited = 0; waited < 20; ++waited) {
    Wait(0.5);
    if (!ButtonAt("c", 722, 1400, 1440, kOrange)) continue;
    Wait(0.3);
    if (ButtonAt("c", 722, 1400, 1440, kOrange)) return;
  }
}

// A skill raised: Brann's skill points placed on his skill and confirmed, and the card's skill a level up.
void Road::Skill() {
  Tap("b", 190, 1810);  // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);
  Tap("t", 350, 430);  // Brann's card
  Await("hero", 10, "c", 260, 1394, kGreen);
  Tap("c", 540, 1794);                           // skills, the middle of the buttons under the card
  Await("skills", 10, "c", 420, 1410, kOrange);  // its OK
  Tap("c", 770, 742);                            // a point on the first skill
  Wait(1);
  Shot("skill-placed");
  Tap("c", 540, 1392);  // confirm
  Wait(2);
  Shot("skill-raised");
  Back();
  LeavePages();
}

// A piece equipped and upgraded: the team's first hero takes the stronger sword of the bag, the team is saved as it is
// left, and the sword, now worn and last in the bag's grid of its colour, is fed five plain swords.
void Road::Gear() {
  Tap("b", 190, 1810);  // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);
  Tap("b", 376, 1836);                         // the team
  Await("team", 10, "b", 380, 1770, kOrange);  // its OK, at the foot
  Tap("t", 160, 820);                          // the first hero's piece
  Await("pieces", 10, "c", 800, 770, kOrange);
  Tap("c", 870, 742);  // take the second, of level 2
  Wait(2);
  Shot("equipped");
  Tap("tl", 76, 68);  // leave, which asks whether to save the team
  Wait(1.5);
  Shot("save-team");
  TapOrange(702, 1000, 1200);  // yes
  Wait(1);
  LeavePages();
  Tap("b", 890, 1810);  // the bag
  Await("bag", 10, "t", 100, 346, {182, 47, 63});
  Tap("t", 540, 850);  // the worn sword
  Await("upgrade", 10, "c", 800, 1236, kOrange);
  Tap("c", 380, 1202);  // fill all
  Wait(1.5);
  Shot("upgrade-filled");
  Tap("c", 702, 1218);  // upgrade, a line lower under the experience the pieces add
  Wait(2.5);
  Shot("upgraded");
  Tap("c", 540, 1280);  // its OK
  Wait(1);
  Shot("upgrade-after");
  Back();
  LeavePages();
}

// Taps the last message of another player in the chat, the lowest of the bubbles at the left.
void Road::TapLastBubble() {
  for (int y = 1740; y >= 300; y -= 12) {
    if (Looks("bl", 400, y, kBubble)) {
      Tap("bl", 400, y - 24);
      Wait(2);
      Shot("second-played");
      return;
    }
  }
  Missed("no message of another player in the chat");
}

// A voice message to a second client: another player, in a second window beside the first and on the same server,
// arrives and waits in the chat; the first player sends a text and then a voice, recorded while the voice button is
// held (a machine without a microphone records silence for as long), and the second sees both come and plays the voice.
void Road::Voice() {
  const std::string first = _window;
  const Geometry first_at = _geometry;
  std::string second;
  if (_display.StartSecondClient("deckhand", _options.size, _options.folder + "/" + _options.size + "-second.log")) {
    for (int waited = 0; waited < 40 && second.empty(); ++waited) {
      for (const std::string& window : _display.GameWindows()) {
        if (window != first) second = window;
      }
      if (second.empty()) Wait(0.5);
    }
  }
  if (second.empty()) {
    Missed("no window of the second client");
    _display.StopSecondClient();
    return;
  }
  _display.MoveWindow(first, 0, first_at.y);
  _display.MoveWindow(second, first_at.width + 20, first_at.y);
  Wait(1);
  AsWindow(second);
  Await("second-home", kSecondsToHome, [this] { return HomeOrOverIt(); });
  CloseOffers({{970, 238}, {970, 464}, {970, 478}, {970, 538}, {930, 722}});
  OpenChat();
  Await("second-chat", 10, "tl", 52, 100, kChat);

  AsWindow(first);
  OpenChat();
  Await("chat", 10, "tl", 52, 100, kChat);
  Tap("bl", 400, 1825);  // the input line
  _display.Type("Anyone for the lighthouse?");
  Tap("br", 960, 1825);  // send
  Wait(1);
  Tap("bl", 75, 1825);  // the voice button, in place of the keyboard's
  Wait(1);
  _display.MouseMove(At("b", 540, 1820));  // hold to talk
  _display.MouseDown();
  Wait(2.5);
  Shot("recording");
  _display.MouseUp();
  Wait(2);
  Shot("voice-sent");

  AsWindow(second);
  Shot("second-received");
  TapLastBubble();
  _display.StopSecondClient();

  _display.MoveWindow(first, first_at.x, first_at.y);
  Wait(1);
  AsWindow(first);
  Tap("bl", 75, 1825);  // the keyboard again
  Back();
}

// The developer console on a test platform: the game started again, for the same player, on a sandbox that presents
// its platform as one, whose login offers its servers to pick from and whose home shows the role's id and the
// statistics; the control panel by a hold of Heroes (whose release opens the roster under it too), a line typed into
// its first field and run, the server's answer as a tip beside the gold it added; then the log window by a hold of
// Adventure.
void Road::Console() {
  _display.StopGame();
  if (!StartGame({"--test-platform"})) return;
  if (!Await("servers", kSecondsToHome, "c", 300, 854, {69, 74, 87})) return;
  Tap("c", 540, 854);  // the first server
  Arrive();
  Shot("test-platform-home");
  Hold("b", 190, 1810, 2.5);                                         // Heroes
  if (!Await("control-panel", 10, "g", 500, 36, {0, 0, 0})) return;  // its first field
  Tap("g", 500, 36);
  _display.Type("./ch_attrib gold 100");
  Tap("g", 905, 36);  // run
  Wait(1);
  Shot("console-answered");
  Tap("g", 90, 201);  // close
  Wait(1);
  GoHome();
  Hold("b", 474, 1810, 2.5);  // Adventure
  Wait(1.5);
  Shot("console-log");
  GoHome();
}

}  // namespace dravik::window
