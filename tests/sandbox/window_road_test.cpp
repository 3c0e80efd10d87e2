#include <cmath>
#include <optional>
#include <sstream>

#include "sandbox/player/window/road.h"
#include "tests/support/test.h"

namespace dravik::window {
namespace {

constexpr Colour kFire{220, 60, 40};
constexpr Colour kLeaf{40, 200, 60};
constexpr Colour kIce{230, 230, 230};

/// A window of the given size whose screen the test paints as a function of the points, and of what the taps did; its
/// clock moves only by the road's waits.
class PaintedDisplay : public Display {
 public:
  explicit PaintedDisplay(Geometry window) : _window(window) {}

  std::function<Colour(Point)> paint = [](Point) { return Colour{}; };
  std::function<void(Point)> on_tap = [](Point) {};
  std::vector<std::string> shots;
  std::vector<Point> presses;
  double now = 0;

  void MouseMove(Point at) override { _at = at; }
  void MouseDown() override { presses.push_back(_at); }
  void MouseUp() override {}
  void Click(int button) override {
    if (button == 1) on_tap(_at);
  }
  void Key(const std::string&) override {}
  void Type(const std::string&) override {}
  void Sleep(double seconds) override { now += seconds; }
  double Now() override { return now; }
  Picture Grab(int x, int y, int width, int height) override {
    Picture picture{width, height, {}};
    for (int row = 0; row < height; ++row) {
      for (int column = 0; column < width; ++column) picture.pixels.push_back(paint({x + column, y + row}));
    }
    return picture;
  }
  void Shot(const std::string&, const std::string& path) override { shots.push_back(path); }
  std::vector<std::string> GameWindows() override { return {"1"}; }
  Geometry GeometryOf(const std::string&) override { return _window; }
  void Focus(const std::string&) override {}
  void MoveWindow(const std::string&, int, int) override {}
  bool StartGame(const std::vector<std::string>&, int64_t, const std::string&) override { return true; }
  bool GameRuns() override { return true; }
  void StopGame() override {}
  bool StartSecondClient(const std::string&, const std::string&, const std::string&) override { return false; }
  void StopSecondClient() override {}

 private:
  const Geometry _window;
  Point _at;
};

/// A road on a window at (10, 20) of the given size, its game started, so that its points know the window: the start's
/// picture is the first.
struct Played {
  explicit Played(int width, int height)
      : display({10, 20, width, height}),
        road(display, {.size = std::to_string(width) + "x" + std::to_string(height), .folder = "f"}, errors) {
    road.Play({});
    display.shots.clear();
  }

  /// Whether POINT lies within a few pixels of the layout's point.
  bool Near(Point point, std::string_view anchor, int x, int y) const {
    const Point at = road.At(anchor, x, y);
    return std::abs(point.x - at.x) <= 3 && std::abs(point.y - at.y) <= 3;
  }

  std::ostringstream errors;
  PaintedDisplay display;
  Road road;
};

TEST(WindowRoad, APointKeepsToTheEdgesThatItsAnchorNames) {
  struct Case {
    int width, height;
    std::string_view anchor;
    int x, y, dx, dy;
    Point at;
  };
  // The window lies at (10, 20). At 9:16 the layout fills it; a wider one adds room at the sides, a taller one at the
  // ends; the town scales with the height alone, and the console's windows are in the screen's pixels.
  const Case cases[] = {
      {540, 960, "c", 540, 960, 0, 0, {280, 500}},    {540, 960, "tl", 76, 68, 0, 0, {48, 54}},
      {540, 960, "br", 884, 1816, 0, 0, {452, 928}},  {720, 960, "c", 540, 960, 0, 0, {370, 500}},
      {720, 960, "tr", 1004, 76, 0, 0, {692, 58}},    {720, 960, "l", 84, 447, 0, 0, {52, 244}},
      {540, 1170, "b", 190, 1810, 0, 0, {105, 1135}}, {540, 1170, "t", 350, 430, 0, 0, {185, 235}},
      {540, 1170, "w", 408, 930, 0, 0, {200, 587}},   {540, 1170, "w", 540, 1000, -90, 0, {236, 629}},
      {540, 960, "g", 500, 36, 0, 0, {280, 56}},
  };
  for (const Case& c : cases) {
    Played played(c.width, c.height);
    const Point at = played.road.At(c.anchor, c.x, c.y, c.dx, c.dy);
    EXPECT_EQ(std::pair(at.x, at.y), std::pair(c.at.x, c.at.y))
        << c.width << "x" << c.height << " " << c.anchor << " " << c.x << "," << c.y;
  }
}

TEST(WindowRoad, AScreenThatComesIsPicturedAndOneThatDoesNotFailsTheRoadWithAPicture) {
  Played played(540, 960);
  PaintedDisplay& display = played.display;
  display.paint = [&](Point point) {
    return display.now >= 3 && played.Near(point, "c", 620, 1594) ? Road::kOrange : Colour{};
  };
  EXPECT_TRUE(played.road.Await("mailbox", 10, "c", 620, 1594, Road::kOrange));
  EXPECT_FALSE(played.road.failed());
  const double came = display.now;
  EXPECT_LT(came, 4.5);
  EXPECT_FALSE(played.road.Await("mail", 2, "c", 640, 1554, Road::kOrange));
  EXPECT_DOUBLE_EQ(display.now, came + 2);
  EXPECT_EQ(display.shots, (std::vector<std::string>{"f/540x960-02-mailbox.png", "f/540x960-03-mail-missed.png"}));
  EXPECT_TRUE(played.road.failed());
  EXPECT_NE(played.errors.str().find("540x960: no mail after 2 s"), std::string::npos);
}

// The arrival, run alone: the festival over home at the start, the offer that follows it and the new player's gift,
// each closed by its own button once; the gift paid first.
TEST(WindowRoad, TheArrivalClosesWhatCameOverHomeAndPaysTheNewPlayersGift) {
  Played played(540, 1170);
  PaintedDisplay& display = played.display;
  bool festival = true;
  bool offer = true;
  bool gift = true;
  bool paid = false;
  display.paint = [&](Point point) {
    if (festival && played.Near(point, "tr", 980, 76)) return Road::kRed;
    if (offer && played.Near(point, "c", 946, 238)) return Road::kRed;
    if (gift && played.Near(point, "c", 946, 464)) return Road::kRed;
    if (played.Near(point, "b", 60, 1860)) return Road::kNavy;
    return Colour{};
  };
  display.on_tap = [&](Point point) {
    festival = festival && !played.Near(point, "tr", 1004, 76);
    offer = offer && !played.Near(point, "c", 970, 238);
    paid = paid || (gift && played.Near(point, "c", 224, 1262));
    gift = gift && !(paid && played.Near(point, "c", 970, 464));
  };
  ASSERT_TRUE(played.road.RunPart("arrive"));
  EXPECT_FALSE(festival || offer || gift);
  EXPECT_TRUE(paid);
  EXPECT_FALSE(played.road.failed()) << played.errors.str();
  EXPECT_EQ(display.shots, (std::vector<std::string>{"f/540x1170-02-festival-at-start.png", "f/540x1170-03-home.png",
                                                     "f/540x1170-04-offer.png", "f/540x1170-05-gift-paid.png",
                                                     "f/540x1170-06-offer.png"}));
  EXPECT_FALSE(played.road.RunPart("nowhere"));
}

// On the smallest window the watch tower's green upgrade shows but two pixels under its label, which the steps down a
// column pass over: the road knows the tower chosen by the lip under the upgrade all the same, and drags the town back
// to its first view before it taps the town hall for the workshops.
TEST(WindowRoad, AWorkshopIsSoughtFromTheTownsFirstViewThoughTheChosenTowersGreenIsThin) {
  Played played(540, 960);
  PaintedDisplay& display = played.display;
  const int column = played.road.At("w", 620, 1000).x;
  const int green = played.road.At("w", 620, 1176).y;
  bool tower = false;
  std::optional<size_t> drags_at_hall;
  display.paint = [&](Point point) {
    if (played.Near(point, "b", 60, 1860)) return Road::kNavy;
    if (played.Near(point, "b", 756, 1800)) return Road::kTrophy;
    if (tower && point.x == column && point.y - green < 2 && point.y >= green) return Road::kGreen;
    if (tower && point.x == column && point.y - green >= 4 && point.y - green < 7) return Road::kUpgradeLip;
    return Colour{};
  };
  display.on_tap = [&](Point point) {
    if (played.Near(point, "w", 680, 900)) tower = true;
    if (played.Near(point, "w", 440, 420)) tower = false;
    if (played.Near(point, "w", 524, 607) && !drags_at_hall) drags_at_hall = display.presses.size();
  };
  played.road.RunPart("alchemy");
  ASSERT_TRUE(drags_at_hall);
  EXPECT_EQ(*drags_at_hall, 3);
}

// The championship's line-up editor: its picker takes the room that a taller screen adds, so its OK stands as far above
// the foot's button on every screen, lower on a 9:19.5 one than its height on 9:16.
TEST(WindowRoad, TheChampionshipsEditorIsConfirmedByItsOkWhereverThePickerPutsIt) {
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1170), std::pair(720, 960)}) {
    Played played(width, height);
    PaintedDisplay& display = played.display;
    const Point ok_from = played.road.At("b", 400, 1490);
    const Point ok_to = played.road.At("b", 680, 1580);
    const Point foot_from = played.road.At("b", 336, 1700);
    const Point foot_to = played.road.At("b", 744, 1790);
    const auto within = [](Point p, Point from, Point to) {
      return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
    };
    display.paint = [&](Point point) {
      return within(point, ok_from, ok_to) || within(point, foot_from, foot_to) ? Road::kOrange : Colour{};
    };
    std::vector<Point> taps;
    display.on_tap = [&](Point point) { taps.push_back(point); };
    played.road.ChampionshipTeam("defence");
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    EXPECT_FALSE(played.road.failed()) << size << ": " << played.errors.str();
    EXPECT_EQ(display.shots, (std::vector<std::string>{"f/" + size + "-02-defence.png"}));
    // Five cards, the OK, and the foot's button.
    ASSERT_EQ(taps.size(), 7) << size;
    EXPECT_TRUE(within(taps[5], ok_from, ok_to)) << size << ": " << taps[5].x << "," << taps[5].y;
    EXPECT_TRUE(within(taps[6], foot_from, foot_to)) << size;
  }
}

// The championship's battle ends when its finish shows, known by its OK's face, however long something covers AUTO: a
// light piece of the board, of the OK's colour where the OK may stand, is no finish.
TEST(WindowRoad, TheChampionshipsBattleEndsWhenItsFinishShowsNeverOnALightPiece) {
  constexpr Colour kLight{230, 161, 24};
  for (const bool finishes : {false, true}) {
    Played played(540, 1170);
    PaintedDisplay& display = played.display;
    const Point ok_from = played.road.At("c", 380, 1400);
    const Point ok_to = played.road.At("c", 700, 1500);
    const auto within = [](Point p, Point from, Point to) {
      return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
    };
    // AUTO covered throughout, a light piece as wide as the board's at (320, 752) of the window, and from a minute on
    // the finish.
    display.paint = [&](Point p) {
      if (std::abs(p.x - 330) <= 8 && std::abs(p.y - 772) <= 7) return kLight;
      return finishes && display.now >= 60 && within(p, ok_from, ok_to) ? Road::kOrange : Colour{};
    };
    std::vector<Point> taps;
    display.on_tap = [&](Point point) { taps.push_back(point); };
    played.road.ChampionshipFight();
    ASSERT_FALSE(taps.empty());
    EXPECT_TRUE(played.Near(taps[0], "tr", 906, 62));  // AUTO
    if (finishes) {
      EXPECT_FALSE(played.road.failed()) << played.errors.str();
      ASSERT_EQ(taps.size(), 2);
      EXPECT_TRUE(within(taps[1], ok_from, ok_to)) << taps[1].x << "," << taps[1].y;
    } else {
      EXPECT_EQ(taps.size(), 1);
      EXPECT_TRUE(played.road.failed());
      EXPECT_NE(played.errors.str().find("no championship-finish after 10 s"), std::string::npos);
    }
  }
}

// A battle won after a revive shows its won window without the heroes' damage: its ribbon just above leave and next,
// which stand where the revive's question has its no and yes, in a battle as dimmed. That window is a win, whose next
// is tapped, and never the question, whose yes there would be next.
TEST(WindowRoad, TheShortWonWindowIsAWinAndNoQuestionToRevive) {
  for (const bool ribbon : {true, false}) {
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1170), std::pair(720, 960)}) {
      Played played(width, height);
      const auto within = [&](Point p, int from_x, int to_x, int from_y, int to_y) {
        const Point from = played.road.At("c", from_x, from_y);
        const Point to = played.road.At("c", to_x, to_y);
        return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
      };
      played.display.paint = [&](Point p) {
        if (ribbon && within(p, 180, 900, 810, 940)) return Road::kCrimson;
        if (within(p, 636, 924, 1016, 1104)) return Road::kOrange;
        if (within(p, 296, 584, 1016, 1104)) return Road::kBlue;
        return Colour{};
      };
      const std::string size = std::to_string(width) + "x" + std::to_string(height);
      EXPECT_EQ(played.road.WonShows(), ribbon) << size;
      EXPECT_EQ(played.road.ShortWonNext().has_value(), ribbon) << size;
      EXPECT_EQ(played.road.ReviveAsked().has_value(), !ribbon) << size;
    }
  }
}

// A summon's cards fly in from below through where its results' Collect and Share will stand, under the skip button
// that lies over them until the results come; a card that passes there, gold and blue, is no result, nor is a moment's
// look of both before the skip shows. The results are awaited however many cards pass first, at every size.
TEST(WindowRoad, ASummonsResultsAreNoCardThatFliesThroughWhereTheyWillStand) {
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1170), std::pair(720, 960)}) {
    Played played(width, height);
    PaintedDisplay& display = played.display;
    constexpr double kResults = 30;
    display.paint = [&](Point p) {
      const double now = display.now;
      const bool results = now >= kResults;
      // Before the skip shows, at 0.2 s; then a card every 2.5 s, for 0.4 s on its way up.
      const bool card = !results && (now < 0.3 || (now >= 2 && std::fmod(now, 2.5) < 0.4));
      if (!results && now >= 0.5 && played.Near(p, "tr", 850, 200)) return Road::kBlue;
      if ((results || card) && played.Near(p, "b", 620, 1692)) return Road::kOrange;
      if ((results || card) && played.Near(p, "b", 230, 1692)) return Road::kBlue;
      return Colour{};
    };
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    display.now = 0.2;
    EXPECT_TRUE(played.road.Await("ten-summoned", 90, [&] { return played.road.SummonResults(); })) << size;
    EXPECT_GE(display.now, kResults) << size;
    EXPECT_LT(display.now, kResults + 3) << size;
    EXPECT_FALSE(played.road.failed()) << size << ": " << played.errors.str();
  }
}

// A battle by AUTO ends where a page covers it, as its finish does: that page's navy bar, where AUTO stood, is as dark
// as AUTO off under a lesson's shade, which the battle taps on again, but the page has its back button at the top
// left, where the battle has its pause. Under a lesson's shade AUTO is still tapped, and the line-up that still shows
// for a while after its fight was tapped is no end.
TEST(WindowRoad, ABattleByAutoEndsOnAPageThatCoversItThoughItsBarReadsAsAutoDimmed) {
  for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1170), std::pair(720, 960)}) {
    Played played(width, height);
    PaintedDisplay& display = played.display;
    constexpr double kLineUp = 18;
    constexpr double kShade = 24;
    constexpr double kFinish = 40;
    constexpr Colour kPause{47, 51, 109};
    constexpr Colour kPageBar{30, 31, 74};
    display.paint = [&](Point p) {
      const bool finish = display.now >= kFinish;
      const bool line_up = display.now < kLineUp;
      if (played.Near(p, "tl", 44, 68)) return finish || line_up ? Road::kBack : kPause;
      if (line_up && played.Near(p, "tr", 906, 48)) return kPageBar;
      if (played.Near(p, "tr", 906, 48)) {
        if (finish) return kPageBar;
        return display.now >= kShade ? Road::kAutoOffDimmed : Road::kAutoOn;
      }
      return Colour{};
    };
    int shaded_taps = 0;
    int finish_taps = 0;
    display.on_tap = [&](Point p) {
      if (!played.Near(p, "tr", 906, 62)) return;
      if (display.now >= kFinish) {
        ++finish_taps;
      } else if (display.now >= kShade) {
        ++shaded_taps;
      }
    };
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    played.road.AutoBattle("arena-battle", 300);
    EXPECT_GT(display.now, kFinish) << size;
    EXPECT_LT(display.now, kFinish + 15) << size;
    EXPECT_GT(shaded_taps, 0) << size;
    EXPECT_EQ(finish_taps, 0) << size;
    ASSERT_FALSE(display.shots.empty()) << size;
    EXPECT_TRUE(display.shots.back().ends_with("-arena-battle-end.png")) << size;
  }
}

// The workshops' rows and the dialogs' buttons are read from one picture of the screen: a button is a run at least 40
// units tall down its column, where a line or a thin piece of a picture is none, and a face is of its colour across its
// width, where a piece narrower than it is not.
TEST(WindowRoad, AButtonIsFoundByItsHeightDownAColumnAndItsFaceByItsWidth) {
  Played played(540, 1170);
  PaintedDisplay& display = played.display;
  const auto band = [&](Point p, std::string_view anchor, int from_x, int to_x, int top, int bottom) {
    const Point from = played.road.At(anchor, from_x, top);
    const Point to = played.road.At(anchor, to_x, bottom);
    return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y < to.y;
  };
  display.paint = [&](Point p) {
    // Two buttons of 100 units and a line of 20 between them, at the right; a face from 400 to 700 at 1300, and a
    // piece of 60 units of the same colour above it.
    if (band(p, "tr", 900, 1000, 500, 600) || band(p, "tr", 900, 1000, 700, 720) ||
        band(p, "tr", 900, 1000, 900, 1000)) {
      return Road::kBlue;
    }
    if (band(p, "c", 400, 700, 1300, 1400) || band(p, "c", 520, 580, 1100, 1200)) return Road::kOrange;
    return Colour{};
  };
  const std::vector<int> tops = played.road.ButtonsDown("tr", 950, 400, 1200, Road::kBlue);
  ASSERT_EQ(tops.size(), 2);
  EXPECT_NEAR(tops[0], 500, 4);
  EXPECT_NEAR(tops[1], 900, 4);
  const std::optional<int> face = played.road.FaceAt("c", 440, 640, 1000, 1600, Road::kOrange);
  ASSERT_TRUE(face);
  EXPECT_GE(*face, 1300);
  EXPECT_LT(*face, 1312);
  EXPECT_FALSE(played.road.FaceAt("c", 440, 640, 1000, 1290, Road::kOrange));
}

/// A board of 8 x 5 cells of 10 pixels, ice but for the pieces given.
Picture Board(const std::vector<std::tuple<int, int, Colour>>& pieces) {
  Picture board{80, 50, std::vector<Colour>(80 * 50, kIce)};
  for (const auto& [column, row, colour] : pieces) {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) board.pixels[(row * 10 + y) * 80 + column * 10 + x] = colour;
    }
  }
  return board;
}

TEST(WindowRoad, TheHandMakesALineWhereItHurtsTheEnemiesLeast) {
  // The same move at the left, under a leaf enemy that fire beats, and at the right, under none.
  const Picture board = Board({{0, 0, kFire},
                               {0, 1, kFire},
                               {0, 2, kLeaf},
                               {1, 2, kFire},
                               {6, 0, kFire},
                               {6, 1, kFire},
                               {6, 2, kLeaf},
                               {7, 2, kFire}});
  std::vector<Road::Column> enemies(8);
  enemies[0] = enemies[1] = {1, "leaf"};
  const auto move = Road::HandMove(board, enemies);
  ASSERT_TRUE(move);
  EXPECT_EQ(std::tuple(move->column, move->row, move->to_column, move->to_row), std::tuple(6, 2, 7, 2));
  // With the enemy on the right, the left.
  std::swap(enemies[0], enemies[6]);
  std::swap(enemies[1], enemies[7]);
  EXPECT_EQ(Road::HandMove(board, enemies)->column, 0);
  // Ice, and pieces that no swap lines up, give no move.
  EXPECT_FALSE(Road::HandMove(Board({{0, 0, kFire}, {0, 1, kFire}, {3, 3, kFire}}), enemies));
}

// A move that the board does not take, as one of a piece under ice that reads as its element, leaves the board as it
// was: the hand does not make it again and again until the battle's end, which then never comes.
TEST(WindowRoad, TheHandDoesNotMakeAgainAMoveThatTheBoardDidNotTake) {
  Played played(540, 960);
  PaintedDisplay& display = played.display;
  const Point from = played.road.At("c", 0, 955);
  const Point to = played.road.At("c", 1080, 1625);
  // Fire down the first column but for a leaf, and fire right of the leaf; AUTO off for a minute, then covered.
  display.paint = [&](Point p) {
    if (played.Near(p, "tr", 906, 48)) return display.now < 60 ? Road::kAutoOff : Colour{};
    if (p.x < from.x || p.x >= to.x || p.y < from.y || p.y >= to.y) return Colour{};
    const int column = (p.x - from.x) * 8 / (to.x - from.x);
    const int row = (p.y - from.y) * 5 / (to.y - from.y);
    if ((column == 0 && row < 2) || (column == 1 && row == 2)) return kFire;
    return column == 0 && row == 2 ? kLeaf : kIce;
  };
  played.road.ByHand();
  ASSERT_GT(display.presses.size(), 10);
  int leaf = 0;
  for (const Point press : display.presses) leaf += played.Near(press, "c", 68, 1290);
  EXPECT_GT(leaf, 0);
  // About every other move, a random one between.
  EXPECT_LT(leaf, static_cast<int>(display.presses.size()) * 3 / 4);
}

TEST(WindowRoad, AnEnemyStandsWhereItsHealthBarFloatsAndIsOfItsFillsElement) {
  // A field of a 540 pixel wide window at half the layout's scale, from 50 pixels under its top: a bar over the
  // middle, its dark half under a leaf fill; and a dark frame at the top left, where the element chart stands.
  Picture field{540, 425, std::vector<Colour>(540 * 425, Colour{90, 90, 90})};
  const auto fill = [&](int left, int right, int top, int bottom, Colour colour) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) field.pixels[y * 540 + x] = colour;
    }
  };
  fill(230, 310, 180, 200, kLeaf);
  fill(230, 310, 200, 212, {20, 20, 40});
  fill(0, 90, 0, 20, {20, 20, 40});
  const std::vector<Road::Column> columns = Road::EnemyColumns(field, 540, 500, 50);
  ASSERT_EQ(columns.size(), 8);
  for (int c = 0; c < 8; ++c) {
    const bool above = c == 3 || c == 4;
    EXPECT_EQ(columns[c].sure, above ? 1 : 0) << c;
    EXPECT_EQ(columns[c].element, above ? "leaf" : "-") << c;
  }
}

}  // namespace
}  // namespace dravik::window
