// The festival from home's column of activities: its sign-in, boss page and adventure map, its stages, its ladder and
// its season boss's fight.

#include "sandbox/player/window/road.h"

namespace dravik::window {

// The festival from home's column of activities: its sign-in's first day claimed, its boss's page and the standing
// that it opens with, and the adventure map; then the festival closed by its own button, since home shows through its
// shade; then its stages.
void Road::Activity() {
  GoHome();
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
  FestivalStages();
}

// The festival's stages from its window, the first of its functions: the first stage's entry, the line-up, the battle
// by AUTO and the won stage's points, whose next goes on to the rewards, which leave for the town.
void Road::FestivalStages() {
  Tap("tr", 674, 280);
  Await("festival-again", 10, "t", 772, 858, kBlue);
  Tap("t", 306, 830);  // the stages
  // Under the list, the awards' button at the left and the ranking's.
  Await("festival-stages", 10, [this] { return ButtonAt("t", 335, 1300, 1700, kBlue).has_value(); });
  Tap("t", 540, 435);  // the first stage
  EnterStage();
  Await("festival-line-up", 10, "b", 600, 1780, kOrange);
  Tap("b", 670, 1752);
  // Orange across the most of its face, wider than any piece of the board, whose light pieces are of its colour.
  const auto next = [this]() -> std::optional<int> {
    for (int y = 1000; y <= 1500; y += 12) {
      if (Across("c", 580, 850, y, kOrange)) return y;
    }
    return std::nullopt;
  };
  AutoBattle("festival-battle", 300, [&] { return next().has_value(); });
  Await("festival-won", 10, [&] { return next().has_value(); });
  Tap("c", 715, next().value_or(1200) + 16);
  Wait(4);
  Shot("festival-rewards");
  Back();  // leave, for the town: a tap at its top left before its bars show would open the role window
  for (int waited = 0; waited < 20 && !AtHome(); ++waited) Wait(1);
  GoHome();
  // Back from a festival's stage, the town opens the festival again where the stage was chosen, its window and its
  // stages over it, some seconds after home has shown, on a busy machine later: each is closed by its button at the
  // top right, the stages first, before a tap meant for home falls in them.
  for (int looks = 0, closes = 0; looks < (closes == 0 ? 30 : 8) && closes < 4; ++looks) {
    if (!Looks("tr", 980, 76, kRed)) {
      Wait(0.5);
      continue;
    }
    Wait(0.8);  // its opening
    Shot("festival-reopened");
    Tap("tr", 1004, 76);
    Wait(1.5);
    ++closes;
    looks = 0;
  }
  GoHome();
}

// The festival's window from home's column of activities, known by its functions' blue buttons under its countdown.
bool Road::OpenFestival(const std::string& name) {
  GoHome();
  Tap("tr", 674, 280);
  return Await(name, 10, "t", 772, 858, kBlue);
}

// A line-up editor's fight at its foot, after its team: an empty team, its places showing their pluses, is filled from
// its picker first, which its edit opens, as the championship's editor is, whose OK stands at the picker's foot.
void Road::EditorFight(const std::string& name) {
  const auto fight = [this] { return FaceAt("b", 470, 610, 1640, 1900, kOrange); };
  const auto picker = [this] { return ButtonAt("b", 640, 1460, 1680, kOrange); };
  Await(name, 10, [&] { return fight().has_value() || picker().has_value(); });
  if (Looks("t", 160, 596, kEmptyPlace) && Looks("t", 160, 560, kEmptyPlace)) {
    Shot(name + "-empty");
    Tap("t", 760, 242);  // edit, right of the team's name
    Wait(1.5);
  }
  if (picker()) {
    const int ok_y = picker().value_or(1520) + 16;
    PickHeroes(ok_y, {1090});
    Tap("b", 540, ok_y);
    Wait(1.5);
    if (Looks("c", 640, 1330, kOrange)) {
      Shot("leader");
      Tap("c", 540, 1330);
      Wait(1);
    }
  }
  Shot(name + "-team");
  Tap("b", 540, fight().value_or(1746) + 16);
}

// The festival's ladder from its window: the easy difficulty's open stage, the first of its list, whose line-up's
// fight asks first where a hero stands above the difficulty's quality; the battle by AUTO, its finish, and the
// ladder's board.
void Road::Ladder() {
  if (!OpenFestival("festival-for-ladder")) return;
  Tap("t", 772, 988);  // the ladder, under the sign-in
  // Its tabs at the foot: the challenge, chosen, the board and the rewards.
  if (!Await("ladder", 10, "tl", 44, 68, kBack)) return;
  Wait(1.5);           // the lists of the difficulties, which come one after another
  Tap("t", 540, 720);  // the first stage
  EditorFight("ladder-line-up");
  if (BuyEnergy()) EditorFight("ladder-line-up-again");
  Wait(2);
  // The question over the line-up when a hero is above the quality: fight on, its orange at the right.
  if (const auto y = FaceAt("c", 620, 800, 900, 1400, kOrange)) {
    Shot("ladder-question");
    Tap("c", 710, *y + 16);
  }
  AutoBattle("ladder-battle", 300);
  // The finish's leave, orange right of again.
  const auto leave = [this] { return FaceAt("c", 600, 800, 900, 1700, kOrange); };
  Await("ladder-finish", 10, [&] { return leave().has_value(); });
  Tap("c", 705, leave().value_or(1300) + 16);
  Wait(2);
  Shot("ladder-after");
  Tap("b", 540, 1860);  // the board's tab, the middle of the foot
  Wait(2);
  Shot("ladder-board");
  Tap("tl", 76, 68);
  Wait(1.5);
  Tap("tr", 1004, 76);  // the festival's close
  Wait(1.5);
  GoHome();
}

// The festival's season boss from its window: its page, with the day's standing closed when it comes over it, the
// empty line-up filled from the picker, the battle by AUTO and its finish.
void Road::FestivalBoss() {
  if (!OpenFestival("festival-for-boss")) return;
  Tap("t", 304, 1462);  // the season boss
  Wait(2);
  if (Looks("c", 936, 372, kRed)) {
    Shot("festival-boss-standing");
    Tap("c", 958, 372);
    Wait(1.5);
  }
  // Its fight, at the right of the row of buttons at the foot.
  const auto fight = [this] { return ButtonAt("b", 874, 1560, 1900, kOrange); };
  if (!Await("festival-boss-page", 10, [&] { return fight().has_value(); })) return;
  Tap("b", 874, fight().value_or(1800) + 16);
  EditorFight("festival-boss-line-up");
  AutoBattle("festival-boss-battle", 300);
  // The result's return, blue left of the next fight.
  const auto back = [this] { return FaceAt("c", 260, 460, 900, 1800, kBlue); };
  Await("festival-boss-finish", 10, [&] { return back().has_value(); });
  Tap("c", 360, back().value_or(1400) + 16);
  Wait(2);
  Shot("festival-boss-after");
  Tap("tl", 76, 68);
  Wait(1.5);
  Tap("tr", 1004, 76);  // the festival's close
  Wait(1.5);
  GoHome();
}

}  // namespace dravik::window
