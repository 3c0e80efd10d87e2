#include "sandbox/player/window/road.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

namespace dravik::window {

namespace {

bool Near(int a, int b, int within) { return a - b < within && b - a < within; }
bool Near(Colour a, Colour b, int within) {
  return Near(a.red, b.red, within) && Near(a.green, b.green, within) && Near(a.blue, b.blue, within);
}

/// The bright fill of an enemy's health bar: yellow for light, where a piece of light reads as orange.
std::string BarElement(Colour c) {
  if (std::max(c.red, c.green) - c.blue < 40 && c.blue - std::min(c.red, c.green) < 40) return "-";
  if (c.blue > c.red && c.blue > c.green) return c.red > c.green ? "moon" : "water";
  if (c.green > c.red && c.green > c.blue) return "leaf";
  return c.green - c.blue > 60 ? "light" : "fire";
}

/// A piece of the board by the mean colour of its cell: ice, which does not move, or what reads as no element, is "-".
std::string PieceElement(Colour c) {
  if (c.red > 110 && c.green > 110 && c.blue > 110) return "-";
  if (c.blue > c.red && c.blue > c.green) return c.red > c.green ? "moon" : "water";
  if (c.green > c.red && c.green > c.blue) return "leaf";
  if (c.red > c.green && c.red > c.blue) return c.red - c.green > 40 ? "fire" : "light";
  return "-";
}

/// What an element does to another, as the chart at the top left of the battle shows: fire beats leaf, leaf water,
/// water fire, and light and moon each other; each does half to what beats it, and light and moon to themselves.
double Hit(const std::string& piece, const std::string& enemy) {
  static const std::map<std::pair<std::string, std::string>, double> kHits = {
      {{"fire", "leaf"}, 2},     {{"leaf", "fire"}, 0.5},  {{"leaf", "water"}, 2}, {{"water", "leaf"}, 0.5},
      {{"water", "fire"}, 2},    {{"fire", "water"}, 0.5}, {{"light", "moon"}, 2}, {{"moon", "light"}, 2},
      {{"light", "light"}, 0.5}, {{"moon", "moon"}, 0.5},
  };
  const auto hit = kHits.find({piece, enemy});
  return hit == kHits.end() ? 1 : hit->second;
}

}  // namespace

const std::vector<Point>& Road::OfferSpots() {
  static const std::vector<Point> kSpots = {{970, 238}, {970, 312}, {970, 464}, {970, 478}, {970, 538}, {930, 722}};
  return kSpots;
}

Road::Road(Display& display, Options options, std::ostream& errors)
    : _display(display), _options(std::move(options)), _errors(errors) {}

int Road::Scale() const {
  return _geometry.width * 1920 < _geometry.height * 1080 ? _geometry.width * 1000 / 1080
                                                          : _geometry.height * 1000 / 1920;
}

Point Road::At(std::string_view anchor, int x, int y, int dx, int dy) const {
  const Geometry& g = _geometry;
  if (anchor == "g") return {g.x + g.width * x / 1000, g.y + y};
  int scale = Scale();
  if (anchor == "w") {
    x += dx * scale * 1920 / g.height / 1000;
    y += dy * scale * 1920 / g.height / 1000;
    scale = g.height * 1000 / 1920;
  }
  const char last = anchor.back();
  const char first = anchor.front();
  Point at;
  if (last == 'l') {
    at.x = g.x + x * scale / 1000;
  } else if (last == 'r') {
    at.x = g.x + g.width - (1080 - x) * scale / 1000;
  } else {
    at.x = g.x + g.width / 2 + (x - 540) * scale / 1000;
  }
  if (first == 't') {
    at.y = g.y + y * scale / 1000;
  } else if (first == 'b') {
    at.y = g.y + g.height - (1920 - y) * scale / 1000;
  } else {
    at.y = g.y + g.height / 2 + (y - 960) * scale / 1000;
  }
  return at;
}

bool Road::Looks(std::string_view anchor, int x, int y, Colour colour) {
  const Point at = At(anchor, x, y);
  return Near(_display.Grab(at.x, at.y, 1, 1).At(0, 0), colour, 32);
}

std::optional<int> Road::ButtonAt(std::string_view anchor, int x, int from, int to, Colour colour) {
  for (int y = from; y <= to; y += 12) {
    if (Looks(anchor, x, y, colour)) return y;
  }
  return std::nullopt;
}

void Road::Missed(const std::string& what) {
  _errors << _options.size << ": " << what << '\n';
  _failed = true;
}

bool Road::Await(const std::string& name, int seconds, const std::function<bool()>& check) {
  for (int waited = 0; waited < seconds * 2; ++waited) {
    if (check()) {
      Wait(0.8);  // its opening animation
      Shot(name);
      return true;
    }
    Wait(0.5);
  }
  Shot(name + "-missed");
  Missed("no " + name + " after " + std::to_string(seconds) + " s");
  return false;
}

void Road::Tap(std::string_view anchor, int x, int y, int dx, int dy) {
  _display.MouseMove(At(anchor, x, y, dx, dy));
  _display.Click(1);
  Wait(0.6);
}

void Road::Shot(const std::string& name) {
  char number[16];
  std::snprintf(number, sizeof number, "%02d", ++_shots);
  _display.Shot(_window, _options.folder + "/" + _options.size + "-" + number + "-" + name + ".png");
}

void Road::Back() {
  _display.Key("Escape");
  Wait(0.8);
}

/// A drag over the given time; a short one leaves the view coasting, unless it holds still for HOLD seconds before it
/// lets go.
void Road::Drag(std::string_view anchor, int x, int y, int to_x, int to_y, double seconds, double hold) {
  constexpr int kSteps = 8;
  const Point from = At(anchor, x, y);
  const Point to = At(anchor, to_x, to_y);
  _display.MouseMove(from);
  _display.MouseDown();
  for (int step = 1; step <= kSteps; ++step) {
    _display.MouseMove({from.x + (to.x - from.x) * step / kSteps, from.y + (to.y - from.y) * step / kSteps});
    Wait(seconds / kSteps);
  }
  if (hold > 0) Wait(hold);
  _display.MouseUp();
}

void Road::Wheel(int button, int notches) {
  _display.MouseMove(At("c", 540, 960));
  for (int notch = 0; notch < notches; ++notch) {
    _display.Click(button);
    Wait(0.15);
  }
}

/// A press held for SECONDS.
void Road::Hold(std::string_view anchor, int x, int y, double seconds) {
  _display.MouseMove(At(anchor, x, y));
  _display.MouseDown();
  Wait(seconds);
  _display.MouseUp();
  Wait(0.6);
}

bool Road::Across(std::string_view anchor, int from_x, int to_x, int y, Colour colour) {
  const Point from = At(anchor, from_x, y);
  const Point to = At(anchor, to_x, y);
  const Picture row = _display.Grab(from.x, from.y, to.x - from.x + 1, 1);
  for (int x = 0; x < row.width; ++x) {
    if (!Near(row.At(x, 0), colour, 32)) return false;
  }
  return true;
}

std::vector<int> Road::ButtonsDown(std::string_view anchor, int x, int from, int to, Colour colour) {
  const Point top = At(anchor, x, from);
  const Point bottom = At(anchor, x, to);
  const Picture column = _display.Grab(top.x, top.y, 1, bottom.y - top.y + 1);
  std::vector<int> tops;
  // A button is at least 40 units tall; what is shorter, a line or a piece of a picture, is none.
  const int least = 40 * Scale() / 1000;
  for (int y = 0, run = 0; y <= column.height; ++y) {
    if (y < column.height && Near(column.At(0, y), colour, 32)) {
      ++run;
      continue;
    }
    if (run >= least) tops.push_back(from + (y - run) * 1000 / Scale());
    run = 0;
  }
  return tops;
}

std::optional<Point> Road::Middle(std::string_view anchor, int from_x, int to_x, int from, int to, Colour colour) {
  const Point top_left = At(anchor, from_x, from);
  const Point bottom_right = At(anchor, to_x, to);
  const Picture piece =
      _display.Grab(top_left.x, top_left.y, bottom_right.x - top_left.x + 1, bottom_right.y - top_left.y + 1);
  int64_t sum_x = 0;
  int64_t sum_y = 0;
  int64_t count = 0;
  for (int y = 0; y < piece.height; ++y) {
    for (int x = 0; x < piece.width; ++x) {
      if (!Near(piece.At(x, y), colour, 12)) continue;
      sum_x += x;
      sum_y += y;
      ++count;
    }
  }
  // Some hundreds of pixels, more than a stray one of a picture.
  if (count < 200) return std::nullopt;
  return Point{from_x + static_cast<int>(sum_x / count) * 1000 / Scale(),
               from + static_cast<int>(sum_y / count) * 1000 / Scale()};
}

// The middle of the first row of a chosen building's buttons, in the town's units, by the dark lip under its green
// upgrade, every pixel of the column looked at: the upgrade's face is lighter than a button's green but at its foot,
// and its label crosses it, so that on the smallest window its green shows but two pixels tall.
std::optional<int> Road::BuildingButtons() {
  const Point top = At("w", 620, 1000);
  const Point bottom = At("w", 620, 1500);
  const Picture column = _display.Grab(top.x, top.y, 1, bottom.y - top.y + 1);
  const int scale = _geometry.height * 1000 / 1920;
  for (int y = 0; y < column.height; ++y) {
    if (Near(column.At(0, y), kUpgradeLip, 16)) return 1000 + y * 1000 / scale - 26;
  }
  return std::nullopt;
}

// From one picture of the piece of the screen, since a look at the display takes a while.
std::optional<int> Road::FaceAt(std::string_view anchor, int from_x, int to_x, int from, int to, Colour colour) {
  const Point top_left = At(anchor, from_x, from);
  const Point bottom_right = At(anchor, to_x, to);
  const Picture piece =
      _display.Grab(top_left.x, top_left.y, bottom_right.x - top_left.x + 1, bottom_right.y - top_left.y + 1);
  for (int y = from; y <= to; y += 12) {
    const int row = At(anchor, from_x, y).y - top_left.y;
    bool across = piece.width > 0;
    for (int x = 0; x < piece.width && across; ++x) across = Near(piece.At(x, row), colour, 32);
    if (across) return y;
  }
  return std::nullopt;
}

/// Taps the first button of that colour at X between the heights FROM and TO.
void Road::TapOrange(int x, int from, int to, Colour colour) {
  if (const auto y = ButtonAt("c", x, from, to, colour)) Tap("c", x, *y);
}

void Road::CloseOffers(const std::vector<Point>& spots) {
  for (bool closed = true; closed;) {
    closed = false;
    Wait(1.5);
    for (const Point spot : spots) {
      if (!Looks("c", spot.x - 24, spot.y, kRed)) continue;
      Shot("offer");
      Tap("c", spot.x, spot.y);
      // Until it has gone: a window that still closes would take another tap, which would land on what lies under it.
      for (int gone = 0; gone < 10 && Looks("c", spot.x - 24, spot.y, kRed); ++gone) Wait(0.5);
      closed = true;
      break;
    }
  }
}

/// The first height, in the layout's units from FROM down to TO, at which X shows about that colour, read from one
/// picture of the column, which is told apart more closely than Looks does, since the hub's cards differ by a shade.
std::optional<int> Road::FirstHeight(std::string_view anchor, int x, int from, int to, Colour colour) {
  const Point top = At(anchor, x, from);
  const Point bottom = At(anchor, x, to);
  const Picture column = _display.Grab(top.x, top.y, 1, bottom.y - top.y);
  for (int y = 0; y < column.height; ++y) {
    if (Near(column.At(0, y), colour, 12)) return from + y * 1000 / Scale();
  }
  return std::nullopt;
}

/// The top of the hub's card of that shade, at its left, once the list has come to rest: two looks alike in a row,
/// since a tap on a list that still coasts only stops it.
std::optional<int> Road::CardTop(Colour colour) {
  std::optional<int> last;
  bool first = true;
  for (int tries = 0; tries < 10; ++tries) {
    const std::optional<int> y = FirstHeight("t", 100, 420, 2300, colour);
    if (!first && y && y == last) return y;
    first = false;
    last = y;
    Wait(0.5);
  }
  return std::nullopt;
}

std::vector<Road::Column> Road::EnemyColumns(const Picture& field, int window_width, int scale, int field_top) {
  // The field at half its size: a bar is known by the dark lower half that it shows across its width, and floats over
  // the middle of its enemy, two columns wide as every monster of the first island but its boss; the ground is seen
  // in perspective, so an enemy further back shows nearer the middle than the columns that it stands in, and a point
  // between the two counts as maybe.
  const int width = (field.width + 1) / 2;
  const int height = (field.height + 1) / 2;
  const auto colour = [&](int x, int y) { return field.At(x * 2, y * 2); };
  struct Bar {
    int from = 0;
    int to = 0;
    int last_row = 0;
  };
  std::vector<Bar> bars;
  int start = -1;
  int last = 0;
  const auto close_run = [&](int y) {
    // At least a third of a bar, which is 172 units wide.
    if (start < 0 || (last - start + 1) * 2000.0 / scale < 60) {
      start = -1;
      return;
    }
    auto bar = std::find_if(bars.begin(), bars.end(),
                            [&](const Bar& b) { return y - b.last_row <= 8 && start <= b.to && last >= b.from; });
    if (bar == bars.end()) bar = bars.insert(bars.end(), {start, last, y});
    bar->from = std::min(bar->from, start);
    bar->to = std::max(bar->to, last);
    bar->last_row = y;
    start = -1;
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Colour c = colour(x, y);
      const bool dark = c.red <= 30 && c.green <= 24 && c.blue <= 46 && c.blue > c.red;
      // The element chart at the top left has a frame as dark.
      const bool chart = (field_top + 2.0 * y) * 1000 / scale < 250 && 2.0 * x * 1000 / scale < 200;
      if (!dark || chart) continue;
      if (start < 0 || x - last > 3) {
        close_run(y);
        start = x;
      }
      last = x;
    }
    close_run(y);
  }
  std::vector<Column> columns(8);
  for (const Bar& bar : bars) {
    // Its middle in columns; the ground spreads a little wider than the board on a tall screen, and an enemy shows
    // nearer the middle the further back it stands, as far as the third row of the field.
    const double seen = (540 + (bar.from + bar.to + 1 - window_width / 2.0) * 1000 / scale) / 135;
    const double likely = 4 + (seen - 4) / 0.9;
    const double near = 4 + (seen - 4) / 1.1;
    const double far = 4 + (seen - 4) / 0.7;
    const double near_end = std::min(near, far);
    const double far_end = std::max(near, far);
    // Its fill of health, over the dark half, at its left where health is never short.
    const Colour fill = colour(bar.from + 3, bar.last_row - static_cast<int>(14.0 * scale / 1000 + 0.5));
    for (int c = 0; c < 8; ++c) {
      const double middle = c + 0.5;
      const double off = middle < near_end ? near_end - middle : middle > far_end ? middle - far_end : 0;
      const double how = (middle - likely) * (middle - likely) < 1 ? 1 : off < 1.1 ? 0.4 : 0;
      if (how > columns[c].sure) columns[c] = {how, BarElement(fill)};
    }
  }
  return columns;
}

std::optional<Road::Move> Road::HandMove(const Picture& board, const std::vector<Column>& enemies) {
  constexpr int kColumns = 8;
  constexpr int kRows = 5;
  std::string cells[kColumns][kRows];
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const int left = c * board.width / kColumns;
      const int right = std::max(left + 1, (c + 1) * board.width / kColumns);
      const int top = r * board.height / kRows;
      const int bottom = std::max(top + 1, (r + 1) * board.height / kRows);
      int64_t red = 0;
      int64_t green = 0;
      int64_t blue = 0;
      for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
          const Colour p = board.At(x, y);
          red += p.red;
          green += p.green;
          blue += p.blue;
        }
      }
      const int64_t count = int64_t{right - left} * (bottom - top);
      cells[c][r] = PieceElement(
          {static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count)});
    }
  }
  const auto at = [&](int c, int r) -> std::string {
    return c >= 0 && c < kColumns && r >= 0 && r < kRows ? cells[c][r] : "";
  };
  std::map<std::pair<int, int>, std::string> cleared;
  // Marks the pieces of the lines through a cell.
  const auto lines = [&](int c, int r) {
    const std::string e = at(c, r);
    if (e == "-" || e.empty()) return;
    int from = c;
    int to = c;
    while (at(from - 1, r) == e) --from;
    while (at(to + 1, r) == e) ++to;
    if (to - from >= 2) {
      for (int k = from; k <= to; ++k) cleared[{k, r}] = e;
    }
    from = to = r;
    while (at(c, from - 1) == e) --from;
    while (at(c, to + 1) == e) ++to;
    if (to - from >= 2) {
      for (int k = from; k <= to; ++k) cleared[{c, k}] = e;
    }
  };
  // What the swap does to the enemies, or -1 where it makes no line.
  const auto harm = [&](int c, int r, int c2, int r2) {
    const std::string a = at(c, r);
    const std::string b = at(c2, r2);
    if (a == "-" || b == "-" || b.empty() || a == b) return -1.0;
    cleared.clear();
    cells[c][r] = b;
    cells[c2][r2] = a;
    lines(c, r);
    lines(c2, r2);
    cells[c][r] = a;
    cells[c2][r2] = b;
    double sum = 0;
    for (const auto& [place, element] : cleared) {
      const Column enemy = place.first < static_cast<int>(enemies.size()) ? enemies[place.first] : Column{};
      sum += enemy.sure * Hit(element, enemy.element);
    }
    return cleared.empty() ? -1.0 : sum;
  };
  std::optional<Move> best_move;
  double best = -1;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      for (int down = 0; down < 2; ++down) {
        const Move move{c, r, c + (down == 0), r + (down == 1)};
        const double worth = harm(move.column, move.row, move.to_column, move.to_row);
        if (worth < 0 || (best >= 0 && worth >= best)) continue;
        best = worth;
        best_move = move;
      }
    }
  }
  return best_move;
}

/// Names the window that the taps, looks, keys and pictures go to, and takes its place on the display.
void Road::AsWindow(const std::string& window) {
  _window = window;
  _geometry = _display.GeometryOf(window);
  _display.Focus(window);
  Wait(0.3);
}

/// Starts the road's player's game with the road's clocks, and finds its window, waiting at most a minute and a half.
bool Road::StartGame(const std::vector<std::string>& arguments) {
  const std::string log = _options.folder + "/" + _options.size + ".log";
  _window.clear();
  if (_display.StartGame(arguments, _ahead, log)) {
    for (int waited = 0; waited < 180; ++waited) {
      if (const auto windows = _display.GameWindows(); !windows.empty()) {
        _window = windows.front();
        break;
      }
      if (!_display.GameRuns()) break;
      Wait(0.5);
    }
  }
  if (_window.empty()) {
    Missed("no window of the game, see " + log);
    return false;
  }
  Wait(1);
  _geometry = _display.GeometryOf(_window);
  return true;
}

const std::vector<std::string_view>& Road::Parts() {
  // The workshops are reached from the watch tower, where the town looks once a battle has left for it, so a battle
  // comes between them.
  static const std::vector<std::string_view> kParts = {
      "home",       "chat",          "town_work",   "college", "skill",         "gear",       "voice",
      "campaign",   "more_campaign", "island",      "arena",   "arena_fight",   "boards",     "tower",
      "world_boss", "championship",  "events",      "guild",   "title",         "activity",   "tasks",
      "season",     "feats",         "alchemy",     "ladder",  "festival_boss", "university", "gear_summon",
      "hero_book",  "hard_stages",   "tower_reset", "console"};
  return kParts;
}

bool Road::RunPart(std::string_view part) {
  static const std::map<std::string_view, void (Road::*)()> kParts = {
      {"arrive", &Road::Arrive},
      {"home", &Road::Home},
      {"chat", &Road::Chat},
      {"town_work", &Road::TownWork},
      {"college", &Road::College},
      {"skill", &Road::Skill},
      {"gear", &Road::Gear},
      {"voice", &Road::Voice},
      {"campaign", &Road::Campaign},
      {"more_campaign", &Road::MoreCampaign},
      {"island", &Road::Island},
      {"arena", &Road::Arena},
      {"arena_fight", &Road::ArenaFight},
      {"boards", &Road::Boards},
      {"tower", &Road::Tower},
      {"world_boss", &Road::WorldBoss},
      {"championship", &Road::Championship},
      {"events", &Road::Events},
      {"guild", &Road::Guild},
      {"title", &Road::Title},
      {"activity", &Road::Activity},
      {"ladder", &Road::Ladder},
      {"festival_boss", &Road::FestivalBoss},
      {"tasks", &Road::Tasks},
      {"season", &Road::Season},
      {"feats", &Road::Feats},
      {"alchemy", &Road::Alchemy},
      {"university", &Road::University},
      {"gear_summon", &Road::GearSummon},
      {"hero_book", &Road::HeroBook},
      {"hard_stages", &Road::HardStages},
      {"tower_reset", &Road::TowerReset},
      {"console", &Road::Console},
  };
  const auto found = kParts.find(part);
  if (found == kParts.end()) return false;
  (this->*found->second)();
  return true;
}

bool Road::Play(const std::vector<std::string>& parts) {
  for (const std::string& part : parts) {
    if (part != "arrive" && std::find(Parts().begin(), Parts().end(), part) == Parts().end()) {
      _errors << "no part " << part << " in the road\n";
      return false;
    }
  }
  const double started = _display.Now();
  if (!StartGame()) return false;
  Shot("loading");
  for (const std::string& part : parts) {
    _errors << _options.size << ": " << part << " at " << static_cast<int>(_display.Now() - started) << " s\n";
    RunPart(part);
  }
  _display.StopGame();
  return !_failed;
}

}  // namespace dravik::window
