// The town's two workshops, the alchemy house and the university: a recipe researched, sped up and claimed, and an
// order placed.

#include "sandbox/player/window/road.h"

namespace dravik::window {

// A workshop's row buttons stand at the right of its cards, one a card: the first of that colour down the column.
std::optional<int> Road::RowButton(int x, Colour colour) { return FaceAt("t", x - 60, x + 60, 300, 1880, colour); }

// A workshop by the town hall's overview, as a player finds it: the overview's last tab lists the hero statue, the
// alchemy house, the college and the university, each with its go, which closes the overview and brings the building
// into the middle of the town, chosen; then its enter, left of its green upgrade under it. Known by its back button.
// The town looks from the watch tower since the arena's replay or a battle left for it, as it does at a start after
// the harbour was attacked: the tower stands right of the middle, or in it after a start. A tap on it chooses it and
// brings it to the middle, its buttons under it, and the town is dragged back from there to its first view, where the
// town hall stands.
bool Road::EnterBuilding(const std::string& name, int row) {
  // Known by its back button with its collect all at the bottom right, or with its last tab chosen, where it opens
  // once that tab was shown, and which collects nothing: the tab is looked at right of its label, which crosses its
  // middle.
  const auto overview = [this] {
    return Looks("tl", 44, 68, kBack) && (Looks("br", 884, 1816, kOrange) || Looks("tr", 1016, 356, kTabChosen));
  };
  // Twice: on a busy machine the camera still flies to the watch tower when the town is dragged, which it then does
  // not follow, and the town hall stays out of view.
  for (int tries = 0; tries < 2; ++tries) {
    GoHome();
    Tap("w", 440, 420);  // the sea, which closes the buttons of a building chosen before
    Wait(1);
    for (const Point tower : {Point{680, 900}, Point{540, 860}}) {
      Tap("w", tower.x, tower.y);
      Wait(2);  // the camera, which brings the chosen building to the middle
      if (BuildingButtons()) break;
    }
    Shot(name + "-watch-tower");
    if (BuildingButtons()) FirstView();
    Shot(name + "-first-view");
    Tap("w", 524, 607);  // the town hall's left wing
    Wait(1.5);
    Shot(name + "-town-hall");
    if (const auto y = BuildingButtons()) Tap("w", 540, *y, -90, 0);
    if (tries > 0) break;
    for (int waited = 0; waited < 16 && !overview(); ++waited) Wait(0.5);
    if (overview()) break;
  }
  if (!Await(name + "-overview", 10, overview)) {
    GoHome();
    return false;
  }
  Tap("tr", 966, 346);  // its last tab
  Wait(1.5);
  const std::vector<int> go = ButtonsDown("tr", 950, 400, 1800, kBlue);
  Shot(name + "-overview-tab");
  if (static_cast<int>(go.size()) <= row) {
    Missed("no go for the " + name + " in the town hall's overview");
    Tap("tl", 76, 68);
    return false;
  }
  Tap("tr", 950, go[row] + 30);
  Wait(3);  // the camera, which brings the building to the middle
  Shot(name + "-building");
  // The town takes no tap while its camera still flies, which a busy machine draws out: enter again until the page
  // shows.
  for (int tries = 0; tries < 3 && !Looks("tl", 44, 68, kBack); ++tries) {
    if (const auto y = BuildingButtons()) Tap("w", 540, *y, -90, 0);
    for (int waited = 0; waited < 8 && !Looks("tl", 44, 68, kBack); ++waited) Wait(0.5);
  }
  return Await(name, 10, "tl", 44, 68, kBack);
}

// The speed-up window over a workshop's row, its button tapped until the window has gone: what the first choice
// takes off a research of a minute ends it.
void Road::SpeedUpRow(const std::string& name) {
  const auto button = [this] { return FaceAt("c", 420, 660, 1000, 1700, kOrange); };
  if (!Await(name, 10, [&] { return button().has_value(); })) return;
  for (int tries = 0; tries < 4; ++tries) {
    const auto y = button();
    if (!y) break;
    Tap("c", 540, *y + 16);
    Wait(1.5);
  }
}

// A dialog's wide orange button at its foot, the work's start or the message's OK, awaited and tapped.
void Road::DialogButton(const std::string& name) {
  const auto button = [this] { return FaceAt("c", 440, 640, 900, 1700, kOrange); };
  Await(name, 10, [&] { return button().has_value(); });
  if (const auto y = button()) Tap("c", 540, *y + 16);
  Wait(1.5);
}

// A workshop's research from its row's button at (x, y): started in its dialog, sped up by the row's button of the
// colour it wears while the research runs, and claimed by the row's orange button once it is done.
void Road::Research(const std::string& workshop, int x, int y, Colour running) {
  Tap("t", x, y + 16);
  DialogButton(workshop + "-research");
  const auto skip = [&] { return RowButton(x, running); };
  Await(workshop + "-researching", 10, [&] { return skip().has_value(); });
  if (const auto at = skip()) Tap("t", x, *at + 16);
  SpeedUpRow(workshop + "-speed-up");
  const auto done = [&] { return RowButton(x, kOrange); };
  Await(workshop + "-researched", 10, [&] { return done().has_value(); });
  if (const auto at = done()) Tap("t", x, *at + 16);
  DialogButton(workshop + "-claimed");
}

// The alchemy house: its first recipe's tip, its second researched, the research sped up and claimed, and the first
// recipe's crafting ordered.
void Road::Alchemy() {
  constexpr int kButtons = 886;
  if (!EnterBuilding("alchemy", 1)) return;
  const std::optional<int> research = RowButton(kButtons, kBlue);
  const std::optional<int> create = RowButton(kButtons, kGreen);
  if (create) {
    Tap("t", 180, *create);  // the first recipe's product: its tip, closed by its button at its top right
    Wait(1.5);
    Shot("alchemy-tip");
    if (const auto y = ButtonAt("c", 946, 300, 1000, kRed)) Tap("c", 970, *y + 12);
    Wait(1);
  }
  // The row's speed-up is purple while the research runs.
  if (research) Research("alchemy", kButtons, *research, kPurple);
  if (const auto y = RowButton(kButtons, kGreen)) {
    Tap("t", kButtons, *y + 16);
    DialogButton("alchemy-craft");
    Wait(1);
    Shot("alchemy-crafting");
  }
  Tap("tl", 76, 68);
  Wait(1);
  GoHome();
}

// The university: its first hero recipe researched, bought out and claimed, and the hero's training ordered.
void Road::University() {
  constexpr int kButtons = 895;
  if (!EnterBuilding("university", 3)) return;
  // The row's speed-up is green while the research runs.
  if (const auto y = RowButton(kButtons, kBlue)) Research("university", kButtons, *y, kGreen);
  if (const auto y = RowButton(kButtons, kOrange)) {
    Tap("t", kButtons, *y + 16);  // train
    DialogButton("university-order");
    Wait(1);
    Shot("university-training");
  }
  Tap("tl", 76, 68);
  Wait(1);
  GoHome();
}

}  // namespace dravik::window
