#pragma once

// The tour: from home, by taps, holds and drags, to every window that a player can reach. Each feature writes its
// steps in sandbox/player/tour/<subject>/<feature>.cpp, and nothing else needs to know of them:
//
//     TOUR_STEP(BuildingOverview) {  // Gives back the window that the road ends in, shown.
//       driver.TapInTown(1);
//       driver.Tap("btn_func");
//       return driver.WaitForPanel<CityBuildingTotalPanel>();
//     }
//
//     TOUR_NOT_REACHED(BackgroundPanel, "lies unseen under every window");
//
// Each step's name goes into sandbox/player/tour/tour_order.cpp, in its place: the steps run in that one order. The
// roads that several features take are in sandbox/player/tour/roads.h. The tour closes each window by its close button,
// or else the back key, and expects home again before the next step.

#include "sandbox/player/client_driver.h"
#include "sandbox/player/meter.h"

namespace dravik {
class MyPanel2;
}

namespace dravik::sandbox {

using TourRoad = std::function<Ref<MyPanel2>(ClientDriver& driver)>;

namespace Tour {

/// The time of the server's day, in seconds after its midnight, at which a tour, a soak or a play test starts: far from
/// the midnight that ends the guild boss's period and turns the day, so that the steps that move the clock meet the
/// same days whatever the hour of the run.
inline constexpr int32_t kStartOfTheDay = 8 * 60 * 60;

/// Returns true, to initialise a variable with.
bool Add(std::string_view file, std::string_view name, TourRoad road);
/// How a window of that class closes, where neither a button of its own nor the back key closes it, such as an
/// overlay that a switch of another window turns off. Returns true.
bool CloseBy(std::string_view panel_class, std::function<void()> close);
/// A window class that no step opens, with the reason. Returns true.
bool NotReached(std::string_view panel_class, std::string_view why);
/// A window that leaves by a button of its own rather than by a close button or the back key, such as a reward that
/// its "btn_ok" first fetches and then closes. Returns true.
bool ClosesBy(std::string_view panel_class, std::string_view button);
/// Gives the order in which the named steps run. Returns true.
bool Order(Array<std::string_view> steps);

/// The names of the steps, in the order in which they run. Throws `UsageError` when the order names a step that no file
/// adds, or one twice, or leaves out one that a file adds.
Array<std::string> StepNames();

struct Result {
  /// The classes of the windows opened, in the order of the steps.
  Array<std::string> opened;
  /// The window classes that no step ended in, but of which a window stood on the screen at some frame of the tour,
  /// its start included: the layers under every step, and what shows within a step, such as a fade.
  std::set<std::string> seen;
  /// The window classes of src/features and src/ui/common, bases of others left out.
  size_t window_classes = 0;
  /// Those of them that no step opened and that were never seen, each with its reason.
  std::map<std::string, std::string> not_reached;
};

/// Reaches home and runs every step, printing "opened ClassName" for each window. With a folder, each window's picture
/// is saved in it as "ClassName.png". A step that cannot be done throws.
Result Run(ClientDriver& driver, const Optional<Files::Path>& pictures, std::ostream& out);

/// Takes the named steps in the order given, each from home and back to it as the tour takes them, and gives the
/// classes of their windows. Throws `UsageError` for a name that is no step, and as `Run` does for a step that cannot
/// be done.
Array<std::string> TakeSteps(ClientDriver& driver, Array<std::string_view> names);

/// "10 windows opened", the classes seen during the steps as "seen ClassName", then the count against the window
/// classes, and those not reached with their reasons.
void PrintSummary(const Result& result, std::ostream& out);

/// Steps that a soak takes in its first round only, since what they show comes once to an account, such as a guild's
/// founding or a first reward. Returns true.
bool FirstRoundOnly(Array<std::string_view> steps);
/// Steps that a soak leaves out, such as the moves of the server's clock, past which the windows of the others would
/// not show again. Returns true.
bool NotSoaked(Array<std::string_view> steps);

/// What a soak does between two rounds, before the day turns, for a mode whose cycle ends by the server's clock: given
/// the server's seconds that the last round took, it moves the clock past an end that the next round would meet
/// half-way and takes what the end brings, as a player would, and tells whether it did anything; the soak then closes
/// what is left open back to home. They run in the order of their names. Returns true.
bool BetweenRounds(std::string_view name, std::function<bool(ClientDriver& driver, int64_t round_seconds)> act);

/// The windows shown now, the topmost last.
Array<Ref<MyPanel2>> ShownWindows();
/// Closes what came up over `before`, the windows shown earlier, the topmost first, as after a step, and waits for
/// home.
void CloseBackTo(const Array<Ref<MyPanel2>>& before);

/// The names of the steps of a soak's first round, or of each round after it, in their order. Throws `UsageError` when
/// the soak's lists name a step that the tour lacks.
Array<std::string> SoakStepNames(bool first_round);

/// The round after which a soak's holdings are to stay flat.
inline constexpr int kEarlyRounds = 20;

struct SoakResult {
  int rounds = 0;
  /// Settled after round `kEarlyRounds`, and after the last.
  Optional<Holdings> early;
  Holdings last;
};

/// Trouble that falls on a soak's rounds from the outside, such as the network breaking at random moments.
class SoakTrouble {
 public:
  virtual ~SoakTrouble() = default;
  /// It may fall only while armed: during the steps of the rounds.
  virtual void Arm(bool armed) = 0;
  /// It has fallen since it was last over, and so may be what a step's failure came of.
  virtual bool Fell() const = 0;
  /// Waits for it to end, answers what it brought as a player would until home shows again, and notes whether the
  /// step failed. Throws when the game does not get there.
  virtual void Recover(std::string_view step, bool failed) = 0;
  /// The second try of a step that an account meets once failed too, as what it shows was used up by the first try
  /// or the recovery: brings the game home again as a player would. Throws when the game does not get there.
  virtual void NotTakenAgain(std::string_view step, std::string_view why) = 0;
  /// The rounds go on past their minutes until it has fallen as often as it was told.
  virtual bool Done() const = 0;
};

/// Reaches home and runs the tour's steps in rounds until so many minutes have passed, each round back to home, and
/// prints after each the live objects, the resident memory and the heap, settled as after a battle. Objects count only
/// from `LiveObjects::StartCounting`. A step that cannot be done throws; with `trouble`, a step that it fell on is
/// taken again from home once it has been recovered from.
SoakResult Soak(ClientDriver& driver, double minutes, std::ostream& out, SoakTrouble* trouble = nullptr);

// The newcomer's road: from the first login on, the opening's story and battle, then the guides' first half hour, each
// step going on from where the one before it left the game. Its steps are written with NEWCOMER_STEP(Name), named
// after the window that each ends in, and their order is in sandbox/player/tour/newcomer/newcomer_order.cpp.
bool AddNewcomerStep(std::string_view file, std::string_view name, TourRoad road);
bool NewcomerOrder(Array<std::string_view> steps);
/// The newcomer's steps, in their order; throws `UsageError` as `StepNames` does.
Array<std::string> NewcomerStepNames();
/// Starts the client, which logs in as a newcomer, and follows the road, printing "opened ClassName" for each window.
Result RunNewcomerRoad(ClientDriver& driver, const Optional<Files::Path>& pictures, std::ostream& out);

}  // namespace Tour

/// The body that follows has `ClientDriver& driver`, and returns the window that the road ends in.
#define TOUR_STEP(Name)                                                                            \
  static Ref<MyPanel2> TourStep##Name(ClientDriver& driver);                                       \
  [[maybe_unused]] static const bool kTourStep##Name = Tour::Add(__FILE__, #Name, TourStep##Name); \
  static Ref<MyPanel2> TourStep##Name([[maybe_unused]] ClientDriver& driver)

/// The body that follows closes a window of that class.
#define TOUR_CLOSE(PanelClass)                                                                                   \
  static void TourClose##PanelClass();                                                                           \
  [[maybe_unused]] static const bool kTourClose##PanelClass = Tour::CloseBy(#PanelClass, TourClose##PanelClass); \
  static void TourClose##PanelClass()

/// A step of the newcomer's road: its body goes on from where the step before it left the game, and returns the window
/// that it ends in, shown, which it leaves to the next step.
#define NEWCOMER_STEP(Name)                                                                                            \
  static Ref<MyPanel2> NewcomerStep##Name(ClientDriver& driver);                                                       \
  [[maybe_unused]] static const bool kNewcomerStep##Name = Tour::AddNewcomerStep(__FILE__, #Name, NewcomerStep##Name); \
  static Ref<MyPanel2> NewcomerStep##Name([[maybe_unused]] ClientDriver& driver)

#define TOUR_NOT_REACHED(PanelClass, why) \
  [[maybe_unused]] static const bool kTourNotReached##PanelClass = Tour::NotReached(#PanelClass, why)

#define TOUR_CLOSES_BY(PanelClass, button) \
  [[maybe_unused]] static const bool kTourClosesBy##PanelClass = Tour::ClosesBy(#PanelClass, button)

}  // namespace dravik::sandbox
