/*
 * Counts a label down to a moment on a clock in seconds, and holds the coroutines that drive it.
 * Update works out the seconds left and rewrites the label when the shown number changes, and
 * StepWithin picks the wait before the next look. Run and RunUntilZero differ only in whether they
 * stop below 0 or at 0. The clock and daily forms wait for one of them through Task::Call before
 * they tidy up or start the next round.
 */
#include "ui/common/time/countdown.h"

#include "core/task/task.h"
#include "core/time/time_formatter.h"
#include "resource/lang/lang.h"
#include "ui/common/lang_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int64_t kLastSecondOfDay = 86399;
constexpr int64_t kHour = 3600;

/// A step of less than a second, shortened to the next turn of the server's second, so that the label changes at the
/// turn and not up to a step into the next second.
int32_t StepWithin(int32_t step_ms) {
  if (step_ms >= 1000) return step_ms;
  const int64_t now_ms = TimeUtils::GetServerTimeMs();
  // Woken past the turn within a frame, whose second turns with the next.
  if (now_ms / 1000 != TimeUtils::GetServerTimeSec()) return 0;
  // With a step of 500 ms at 12,700 ms, 300 ms of the second are left, so the wait is 300; at
  // 12,200 it is the whole 500.
  return static_cast<int32_t>(std::min<int64_t>(step_ms, 1000 - now_ms % 1000));
}

}  // namespace

Countdown::Countdown(const AnyNode& label, int64_t end_sec, Writer write, Clock clock)
    : _label(label.go()),
      _end_sec(end_sec),
      _write(std::move(write)),
      _clock(clock ? clock : &TimeUtils::GetServerTimeSec) {}

int64_t Countdown::Update() {
  const int64_t left = _end_sec - _clock();
  const int64_t shown = std::max<int64_t>(left, 0);
  // _shown starts at -1, which no shown number equals, so the first update writes. Later a left of
  // -1 still shows as 0 and is not written again. Without a label the seconds are still returned,
  // which RunThen counts on.
  if (!_label || std::exchange(_shown, shown) == shown) return left;
  if (_write) {
    _write(_text, shown);
  } else {
    LangUtils::WriteTimeStr(_text, shown);
  }
  mygui_ext::SetText(_label, _text);
  return left;
}

void Countdown::WriteClock(std::string& out, int64_t seconds) {
  // Capped before the cast, since a longer time would not fit in 32 bits.
  TimeUtils::Write_Time_By_Seconds(out, static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)), true);
}

void Countdown::WriteClockWithinHour(std::string& out, int64_t seconds) {
  // 3601 is the first value with an hours part; 3600 itself is written without one.
  TimeUtils::Write_Time_By_Seconds(out, static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)), seconds > kHour);
}

void Countdown::WriteBracketedClock(std::string& out, int64_t seconds) {
  out = TimeFormatter::Format_Time_By_Seconds2(static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)),
                                               seconds > kHour);
}

Countdown::Writer Countdown::InText(std::string key, bool clock) {
  // The time's own text is kept between writes, so that a write within its room allocates nothing.
  return [key = std::move(key), clock, left = std::string()](std::string& out, int64_t seconds) mutable {
    if (clock) {
      WriteClock(left, seconds);
    } else {
      LangUtils::WriteTimeStr(left, seconds);
    }
    out.clear();
    Lang::AppendString(out, key, left);
  };
}

bool Countdown::HasLabel() const { return static_cast<bool>(_label); }

Routine Countdown::Run(Weak<SceneObject> label, int64_t end_sec, Writer write, int32_t step_ms) {
  // With an end of 100 the label comes to 0 at second 100, and the loop ends at 101, when Update
  // returns -1.
  Countdown countdown(label, end_sec, std::move(write));
  while (countdown.Update() >= 0 && countdown.HasLabel()) co_yield StepWithin(step_ms);
}

Routine Countdown::RunUntilZero(Weak<SceneObject> label, int64_t end_sec, Writer write, int32_t step_ms) {
  Countdown countdown(label, end_sec, std::move(write));
  while (countdown.Update() > 0 && countdown.HasLabel()) co_yield StepWithin(step_ms);
}

Routine Countdown::Follow(Weak<SceneObject> label, Callback<int64_t()> end, Writer write, int32_t step_ms) {
  Countdown countdown(label, end(), std::move(write));
  while (countdown.HasLabel()) {
    // Read before each update: an end that has moved later raises the number, and Update writes it
    // because it differs.
    countdown._end_sec = end();
    if (countdown.Update() < 0) break;
    co_yield StepWithin(step_ms);
  }
}

Routine Countdown::RunThen(Weak<SceneObject> label, int64_t end_sec, Action<> then, int32_t step_ms) {
  Countdown countdown(label, end_sec);
  while (countdown.Update() >= 0) co_yield StepWithin(step_ms);
  then();
}

Routine Countdown::RunWithClock(Weak<SceneObject> label, int64_t end_sec, Weak<SceneObject> clock) {
  mygui_ext::SetActive(clock, true);
  co_yield Task::Call(Run(label, end_sec));
  mygui_ext::SetText(label, "");
  mygui_ext::SetActive(clock, false);
}

Routine Countdown::RunWithClockUntilZero(Weak<SceneObject> label, int64_t end_sec, Weak<SceneObject> clock) {
  mygui_ext::SetActive(clock, true);
  co_yield Task::Call(RunUntilZero(label, end_sec));
  mygui_ext::SetText(label, "");
  mygui_ext::SetActive(clock, false);
}

Routine Countdown::RunDaily(Weak<SceneObject> label, Action<> at_midnight) {
  if (label) mygui_ext::SetActive(label->Parent(), "icon_clock", true);
  while (label) {
    const DateTime now = TimeUtils::GetServerTimeAsDateTime();
    const int64_t midnight =
        TimeUtils::GetServerTimeSec() + TruncToInt((TimeUtils::GetNextDay(now) - now).TotalSeconds());
    // Run also ends early when the label is gone, so the label is tested again before at_midnight,
    // which would otherwise run before the day is over.
    co_yield Task::Call(Run(label, midnight, &WriteClock));
    if (label && at_midnight) at_midnight();
  }
}

Routine Countdown::RunToDaysEnd(Weak<SceneObject> label, Writer write) {
  while (label) {
    const DateTime now = TimeUtils::GetServerTimeAsDateTime();
    const int64_t into_day = static_cast<int64_t>((now - now.Date()).TotalSeconds());
    // At 10:00:00 into_day is 36000, so the end lies 50399 s ahead, which WriteClock shows as
    // 13:59:59. Run ends as the new day begins, and the next round starts from 86399. The writer
    // is copied and not moved, because each round needs it.
    co_yield Task::Call(Run(label, int64_t{TimeUtils::GetServerTimeSec()} - into_day + kLastSecondOfDay, write));
  }
}

}  // namespace dravik
