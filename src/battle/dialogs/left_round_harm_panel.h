#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Counts up the damage that is credited for the rounds left after an early win, and then hides itself.
class LeftRoundHarmPanel : public MyPanel2 {
 public:
  LeftRoundHarmPanel(int start, int end, int32_t harm)
      : MyPanel2({.tree = "left_round_harm_panel", .mode = ShowMode::Effect}),
        _start_round(start),
        _end_round(end),
        _harm_each_round(harm) {}

  /// The rounds after `start`, up to `end`, bring `harm` each.
  static Ref<LeftRoundHarmPanel> ShowEffect(int start, int end, int32_t harm) {
    return ShowNew<LeftRoundHarmPanel>(start, end, harm);
  }

 private:
  void OnShow() override { StartTask("effect", Count()); }
  Routine Count();
  Routine CountRound(int round);

  int _start_round;
  int _end_round;
  int64_t _harm_each_round;
};

}  // namespace dravik
