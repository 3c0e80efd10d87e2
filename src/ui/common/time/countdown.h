#pragma once

#include "base/base.h"

namespace dravik {

class AnyNode;
class SceneObject;

/// A label that counts the whole seconds of server time down to a moment. It writes the label only when the shown
/// number changes, into a string it keeps, so that the frames in between allocate nothing.
///
///     co_yield Task::Call(Countdown::Run(FindChild("times"), end_time));  // "1 h 5 min", down to "0 s"
///     Hide();                                                              // once the moment has passed.
class Countdown {
 public:
  /// Writes the text for the seconds left in place of `out`'s; the default is `LangUtils::WriteTimeStr`.
  using Writer = Callback<void(std::string& out, int64_t seconds)>;
  /// The clock in seconds that it counts by; null reads the server's (`TimeUtils::GetGameTimeSec` is the game's).
  using Clock = int64_t (*)();

  Countdown(const AnyNode& label, int64_t end_sec, Writer write = {}, Clock clock = nullptr);

  /// The seconds left, below 0 once the moment has passed. The label shows them, or 0, and is written only when that
  /// differs from what it shows.
  int64_t Update();
  bool HasLabel() const;

  /// Updates the label every `step_ms` until the moment has passed or the label is gone.
  static Routine Run(Weak<SceneObject> label, int64_t end_sec, Writer write = {}, int32_t step_ms = kStepMs);
  /// `Run` for what goes once no whole second is left: it ends as the label comes to 0, not a second later.
  static Routine RunUntilZero(Weak<SceneObject> label, int64_t end_sec, Writer write = {}, int32_t step_ms = kStepMs);
  /// `Run`, and then the owner's method once the moment has passed. It counts on without its label, so that the method
  /// still comes: `StartTask("time", Countdown::Run(label, end_sec, this, &OpActiveLogic::UpdateUI))`.
  template <class Owner>
  static Routine Run(Weak<SceneObject> label, int64_t end_sec, Owner* owner, void (Owner::*then)(),
                     int32_t step_ms = kStepMs) {
    return RunThen(std::move(label), end_sec, Action<>{owner, then}, step_ms);
  }
  /// `Run` to an end that may move, as a cool-down that the server lengthens does: `end` is read at each step, and an
  /// end that is gone, or whose owner is, reads as passed.
  static Routine Follow(Weak<SceneObject> label, Callback<int64_t()> end, Writer write = {}, int32_t step_ms = kStepMs);
  /// `Run` beside the label's clock icon, and then an empty label without its clock.
  static Routine RunWithClock(Weak<SceneObject> label, int64_t end_sec, Weak<SceneObject> clock);
  /// `RunWithClock` for what shows no time once no whole second is left: the label empties and its clock goes as the
  /// seconds come to 0, not a second later.
  static Routine RunWithClockUntilZero(Weak<SceneObject> label, int64_t end_sec, Weak<SceneObject> clock);
  /// The time to the server's next midnight as `WriteClock` writes it, beside the "icon_clock" next to the label, and
  /// from each midnight to the next; `at_midnight` runs as each day ends.
  static Routine RunDaily(Weak<SceneObject> label, Action<> at_midnight = {});
  /// `Run` to the last second of the server's day, so that a day reads 23:59:59 at most, and on to the next day's.
  static Routine RunToDaysEnd(Weak<SceneObject> label, Writer write);

  static constexpr int32_t kStepMs = 500;

  /// A writer of "01:02:05", which counts the hours past a day.
  static void WriteClock(std::string& out, int64_t seconds);
  /// A writer of "01:02:05", or "02:05" within the last hour.
  static void WriteClockWithinHour(std::string& out, int64_t seconds);
  /// A writer of "(01:02:05)", or "(02:05)" within the last hour, as the tickets' next refill is shown.
  static void WriteBracketedClock(std::string& out, int64_t seconds);
  /// A writer of the language text `key`, whose {0} is the time left in the default form, or as `WriteClock` writes it.
  static Writer InText(std::string key, bool clock = false);

 private:
  static Routine RunThen(Weak<SceneObject> label, int64_t end_sec, Action<> then, int32_t step_ms);

  Weak<SceneObject> _label;
  int64_t _end_sec;
  Writer _write;
  Clock _clock;
  int64_t _shown = -1;
  std::string _text;
};

}  // namespace dravik
