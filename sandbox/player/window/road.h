#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/player/window/display.h"

namespace dravik::window {

/// The sample's first half hour played in a real window, as a person would: taps, drags and keys at points of the
/// layout, each screen awaited by a colour of it and kept as a picture. The parts of the road run in their order;
/// each starts where the one before it left the game, most at home.
class Road {
 public:
  struct Options {
    std::string size = "540x960";
    /// Where the pictures go, as SIZE-NN-screen.png, beside the client's log SIZE.log and the second's SIZE-second.log.
    std::string folder = "build/window";
    /// How long before the server's midnight the tower's reset starts the game again.
    int midnight_in = 90;
  };

  Road(Display& display, Options options, std::ostream& errors);

  /// The parts of the road, in their order.
  static const std::vector<std::string_view>& Parts();
  /// Starts the game and plays the PARTS, each to its end whatever the one before it left; false where the game did
  /// not start or a screen did not come.
  bool Play(const std::vector<std::string>& parts);
  /// One part, on a game that runs; false for a name that the road lacks.
  bool RunPart(std::string_view part);

  int shots() const { return _shots; }
  bool failed() const { return _failed; }

  // What the parts are made of, which the tests also reach.

  /// A point of the window given in the layout's units, on the 1080 x 1920 of a 9:16 screen, from its top left. The
  /// layout scales to fit, so a wider or taller screen adds room at its sides or ends: the anchor (c, t, b, l, r, tl,
  /// tr, bl, br) names the edges that the node keeps to, as its layout's "at" does. The town (w) is seen by a camera
  /// of a fixed vertical angle, so it scales with the window's height alone, about the middle; what hangs under a
  /// building, as its buttons do, is drawn at the layout's scale, so DX and DY move from the town's point in the
  /// layout's units. The console's windows (g) are drawn in the screen's pixels: X in thousandths of the window's
  /// width, Y in pixels.
  Point At(std::string_view anchor, int x, int y, int dx = 0, int dy = 0) const;
  /// Whether the window shows about that colour there.
  bool Looks(std::string_view anchor, int x, int y, Colour colour);
  /// The first height, in steps of 12 from FROM to TO, at which X shows a button of that colour.
  std::optional<int> ButtonAt(std::string_view anchor, int x, int from, int to, Colour colour);
  std::optional<int> ButtonAt(int x, int from, int to) { return ButtonAt("c", x, from, to, kOrange); }
  /// The first height, in steps of 12 from FROM to TO, at which the row from FROM_X to TO_X shows that colour across,
  /// as a button's face does, read from one picture of the piece.
  std::optional<int> FaceAt(std::string_view anchor, int from_x, int to_x, int from, int to, Colour colour);
  /// The middle, in the layout's units, of what shows about that colour within the piece, from one picture of it.
  std::optional<Point> Middle(std::string_view anchor, int from_x, int to_x, int from, int to, Colour colour);
  /// The tops of the buttons of that colour down the column at X, from one picture of it: runs of at least 40 units.
  std::vector<int> ButtonsDown(std::string_view anchor, int x, int from, int to, Colour colour);
  /// Whether the window shows about that colour at every pixel of the row at Y from FROM_X to TO_X.
  bool Across(std::string_view anchor, int from_x, int to_x, int y, Colour colour);
  /// Waits up to SECONDS for the screen NAME, known by CHECK, and keeps its picture; a screen that does not come gets
  /// its picture all the same and a line on the errors, and fails the road.
  bool Await(const std::string& name, int seconds, const std::function<bool()>& check);
  bool Await(const std::string& name, int seconds, std::string_view anchor, int x, int y, Colour colour) {
    return Await(name, seconds, [=, this] { return Looks(anchor, x, y, colour); });
  }
  void Tap(std::string_view anchor, int x, int y, int dx = 0, int dy = 0);
  void Shot(const std::string& name);
  /// Closes the windows that come by themselves, by the red button at their top right, at any of these points.
  void CloseOffers(const std::vector<Point>& spots);
  /// The championship's line-up editor, awaited as the screen NAME, filled, confirmed and its foot's button tapped.
  void ChampionshipTeam(const std::string& name);
  /// The championship's battle by AUTO from its line-up until its finish shows, and the finish's OK.
  void ChampionshipFight();
  /// A battle played by hand and carelessly until something covers its top bar.
  void ByHand();
  /// Whether a battle's won window shows, or the rating over it.
  bool WonShows();
  /// The height of the next button of the won window that a battle won after a revive shows, without its heroes'
  /// damage.
  std::optional<int> ShortWonNext();
  /// The height of the yes of the question to revive the heroes that a lost battle asks.
  std::optional<int> ReviveAsked();
  /// Whether a summon's results show, and not a card that is still being revealed.
  bool SummonResults();
  /// A battle by AUTO, with the lessons' pages tapped on, up to SECONDS, until ENDED shows the window of its end, or
  /// else until something covers the battle's AUTO button for three looks in a row; pictured as NAME on the way.
  void AutoBattle(const std::string& name, int seconds, const std::function<bool()>& ended = {});

  /// Where the enemies stand over the board's 8 columns: how surely one stands above each (1 for surely, a fraction
  /// for maybe, 0 for none) and the element of its health bar, from a picture of the field from the layout's height
  /// 100 to 950 across the window.
  struct Column {
    double sure = 0;
    std::string element = "-";
  };
  static std::vector<Column> EnemyColumns(const Picture& field, int window_width, int scale, int field_top);
  /// The move of a careless hand on the board's picture, as "column row to_column to_row": a swap of two neighbours
  /// that makes a line, where the pieces of the lines that it makes do least to the enemies above them. None where
  /// the board reads as no line at all.
  struct Move {
    int column = 0;
    int row = 0;
    int to_column = 0;
    int to_row = 0;
  };
  static std::optional<Move> HandMove(const Picture& board, const std::vector<Column>& enemies);

  static constexpr Colour kAutoOff{57, 65, 132};
  static constexpr Colour kAutoOn{110, 190, 73};
  static constexpr Colour kAutoDimmed{55, 95, 36};
  static constexpr Colour kAutoOffDimmed{28, 32, 66};
  static constexpr Colour kOrange{236, 156, 46};
  static constexpr Colour kBlue{70, 125, 225};
  static constexpr Colour kGreen{89, 184, 74};
  static constexpr Colour kNavy{32, 36, 82};
  static constexpr Colour kRed{229, 92, 85};
  static constexpr Colour kCrimson{172, 33, 55};
  static constexpr Colour kPurple{148, 87, 224};
  /// A page's back button at the top left.
  static constexpr Colour kBack{78, 136, 231};
  /// The ranks' trophy on home's bottom bar.
  static constexpr Colour kTrophy{255, 168, 40};
  /// The lip under a chosen building's green upgrade.
  static constexpr Colour kUpgradeLip{19, 74, 29};

 private:
  static constexpr int kSecondsToHome = 60;
  static constexpr int kSecondsToWin = 420;
  // Points of the town and the map, in the town's and the layout's units.
  static constexpr int kGearPoolY = 1262;
  /// The brown ground of the first island on the islands' view.
  static constexpr Colour kFirstIsland{154, 106, 74};
  static constexpr Colour kHub{43, 86, 74};
  static constexpr Colour kMap{79, 138, 232};
  static constexpr Colour kRoster{79, 137, 231};
  static constexpr Colour kChat{78, 136, 231};
  static constexpr Colour kBubble{55, 63, 127};
  /// A chosen tab of a page's row of tabs.
  static constexpr Colour kTabChosen{182, 47, 63};
  /// The check beside a passed stage on the map.
  static constexpr Colour kPassed{58, 154, 72};
  /// The plus of an empty place of a line-up.
  static constexpr Colour kEmptyPlace{255, 242, 192};
  /// The door of the house on the islands' bar, its way home.
  static constexpr Colour kIslandsHome{210, 120, 87};
  /// The close buttons of the windows that come by themselves over home.
  static const std::vector<Point>& OfferSpots();
  // The pieces of the board lie in 8 columns and 5 rows about the window's middle: on a taller screen the heroes'
  // cards below them take the room that it adds, and a drag there held a hero's card and opened its tip.
  static int PieceX(int column) { return 68 + column * 135; }
  static int PieceY(int row) { return 1022 + row * 134; }

  int Scale() const;
  void Wait(double seconds) { _display.Sleep(seconds); }
  void Back();
  void BackButton();
  void Drag(std::string_view anchor, int x, int y, int to_x, int to_y, double seconds, double hold = 0);
  void Wheel(int button, int notches);
  void Hold(std::string_view anchor, int x, int y, double seconds);
  void TapOrange(int x, int from, int to, Colour colour = kOrange);
  std::optional<int> FirstHeight(std::string_view anchor, int x, int from, int to, Colour colour);
  std::optional<int> CardTop(Colour colour);
  void AsWindow(const std::string& window);
  bool StartGame(const std::vector<std::string>& arguments = {});
  void Missed(const std::string& what);

  bool AtHome();
  bool HomeOrOverIt();
  bool CloseFestival();
  void LeavePages();
  void GoHome();
  void OpenHub();
  void HubScrolled();
  void OpenChat();
  void CloseSummonTips();
  void SpeedUp();
  void SummonTen();
  void Fight(std::string_view anchor, int x, int y, int look_x, int look_y);
  void Win(bool stay = false);
  void Rewards(bool stay = false);
  void EnterStage();
  void Stage(int x, int y);
  std::optional<int> FinishAt();
  void ArenaHome();
  void CardSettled();
  void TownHall();
  void FirstView();
  void TapLastBubble();
  void PickHeroes(int ok_y, const std::vector<int>& heights);
  std::optional<int> RowButton(int x, Colour colour);
  bool EnterBuilding(const std::string& name, int row);
  std::optional<int> BuildingButtons();
  void SpeedUpRow(const std::string& name);
  void DialogButton(const std::string& name);
  void Research(const std::string& workshop, int x, int y, Colour running);
  bool OpenFestival(const std::string& name);
  void EditorFight(const std::string& name);
  bool BuyEnergy();

  // The parts.
  void Arrive();
  void Home();
  void Chat();
  void TownWork();
  void College();
  void Skill();
  void Gear();
  void Voice();
  void Campaign();
  void MoreCampaign();
  void Island();
  void Arena();
  void ArenaFight();
  void Boards();
  void Tower();
  void WorldBoss();
  void Championship();
  void Events();
  void Guild();
  void GuildWar();
  void FestivalStages();
  void Title();
  void Activity();
  void Ladder();
  void FestivalBoss();
  void Tasks();
  void Season();
  void Feats();
  void Alchemy();
  void University();
  void GearSummon();
  void HeroBook();
  void HardStages();
  void TowerReset();
  void Console();

  Display& _display;
  const Options _options;
  std::ostream& _errors;
  std::string _window;
  Geometry _geometry;
  int64_t _ahead = 0;
  int _shots = 0;
  bool _failed = false;
  unsigned _random = 1;
};

}  // namespace dravik::window
