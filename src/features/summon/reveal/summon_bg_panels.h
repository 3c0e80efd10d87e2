#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Behind the summon screens and the cards: one looping effect chosen by the best quality of the draw.
class HeroSummonBgPanel : public MyPanel2 {
 public:
  HeroSummonBgPanel();

  /// Plays at once when the panel is visible; a hidden one only keeps the id.
  void PlayBgEffect(int32_t effect_id);

  // TODO(summon): the background.
};

class EquipSummonBgPanel : public MyPanel2 {
 public:
  EquipSummonBgPanel();

  /// Plays at once when the panel is visible; a hidden one keeps the id for its next showing.
  void PlayBgEffect(int32_t effect_id);

  // TODO(summon): the background.
};

/// Over the cards: "btn_skip" fades to black and jumps to the result list, any other tap asks for speed.
class HeroSummonSkipPanel : public MyPanel2 {
 public:
  HeroSummonSkipPanel();

  /// The one panel, made at the first call, shown.
  static Ref<HeroSummonSkipPanel> ShowSkip(Action<> skip_call_back, Action<> speedup_call_back);
  /// Fades to black in `speed` seconds, runs `action` there, and clears again.
  void ShowFadeBlackEffect(Action<> action, float speed);

  static inline Ref<HeroSummonSkipPanel> _panel;

  // TODO(summon): the skip.
};

class EquipSummonSkipPanel : public MyPanel2 {
 public:
  EquipSummonSkipPanel();

  static Ref<EquipSummonSkipPanel> ShowSkip(Action<> skip_call_back, Action<> speedup_call_back);
  void ShowFadeBlackEffect(Action<> action, float speed);

  static inline Ref<EquipSummonSkipPanel> _panel;

  // TODO(summon): the skip.
};

}  // namespace dravik
