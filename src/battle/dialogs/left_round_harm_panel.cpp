/*
 * Flies a round label in from the side, counts a damage total up round by round, and flies the
 * total off again. `Count` sets the order of these steps and runs `CountRound` to its end once for
 * each round after the start.
 */
#include "battle/dialogs/left_round_harm_panel.h"

#include "resource/lang/lang.h"
#include "util/tween/tween_utils.h"

namespace dravik {
namespace {

constexpr float kFarScale = 0.4F;
constexpr float kFlightTime = 0.3F;
constexpr float kRoundTime = 0.15F;

Routine Fly(Weak<Transform> label, Vector3 to, float from_scale, float to_scale) {
  Task::RunSubTask(TweenUtils::MovePos(label, to, kFlightTime, false, nullptr));
  Task::RunSubTask(TweenUtils::PlayScale(label, from_scale, to_scale, kFlightTime, nullptr));
  while (Task::IsSubTaskRuning()) co_yield 0;
}

}  // namespace

Routine LeftRoundHarmPanel::Count() {
  // This is the only place here that hides the panel, and `PlayLeftRoundHarmEffect` waits until it
  // no longer shows.
  Task::SetLeave({this, &MyPanel2::Hide});
  SetActive("harm", false);
  SetTextAndActive("round", Lang::GetString("fight_turn_info", _start_round, _end_round));
  const Weak<Transform> round_label = FindChild("round")->transform();
  // Read before the label is moved to `from`, because its laid-out place is where the flight has
  // to end.
  const Vector3 middle = round_label->Position();
  round_label->SetPosition(FindChild("from")->transform()->Position());
  co_yield Task::Call(Fly(round_label, middle, kFarScale, 1));
  co_yield 300;

  SetTextAndActive("harm", Lang::GetString("fight_turn_harm", 0));
  for (int round = _start_round + 1; round <= _end_round; ++round) co_yield Task::Call(CountRound(round));
  co_yield 200;
  SetActive("round", false);
  co_yield 200;
  co_yield Task::Call(Fly(FindChild("harm")->transform(), FindChild("to")->transform()->Position(), 1, kFarScale));
}

Routine LeftRoundHarmPanel::CountRound(int round) {
  SetText("round", Lang::GetString("fight_turn_info", round, _end_round));
  // The harm of the rounds already counted: with a start of 3 and 500 a round, round 5 begins at
  // 500 * (5 - 3 - 1) = 500 and climbs to 1000.
  const int64_t before = _harm_each_round * (round - _start_round - 1);
  for (TweenUtils::Progress progress(kRoundTime, false, nullptr); !progress.Done(); co_yield 0) {
    // The cap keeps a step beyond 1 from showing more than one round's harm.
    const auto gained = static_cast<int64_t>(static_cast<double>(_harm_each_round) * std::min(progress.Step(), 1.0F));
    SetText("harm", Lang::GetString("fight_turn_harm", before + gained));
  }
}

}  // namespace dravik
