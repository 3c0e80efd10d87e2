// The battles of the campaign and the first island, and the heroes' growth between them.

#include "sandbox/player/window/road.h"

namespace dravik::window {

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
         (Looks("c", 926, 640, kRed) && Looks("c", 300, 910, kOrange)) || ShortWonNext().has_value();
}

// The won window without its heroes' damage, as a battle won after a revive shows it: its ribbon just above its row of
// buttons, which then stands where the revive's question has its no and yes, next orange at the right of leave.
std::optional<int> Road::ShortWonNext() {
  const auto next = FaceAt("c", 640, 760, 1000, 1200, kOrange);
  if (!next || !ButtonAt("c", 240, *next - 200, *next - 60, kCrimson)) return std::nullopt;
  return next;
}

// The question to revive the heroes that a lost battle asks, over its defeat, which dims AUTO: its no and yes, blue
// and orange, side by side, where a board's pieces of those colours never lie at once in a dimmed battle.
std::optional<int> Road::ReviveAsked() {
  if (Looks("tr", 906, 48, kAutoOn) || Looks("tr", 906, 48, kAutoOff)) return std::nullopt;
  const auto yes = FaceAt("c", 640, 760, 1000, 1200, kOrange);
  if (!yes || !FaceAt("c", 320, 440, *yes, *yes, kBlue)) return std::nullopt;
  // The short won window's leave and next, under its ribbon.
  if (ShortWonNext()) return std::nullopt;
  return yes;
}

// The battle by AUTO, the won window and the rewards, and back on the map; with STAY, the rewards stay open. AUTO
// loses now and then on a board that falls badly: the heroes are revived once, for diamonds, as the boss's are.
void Road::Win(bool stay) {
  Tap("tr", 906, 62);  // AUTO, at the top right of the battle, which keeps to the window's edge
  bool revived = false;
  for (int waited = 0; waited < kSecondsToWin; waited += 3) {
    // AUTO again when it shows off, since a battle's lesson may have held it back.
    if (waited % 15 == 12 && Looks("tr", 906, 48, kAutoOff)) Tap("tr", 906, 62);
    if (WonShows()) break;
    if (const auto yes = ReviveAsked(); yes && !revived) {
      Shot("revive");
      Tap("c", 702, *yes + 16);
      revived = true;
      Wait(3);
      Shot("revived");
      if (Looks("tr", 906, 48, kAutoOff)) Tap("tr", 906, 62);
      continue;
    }
    Tap("c", 540, 1300);  // a lesson's page waits for a tap, and auto-play leaves the board alone
    Wait(2.4);
  }
  Rewards(stay);
}

// From the won window: the rating closed, next, the rewards, and back on the map; with STAY, the rewards stay open.
void Road::Rewards(bool stay) {
  CloseOffers({{950, 640}});  // the rating
  Await("won", 5, [this] { return Looks("c", 700, 1500, kOrange) || ShortWonNext().has_value(); });
  const auto short_next = ShortWonNext();
  Tap("c", 780, short_next ? *short_next + 16 : 1484);  // next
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
  std::optional<Move> last;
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
    // The same move again is one that the board did not take, as a piece under ice that reads as its element: the
    // board stays as it was, and the hand would make it for ever. A random piece is dragged instead.
    const auto same = [](const Move& a, const Move& b) {
      return a.column == b.column && a.row == b.row && a.to_column == b.to_column && a.to_row == b.to_row;
    };
    if (move && last && same(*move, *last)) move.reset();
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
    last = move;
    Drag("c", PieceX(move->column), PieceY(move->row), PieceX(move->to_column), PieceY(move->to_row), 0.16);
    Wait(1.2);  // the lines that it made falling and the enemies' turn
    if (moves % 40 == 39) Shot("by-hand");
  }
}

// A battle by AUTO, with the lessons' pages tapped on, up to SECONDS, until ENDED shows the window of its end, or else
// until something covers the battle's AUTO button for three looks in a row. AUTO goes on again where a lesson held it
// back.
void Road::AutoBattle(const std::string& name, int seconds, const std::function<bool()>& ended) {
  Wait(5);
  Shot(name);
  Tap("tr", 906, 62);  // AUTO
  int covered = 0;
  bool shown = false;
  for (int waited = 0; waited < seconds && (ended || covered < 3); waited += 3) {
    Wait(2.4);
    if (ended && ended()) break;  // before a tap, which could fall on its button
    // AUTO again where it shows off, or off under the shade of the bubble's lesson, which a tap on AUTO ends too; but
    // a page, as a finish is, known by its back button where the battle has its navy pause, covers the battle: that
    // page's bar reads as AUTO off under the shade. Before the battle has shown, the page is the line-up still.
    if (Looks("tl", 44, 68, kBack)) {
      if (shown) ++covered;
    } else if (Looks("tr", 906, 48, kAutoOff) || Looks("tr", 906, 48, kAutoOffDimmed)) {
      Tap("tr", 906, 62);
      covered = 0;
      shown = true;
    } else if (Looks("tr", 906, 48, kAutoOn) || Looks("tr", 906, 48, kAutoDimmed)) {  // on, or dimmed by a lesson
      // A lesson's page waits for a tap, and auto-play leaves the board alone; the bubble's lesson waits for its
      // bubble, which the board's first bubbles bring at its top right.
      if (waited % 6) {
        Tap("c", 540, 1300);
      } else {
        Tap("c", PieceX(7), PieceY(0));
      }
      covered = 0;
      shown = true;
    } else {
      ++covered;
    }
    if (waited % 30 == 27) Shot(name);
  }
  Wait(2);
  Shot(name + "-end");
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

// The energy window, which a fight's button opens in place of the fight while the energy is short: a potion bought and
// drunk, and the window closed, back on the line-up; false where the fight began.
bool Road::BuyEnergy() {
  Wait(3);
  if (!Looks("c", 729, 1140, kGreen)) return false;
  Shot("energy-short");
  Tap("c", 729, 1140);  // buy and drink
  Wait(1);
  TapOrange(702, 1000, 1200);
  Wait(2);
  Shot("energy-bought");
  CloseOffers({{966, 708}});
  return true;
}

// The hero book from the roster, beside the team: its pictures, its stars' rewards and the total of what the pictures
// add, a tip over the book.
void Road::HeroBook() {
  GoHome();
  Tap("b", 190, 1810);  // heroes
  Await("roster", 10, "b", 300, 1836, kRoster);
  Tap("b", 702, 1836);  // the book, beside the team
  // Its total, purple, at the foot under the book.
  const auto total = [this] { return FaceAt("b", 460, 620, 1200, 1900, kPurple); };
  if (!Await("hero-book", 10, [&] { return total().has_value(); })) return;
  Tap("t", 770, 210);  // the stars' tab
  Wait(1.5);
  Shot("hero-book-stars");
  Tap("t", 310, 210);  // the pictures again
  Wait(1);
  Tap("b", 540, total().value_or(1800) + 16);
  Wait(1.5);
  Shot("hero-book-total");
  Back();  // the tip
  Tap("tl", 76, 68);
  Wait(1);
  LeavePages();
}

// The gear summon from the summoning halls: a pool of pieces, one draw, its cards sped up, its results collected, and
// the screen closed by its button at the top left.
void Road::GearSummon() {
  GoHome();
  Tap("tr", 830, 270);  // the summoning halls
  if (!Await("halls-for-gear", 10, "tl", 44, 68, kBack)) return;
  Tap("t", 526, kGearPoolY);  // the gear pool, after the heroes' pools
  // One draw, orange, and ten, purple, above the foot.
  const auto one = [this] { return FaceAt("b", 240, 400, 1500, 1760, kOrange); };
  if (!Await("gear-summon", 10, [&] { return one().has_value(); })) return;
  Tap("b", 320, one().value_or(1640) + 16);
  Wait(3);
  Shot("gear-cards");
  SpeedUp();
  // Collect, right of share, at the foot of the results.
  const auto collect = [this] { return FaceAt("b", 660, 780, 1560, 1840, kOrange); };
  Await("gear-summoned", 30, [&] { return collect().has_value(); });
  Tap("b", 720, collect().value_or(1700) + 16);
  Wait(2);
  Shot("gear-collected");
  Tap("tl", 78, 236);  // the screen's close
  Wait(1.5);
  LeavePages();
}

// The campaign's hard stages: the map, left for the islands, the first island, which the campaign has passed, and its
// switch to the hard stages, which fades the screen; the first hard stage's entry, the line-up and the battle by AUTO,
// won to its rewards or lost to its defeat's windows, and home.
void Road::HardStages() {
  OpenHub();
  Await("hub", 10, "t", 200, 500, kHub);
  Tap("t", 540, 546);  // the campaign's card
  Await("map", 15, "bl", 120, 1802, kMap);
  Tap("bl", 170, 1800);  // the islands
  Wait(3);
  Shot("islands");
  // The view rests on the island opened last, the second: the first lies left of it, brought in by slow drags to the
  // right, each held still before it lets go, and known by its brown ground.
  std::optional<Point> island;
  for (int drags = 0; drags < 3; ++drags) {
    if ((island = Middle("c", 40, 1040, 500, 1500, kFirstIsland))) break;
    Drag("c", 240, 1500, 780, 1500, 1.6, 0.4);
    Wait(1.5);
  }
  if (island) Tap("c", island->x, island->y);
  Await("first-island", 15, "bl", 120, 1802, kMap);
  // The switch to the hard stages, at the island's banner, again while the first stage still shows the check of a
  // passed one: a tap while the island still opens goes unheard.
  for (int tries = 0; tries < 3; ++tries) {
    Tap("t", 906, 225);
    Wait(4);
    if (!Looks("c", 200, 1490, kPassed)) break;
  }
  Shot("hard-stages");
  Tap("c", 320, 1176);  // the first, which stands higher and further in than the normal map's
  EnterStage();
  Await("hard-line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  if (BuyEnergy()) Tap("b", 670, 1752);
  AutoBattle("hard-battle", 300);
  if (const auto yes = ReviveAsked()) {
    Shot("hard-revive");
    Tap("c", 702, *yes + 16);
    AutoBattle("hard-battle-revived", 300);
  }
  if (WonShows()) {
    Rewards();
  } else {
    Shot("hard-lost");
    for (int tries = 0; tries < 3; ++tries) {
      Tap("c", 540, 1700);
      Wait(1.5);
    }
  }
  Tap("t", 906, 225);  // the normal stages again
  Wait(4);
  Shot("normal-stages");
  GoHome();
}

}  // namespace dravik::window
