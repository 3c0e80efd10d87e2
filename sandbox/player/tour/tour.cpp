#include "sandbox/player/tour/tour.h"

#include <chrono>
#include <ostream>

#include "base/system/host_log.h"
#include "platform/host/screen.h"
#include "platform/render/textures/picture.h"
#include "sandbox/player/meter.h"
#include "sandbox/player/tour/newcomer/story_chains.h"
#include "sandbox/player/tour/source_classes.h"
#include "sandbox/server/game/handler.h"
#include "ui/framework/panel/my_panel2.h"
#include "util/time/time_utils.h"

namespace dravik::sandbox {
namespace {

/// The opening effect of a window, before its picture is taken.
constexpr double kOpeningSeconds = 0.5;
constexpr std::string_view kWindowFolders[] = {"src/features/", "src/ui/common/"};
constexpr std::string_view kNoStep = "no step of the tour opens it yet";
constexpr std::string_view kOnTheNewcomersRoad = "opened on the newcomer's road (--tour --newcomer)";

struct Step {
  std::string file;
  std::string name;
  TourRoad road;
};

/// The steps of a road as the files add them, and the order that names them.
struct Road {
  Array<Step> registered;
  Array<std::string_view> ordered;
};

Road& TheTour() {
  static Road road;
  return road;
}

Road& TheNewcomersRoad() {
  static Road road;
  return road;
}

/// In their order.
Array<Step> Steps(const Road& road = TheTour()) {
  Array<Step> steps;
  for (const std::string_view name : road.ordered) {
    const Array<Step> named = road.registered.Where([&](const Step& step) { return step.name == name; });
    if (named.empty()) throw UsageError(Format("the tour's order names {0}, which no step has", name));
    if (named.size() > 1 || steps.Any([&](const Step& step) { return step.name == name; }))
      throw UsageError(Format("the tour's order names {0} twice, or two steps have that name", name));
    steps.push_back(named[0]);
  }
  for (const Step& step : road.registered) {
    if (!road.ordered.Contains(step.name))
      throw UsageError(Format("the tour's step {0} ({1}) is not in its order", step.name, step.file));
  }
  return steps;
}

/// Windows that close otherwise than by a button or the back key, by class.
std::map<std::string, std::function<void()>, std::less<>>& Closers() {
  static std::map<std::string, std::function<void()>, std::less<>> closers;
  return closers;
}

/// The steps that a soak takes only in its first round, and those that it leaves out.
std::set<std::string, std::less<>>& OnceSteps() {
  static std::set<std::string, std::less<>> steps;
  return steps;
}

std::set<std::string, std::less<>>& UnsoakedSteps() {
  static std::set<std::string, std::less<>> steps;
  return steps;
}

std::map<std::string, std::function<bool(ClientDriver&, int64_t)>, std::less<>>& BetweenTheRounds() {
  static std::map<std::string, std::function<bool(ClientDriver&, int64_t)>, std::less<>> acts;
  return acts;
}

std::map<std::string, std::string, std::less<>>& Reasons() {
  static std::map<std::string, std::string, std::less<>> reasons;
  return reasons;
}

/// By window class, the buttons that close it besides the usual ones.
std::map<std::string, std::vector<std::string>, std::less<>>& OwnWaysOut() {
  static std::map<std::string, std::vector<std::string>, std::less<>> ways;
  return ways;
}

std::string ClassNameOf(const std::type_info& type) {
  const std::string_view name = QualifiedTypeName(type);
  const size_t colons = name.rfind("::");
  return std::string(colons == std::string_view::npos ? name : name.substr(colons + 2));
}

std::string ClassNameOf(const MyPanel2& panel) { return ClassNameOf(typeid(panel)); }

/// The window classes of the game that a player may meet, without the bases that only others derive from.
std::set<std::string> WindowClasses() {
  const Array<SourceClass> panels = DerivedFrom(SourceClasses("src"), "MyPanel2");
  std::set<std::string> bases;
  for (const SourceClass& panel : panels) bases.insert(panel.bases.begin(), panel.bases.end());
  std::set<std::string> windows;
  for (const SourceClass& panel : panels) {
    const bool is_window =
        std::ranges::any_of(kWindowFolders, [&](std::string_view folder) { return panel.file.starts_with(folder); });
    if (is_window && !bases.contains(panel.name)) windows.insert(panel.name);
  }
  return windows;
}

/// The first node of that name in the tree that is active and takes a press.
Weak<SceneObject> FindActive(const Weak<SceneObject>& node, std::string_view name) {
  if (!node->IsActiveSelf()) return nullptr;
  if (node->name == name && UIManager::IsCanInput(node)) return node;
  for (const Ref<SceneObject>& child : node->Children()) {
    if (const Weak<SceneObject> found = FindActive(child, name)) return found;
  }
  return nullptr;
}

/// The active node of the window's tree with the name of a close button, and that takes a press; null when none does.
Weak<SceneObject> CloseButtonOf(const MyPanel2& panel) {
  // "btn_exit" is the close button of the layouts' pages and dialogs, which a window may handle itself, and
  // "return_home" the campaign map's, which only switches the map's object off, and "btn_leave" the way from an
  // island of the map back to its world, where "return_home" shows; "btn_get" the only way out of a summon's results,
  // and "btn_return" out of a boss's battle by its finish.
  Array<std::string> names = {CompId::BTN_CLOSE, CompId::BTN_CANCEL, CompId::BTN_BACK, "btn_exit",
                              "return_home",     "btn_leave",        "btn_get",        "btn_return"};
  for (const std::string& name : panel.closes_on()) {
    if (name != CompId::OUTSIDE) names.push_back(name);
  }
  if (const auto own = OwnWaysOut().find(ClassNameOf(panel)); own != OwnWaysOut().end()) {
    for (const std::string& name : own->second) names.push_back(name);
  }
  const Weak<SceneObject> root = panel.sceneObject();
  for (const std::string& name : names) {
    if (const Weak<SceneObject> button = root ? FindActive(root, name) : nullptr) return button;
  }
  return nullptr;
}

/// A window that stays loaded, such as the campaign map, leaves the screen by switching its object off.
bool IsOnScreen(const MyPanel2& panel) {
  return panel.IsShow() && panel.sceneObject() && panel.sceneObject()->IsActiveInHierarchy();
}

/// A pop-up that the back key passes by, such as a menu, closes at a press beside it: on the screen's right edge, half
/// way up, where the windows keep no buttons.
void TapBeside(const MyPanel2& panel) {
  constexpr float kEdge = 4;
  ClientDriver::Click({static_cast<float>(Screen::Width()) - kEdge, static_cast<float>(Screen::Height()) / 2});
}

/// The close button of the topmost window shown over `panel` that has one, or null.
Weak<SceneObject> CloseButtonAbove(const MyPanel2& panel);

void Close(const Ref<MyPanel2>& panel) {
  const std::string name = ClassNameOf(*panel);
  // A window of several views leaves one view at a time, each by its own button.
  constexpr int kMostViews = 3;
  constexpr double kViewSeconds = 5;
  bool backed = false;
  if (const auto closer = Closers().find(name); closer != Closers().end()) closer->second();
  for (int view = 0; view < kMostViews && IsOnScreen(*panel); ++view) {
    const Weak<SceneObject> button = CloseButtonOf(*panel);
    // A window that lasts as long as a press, such as the recording overlay of a voice message, ends with its release.
    if (ClientDriver::IsPressed()) ClientDriver::Release();
    else if (button) ClientDriver::Tap(button);
    else if (panel->closes_on().Contains(CompId::OUTSIDE) && !panel->IsTopActive()) TapBeside(*panel);
    // A window that the back key has not closed and that has no way out of its own, such as a summon's background
    // under its cards and then under their results, goes with the window over it.
    else if (const Weak<SceneObject> above = backed ? CloseButtonAbove(*panel) : nullptr) ClientDriver::Tap(above);
    else {
      ClientDriver::PressBack();
      backed = true;
    }
    (void)ClientDriver::RunUntil([&] { return !IsOnScreen(*panel) || CloseButtonOf(*panel) != button; }, kViewSeconds);
  }
  ClientDriver::WaitUntil(Format("{0} to close", name), [&] { return !IsOnScreen(*panel); });
}

/// The windows shown now, the topmost last.
Array<Ref<MyPanel2>> ShownWindows() {
  Array<Ref<MyPanel2>> shown;
  for (const Ref<PanelInfo>& info : UIManager::PanelList()) {
    const Ref<MyPanel2> window = As<MyPanel2>(info->panel);
    if (window && IsOnScreen(*window)) shown.push_back(window);
  }
  return shown;
}

Weak<SceneObject> CloseButtonAbove(const MyPanel2& panel) {
  const Array<Ref<MyPanel2>> shown = ShownWindows();
  bool above = false;
  Weak<SceneObject> button;
  for (const Ref<MyPanel2>& window : shown) {
    if (above) {
      if (const Weak<SceneObject> found = CloseButtonOf(*window)) button = found;
    }
    above = above || window.get() == &panel;
  }
  return button;
}

/// The windows that begin to show while it lives, whether a close, a tap or a reply opened them.
class ShowsWatch {
 public:
  ShowsWatch() { MyPanel2::OnStartShowEvent.Add(_note); }
  ~ShowsWatch() { MyPanel2::OnStartShowEvent.Remove(_note); }
  ShowsWatch(const ShowsWatch&) = delete;
  ShowsWatch& operator=(const ShowsWatch&) = delete;

  int Count() const { return std::ssize(_opened); }
  /// Every window that began to show has built its tree, or gone.
  bool Stands() const {
    return !_opened.Any([](const Weak<MyPanel2>& panel) {
      const Ref<MyPanel2> window = panel.Lock();
      return window && window->IsLoading();
    });
  }

 private:
  Array<Weak<MyPanel2>> _opened;
  const Ref<Object> _owner = New<Object>();
  const Action<Ref<MyPanel2>> _note = {_owner, [this](const Ref<MyPanel2>& panel) { _opened.push_back(panel); }};
};

/// A close may open another window, such as the tower's prompt opens the line-up editor, which builds its tree over a
/// few frames, or many more where its files are read again: the windows in the way are counted once every window that
/// began to show stands, and a little while has passed in which no other began.
void SettleAfterClose(const ShowsWatch& shows) {
  constexpr double kOpenedByCloseSeconds = 0.25;
  constexpr double kMostLoadingSeconds = 10;
  constexpr int kMostChained = 8;
  for (int round = 0, before = -1; round < kMostChained && shows.Count() != before; ++round) {
    before = shows.Count();
    ClientDriver::RunFor(kOpenedByCloseSeconds);
    (void)ClientDriver::RunUntil([&] { return shows.Stands(); }, kMostLoadingSeconds);
  }
}

/// Closes the step's window, and then those that its road opened on the way, the topmost first, back to home. A window
/// that one of `awaited`, the later steps of the same file, is named after stays for that step: the town's first entry
/// shows its windows one after another, each once another has closed.
void CloseBackToHome(const Optional<Ref<MyPanel2>>& panel, const Array<Ref<MyPanel2>>& before,
                     const std::set<std::string>& awaited) {
  const ShowsWatch shows;
  if (panel) Close(*panel);
  SettleAfterClose(shows);
  // Effects and overlays that came up meanwhile stay: only a window that holds the screen, or one with a close button
  // such as a plain window that the step's dialog lay over, is in the way. The one on top is the one whose close button
  // takes a press.
  const auto in_the_way = [&] {
    return ShownWindows().Where([&](const Ref<MyPanel2>& window) {
      return !before.Contains(window) && !awaited.contains(ClassNameOf(*window)) &&
             (window->IsTopActive() || CloseButtonOf(*window));
    });
  };
  // Home may open a window of its own on the way back, such as the campaign's map after a stage.
  constexpr int kMostReturns = 3;
  constexpr double kHomeSettleSeconds = 1.5;
  for (int returns = 0; returns < kMostReturns; ++returns) {
    constexpr int kMostWindows = 10;
    for (int closed = 0; closed < kMostWindows; ++closed) {
      const Array<Ref<MyPanel2>> left = in_the_way();
      if (left.empty()) break;
      const Ref<MyPanel2> top =
          left.Find([](const Ref<MyPanel2>& window) { return CloseButtonOf(*window) != nullptr; });
      Close(top ? top : left.back());
      SettleAfterClose(shows);
    }
    ClientDriver::WaitUntil(Format("home, after {0}", panel ? ClassNameOf(**panel) : "the clock's move"),
                            ClientDriver::IsHome);
    ClientDriver::RunFor(kHomeSettleSeconds);
    if (in_the_way().empty()) break;
  }
}

/// A soak's day turns between its rounds, never within one, where the new day's pushes would meet a step half-way:
/// when the next midnight would fall within a round as long as the last, by the server's clock, the clock moves on to
/// it, and what the new day opens over home is closed as the player would.
void TurnTheDayIfDue(ClientDriver& driver, int64_t round_seconds) {
  const int64_t left = kDay - TimeUtils::GetServerTimeSec() % kDay;
  if (left > 2 * round_seconds) return;
  const Array<Ref<MyPanel2>> before = ShownWindows();
  driver.AdvanceServerClock(left + 1);
  CloseBackToHome(std::nullopt, before, {});
}

/// The classes of the windows that stand on the screen at the end of any frame while it lives: the layers under every
/// step, such as home's own, and those that come and go within a step, such as a fade or a battle's bars.
class ShownWatch {
 public:
  ShownWatch() { FrameDriver::after_frame.Add(_note); }
  ~ShownWatch() { FrameDriver::after_frame.Remove(_note); }
  ShownWatch(const ShownWatch&) = delete;
  ShownWatch& operator=(const ShownWatch&) = delete;

  std::set<std::string> Classes() const {
    std::set<std::string> classes;
    for (const std::type_info* type : _types) classes.insert(ClassNameOf(*type));
    return classes;
  }

 private:
  void Note() {
    for (const Ref<MyPanel2>& window : ShownWindows()) {
      const MyPanel2& shown = *window;
      _types.insert(&typeid(shown));
    }
  }

  const Ref<Object> _owner = New<Object>();
  const Action<> _note{_owner, [this] { Note(); }};
  std::set<const std::type_info*> _types;
};

/// The window classes counted, those seen besides the steps' windows, and those neither opened nor seen with their
/// reasons.
Tour::Result Summed(Tour::Result result, const ShownWatch& shown,
                    const std::map<std::string, std::string, std::less<>>& reasons) {
  const std::set<std::string> windows = WindowClasses();
  result.window_classes = windows.size();
  for (const std::string& window : shown.Classes()) {
    if (windows.contains(window) && !result.opened.Contains(window)) result.seen.insert(window);
  }
  for (const std::string& window : windows) {
    if (result.opened.Contains(window) || result.seen.contains(window)) continue;
    const auto reason = reasons.find(window);
    result.not_reached[window] = reason == reasons.end() ? std::string(kNoStep) : reason->second;
  }
  return result;
}

}  // namespace

bool Tour::Add(std::string_view file, std::string_view name, TourRoad road) {
  TheTour().registered.push_back({std::filesystem::path(file).filename().string(), std::string(name), std::move(road)});
  return true;
}

bool Tour::AddNewcomerStep(std::string_view file, std::string_view name, TourRoad road) {
  TheNewcomersRoad().registered.push_back(
      {std::filesystem::path(file).filename().string(), std::string(name), std::move(road)});
  return true;
}

bool Tour::NewcomerOrder(Array<std::string_view> steps) {
  TheNewcomersRoad().ordered = std::move(steps);
  return true;
}

Array<std::string> Tour::NewcomerStepNames() {
  Array<std::string> names;
  for (const Step& step : Steps(TheNewcomersRoad())) names.push_back(step.name);
  return names;
}

bool Tour::CloseBy(std::string_view panel_class, std::function<void()> close) {
  Closers()[std::string(panel_class)] = std::move(close);
  return true;
}

bool Tour::NotReached(std::string_view panel_class, std::string_view why) {
  Reasons()[std::string(panel_class)] = why;
  return true;
}

bool Tour::ClosesBy(std::string_view panel_class, std::string_view button) {
  OwnWaysOut()[std::string(panel_class)].emplace_back(button);
  return true;
}

bool Tour::Order(Array<std::string_view> steps) {
  TheTour().ordered = std::move(steps);
  return true;
}

bool Tour::FirstRoundOnly(Array<std::string_view> steps) {
  for (const std::string_view step : steps) OnceSteps().emplace(step);
  return true;
}

bool Tour::BetweenRounds(std::string_view name, std::function<bool(ClientDriver& driver, int64_t round_seconds)> act) {
  BetweenTheRounds()[std::string(name)] = std::move(act);
  return true;
}

Array<Ref<MyPanel2>> Tour::ShownWindows() { return dravik::sandbox::ShownWindows(); }

void Tour::CloseBackTo(const Array<Ref<MyPanel2>>& before) { CloseBackToHome(std::nullopt, before, {}); }

bool Tour::NotSoaked(Array<std::string_view> steps) {
  for (const std::string_view step : steps) UnsoakedSteps().emplace(step);
  return true;
}

Array<std::string> Tour::StepNames() {
  Array<std::string> names;
  for (const Step& step : Steps()) names.push_back(step.name);
  return names;
}

namespace {

/// Takes the step from home and back to it, and adds the class of its window to `opened`.
void TakeStep(ClientDriver& driver, const Step& step, const std::set<std::string>& awaited,
              const Optional<Files::Path>& pictures, std::ostream& out, Array<std::string>& opened) {
  const Array<Ref<MyPanel2>> before = ShownWindows();
  Ref<MyPanel2> panel;
  try {
    panel = step.road(driver);
  } catch (const std::exception& error) {
    throw Error(Format("The tour's step {0} ({1}): {2}", step.name, step.file, error.what()));
  }
  if (!panel || !panel->IsShow())
    throw Error(Format("The tour's step {0} ({1}) opened no window", step.name, step.file));
  const std::string name = ClassNameOf(*panel);
  ClientDriver::RunFor(kOpeningSeconds);
  out << "opened " << name << std::endl;
  if (pictures) Files::Write(*pictures / (name + ".png"), ClientDriver::CaptureFrame().EncodeToPng());
  opened.push_back(name);
  CloseBackToHome(panel, before, awaited);
}

/// Home's windows once the game has come back to it: a restart makes new ones of the same classes. What else stands
/// over home is closed.
Array<Ref<MyPanel2>> HomeAgain(const Array<Ref<MyPanel2>>& home) {
  std::set<std::string> classes;
  for (const Ref<MyPanel2>& window : home) classes.insert(ClassNameOf(*window));
  const Array<Ref<MyPanel2>> again =
      ShownWindows().Where([&](const Ref<MyPanel2>& window) { return classes.contains(ClassNameOf(*window)); });
  CloseBackToHome(std::nullopt, again, {});
  return again;
}

/// Runs the steps one after the other, each from home and back to it, and adds the classes of their windows to
/// `opened`.
/// With `home`, the windows of home itself, and `strays_closed`, what came up over home between two steps is closed
/// before the next, as a player would: in a soak's later rounds the town shows on an entry what a new day or a mode's
/// end brought, such as an activity's entrance, at whichever step comes back to it first. Once `trouble` has fallen on
/// a step, the game is brought home again and `home` names home's windows anew; a step that failed is then taken
/// again, without trouble, and must reach its window, unless it is one that an account meets once.
void RunSteps(ClientDriver& driver, const Array<Step>& steps, const Optional<Files::Path>& pictures, std::ostream& out,
              Array<std::string>& opened, Array<Ref<MyPanel2>>* home = nullptr, bool strays_closed = false,
              Tour::SoakTrouble* trouble = nullptr) {
  bool left_awaited = false;
  for (size_t index = 0; index < steps.size(); ++index) {
    const Step& step = steps[index];
    std::set<std::string> awaited;
    for (size_t later = index + 1; later < steps.size() && steps[later].file == step.file; ++later)
      awaited.insert(steps[later].name);
    const auto take = [&, from_home = home && strays_closed && !left_awaited] {
      if (from_home) {
        const bool strays = ShownWindows().Any([&](const Ref<MyPanel2>& window) {
          return !home->Contains(window) && (window->IsTopActive() || CloseButtonOf(*window));
        });
        if (strays) CloseBackToHome(std::nullopt, *home, {});
      }
      TakeStep(driver, step, awaited, pictures, out, opened);
    };
    left_awaited = !awaited.empty();
    if (!trouble) {
      take();
      continue;
    }
    try {
      take();
    } catch (const std::exception& error) {
      if (!trouble->Fell()) throw;
      const std::string_view what = error.what();
      HostLog::Info(Format("the step failed: {0}", what.substr(0, what.find('\n'))));
      // None falls on the way home, nor on the step's second try, whose failure would be the game's.
      trouble->Arm(false);
      trouble->Recover(step.name, /*failed=*/true);
      if (home) *home = HomeAgain(*home);
      if (!OnceSteps().contains(step.name)) {
        take();
      } else {
        // What an account meets once may have been used up by the first try, whose request the server took before
        // the outage lost its answer, or by the recovery, which plays out the battle that it fell on: the second try
        // of such a step may find the window gone for good. The game's going on is what counts then.
        try {
          take();
        } catch (const std::exception& again) {
          trouble->NotTakenAgain(step.name, again.what());
          if (home) *home = HomeAgain(*home);
        }
      }
      trouble->Arm(true);
      continue;
    }
    if (trouble->Fell()) {
      trouble->Arm(false);
      trouble->Recover(step.name, /*failed=*/false);
      if (home) *home = HomeAgain(*home);
      trouble->Arm(true);
    }
  }
}

}  // namespace

Tour::Result Tour::Run(ClientDriver& driver, const Optional<Files::Path>& pictures, std::ostream& out) {
  if (pictures) std::filesystem::create_directories(*pictures);
  const ShownWatch shown;
  driver.ReachHome();
  Result result;
  RunSteps(driver, Steps(), pictures, out, result.opened);
  // What the newcomer's road opens is named after it.
  std::map<std::string, std::string, std::less<>> reasons = Reasons();
  for (const Step& step : Steps(TheNewcomersRoad())) reasons.try_emplace(step.name, kOnTheNewcomersRoad);
  return Summed(std::move(result), shown, reasons);
}

Array<std::string> Tour::TakeSteps(ClientDriver& driver, Array<std::string_view> names) {
  const Array<Step> steps = Steps();
  std::ostream none(nullptr);
  Array<std::string> opened;
  for (const std::string_view name : names) {
    const Step* step = nullptr;
    for (const Step& each : steps) step = each.name == name ? &each : step;
    if (!step) throw UsageError(Format("the tour has no step {0}", name));
    TakeStep(driver, *step, {}, std::nullopt, none, opened);
  }
  return opened;
}

Array<std::string> Tour::SoakStepNames(bool first_round) {
  const Array<std::string> steps = StepNames();
  for (const auto* named : {&OnceSteps(), &UnsoakedSteps()}) {
    for (const std::string& name : *named) {
      if (!steps.Contains(name)) throw UsageError(Format("the soak names {0}, which is no step of the tour", name));
    }
  }
  return steps.Where([&](const std::string& name) {
    return !UnsoakedSteps().contains(name) && (first_round || !OnceSteps().contains(name));
  });
}

Tour::SoakResult Tour::Soak(ClientDriver& driver, double minutes, std::ostream& out, SoakTrouble* trouble) {
  // Bundle files are unloaded 3 s after their assets were taken, before the objects are counted.
  constexpr double kSettleSeconds = 4;
  const auto settled = [] {
    ClientDriver::RunFor(kSettleSeconds);
    return Holdings::Settled();
  };
  const auto steps_of = [](bool first_round) {
    const Array<std::string> names = SoakStepNames(first_round);
    return Steps().Where([&](const Step& step) { return names.Contains(step.name); });
  };
  const Array<Step> all = steps_of(true);
  const Array<Step> again = steps_of(false);
  driver.ReachHome();
  Array<Ref<MyPanel2>> home = ShownWindows();
  // By the wall clock: the host's clocks are simulated on the driver's fixed step.
  const auto wall = [start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  SoakResult result;
  // The windows' lines are not kept: a record growing with every round would count against the memory.
  std::ostream windows(nullptr);
  int64_t round_seconds = 0;
  const int64_t first_day = TimeUtils::GetServerTimeSec() / kDay;
  while (result.rounds == 0 || wall() < minutes * 60 || (trouble && !trouble->Done())) {
    if (result.rounds > 0) {
      const Array<Ref<MyPanel2>> before = ShownWindows();
      bool acted = false;
      for (const auto& [name, act] : BetweenTheRounds()) acted = act(driver, round_seconds) || acted;
      if (acted) CloseBackTo(before);
      TurnTheDayIfDue(driver, round_seconds);
    }
    const double began = wall();
    const int64_t server_began = TimeUtils::GetServerTimeSec();
    Array<std::string> opened;
    // The first round takes its steps as the tour does, and the later ones close what came up over home in between;
    // the trouble falls on every round's steps, the first round's once-only ones too.
    if (trouble) trouble->Arm(true);
    RunSteps(driver, result.rounds == 0 ? all : again, std::nullopt, windows, opened, &home, result.rounds > 0,
             trouble);
    if (trouble) trouble->Arm(false);
    round_seconds = TimeUtils::GetServerTimeSec() - server_began;
    ++result.rounds;
    const Holdings now = settled();
    std::string change;
    if (result.early) {
      const int difference = now.ObjectCount() - result.early->ObjectCount();
      change = Format(" ({0}{1} since round {2})", difference > 0 ? "+" : "", difference, kEarlyRounds);
    }
    out << Format(
               "round {0}: {1} windows in {2:f0} s; live objects {3}{4}, resident {5:f1} MB, heap in use {6:f1} MB; "
               "the server's day {7}",
               result.rounds, opened.size(), wall() - began, now.ObjectCount(), change, now.resident_mb, now.heap_mb,
               TimeUtils::GetServerTimeSec() / kDay - first_day + 1)
        << std::endl;
    // Each round's changes by class, so that a class that grows round on round shows where it began.
    if (result.rounds > 1) {
      if (const std::string changes = now.ChangesSince(result.last); !changes.empty())
        out << Format("  live objects since round {0}: {1}", result.rounds - 1, changes) << std::endl;
    }
    if (result.rounds == kEarlyRounds) result.early = now;
    result.last = now;
  }
  out << Format("{0} rounds in {1:f0} minutes", result.rounds, wall() / 60);
  if (result.early && result.rounds > kEarlyRounds) {
    out << Format("; from round {0} to the last, live objects {1} -> {2} and resident {3:f1} -> {4:f1} MB",
                  kEarlyRounds, result.early->ObjectCount(), result.last.ObjectCount(), result.early->resident_mb,
                  result.last.resident_mb);
    if (const std::string changes = result.last.ChangesSince(*result.early); !changes.empty())
      out << std::endl << Format("live objects since round {0}: {1}", kEarlyRounds, changes);
  } else {
    out << Format("; too few to compare with round {0}", kEarlyRounds);
  }
  out << std::endl;
  return result;
}

Tour::Result Tour::RunNewcomerRoad(ClientDriver& driver, const Optional<Files::Path>& pictures, std::ostream& out) {
  if (pictures) std::filesystem::create_directories(*pictures);
  const ShownWatch shown;
  if (!driver.sdk) driver.Boot();
  const StoryChains stories;
  Result result;
  for (const Step& step : Steps(TheNewcomersRoad())) {
    const Ref<MyPanel2> panel = step.road(driver);
    if (!panel || !panel->IsShow())
      throw Error(Format("The newcomer's step {0} ({1}) opened no window", step.name, step.file));
    const std::string name = ClassNameOf(*panel);
    ClientDriver::RunFor(kOpeningSeconds);
    out << "opened " << name << std::endl;
    if (pictures) Files::Write(*pictures / (name + ".png"), ClientDriver::CaptureFrame().EncodeToPng());
    result.opened.push_back(name);
  }
  stories.Report(out);
  return Summed(std::move(result), shown, Reasons());
}

void Tour::PrintSummary(const Result& result, std::ostream& out) {
  out << Format("{0} windows opened", result.opened.size()) << std::endl;
  out << Format("seen during steps, {0} window classes besides the steps' windows:", result.seen.size()) << std::endl;
  for (const std::string& window : result.seen) out << "seen " << window << std::endl;
  out << Format("{0} of the {1} window classes in src/features and src/ui/common opened or seen; not reached:",
                result.window_classes - result.not_reached.size(), result.window_classes)
      << std::endl;
  for (const auto& [window, why] : result.not_reached) out << Format("  {0}: {1}", window, why) << std::endl;
}

}  // namespace dravik::sandbox
