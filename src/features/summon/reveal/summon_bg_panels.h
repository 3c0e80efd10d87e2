#pragma once

#include "core/task/task.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class CanvasRenderer;
class ParticalInstance;

/// Behind the summon screens and the cards: one looping effect chosen by the best quality of the draw.
class HeroSummonBgPanel : public MyPanel2 {
 public:
  HeroSummonBgPanel();

  /// Plays at once when the panel is visible; a hidden one only keeps the id, which its next showing clears.
  void PlayBgEffect(int32_t effect_id);
  /// The effect playing now, or 0.
  int32_t PlayingEffect() const;

 protected:
  /// Forgets the effect kept while hidden: the draw's next choice plays. The background draws nothing from a model.
  void OnShow() override;
  void OnHide() override;
  void UpdateUI();

  Node<SceneObject> effect_node{this, "content"};
  Weak<ParticalInstance> _partical_bg;
  int32_t _effect_id = 0;
};

/// The same background for equipment; it keeps the effect chosen last, also one chosen while it was hidden.
class EquipSummonBgPanel : public HeroSummonBgPanel {
 public:
  EquipSummonBgPanel();

 private:
  /// Starts the effect chosen last, also one chosen while hidden.
  void OnShow() override;
  void OnHide() override;
};

/// Over the cards: "btn_skip" fades to black and jumps to the result list, any other tap asks for speed.
class HeroSummonSkipPanel : public MyPanel2 {
 public:
  HeroSummonSkipPanel();

  /// The one panel (`ShowOne`), shown with the callbacks of this call.
  static Ref<HeroSummonSkipPanel> ShowSkip(Action<> skip_call_back, Action<> speedup_call_back);
  /// The callbacks of `ShowSkip`, for `ShowOne`.
  void OpenWith(Action<> skip_call_back, Action<> speedup_call_back) {
    _skip_call_back = std::move(skip_call_back);
    _speedup_call_back = std::move(speedup_call_back);
  }
  /// Fades to black in `speed` seconds, runs `action` there, and clears again.
  void ShowFadeBlackEffect(Action<> action, float speed);

 protected:
  explicit HeroSummonSkipPanel(std::string tree);

 private:
  void OnInit() override;
  /// Brings the skip button back and clears the black, once a showing: the panel draws nothing from a model.
  void OnShow() override;
  void OnClick(const std::string& id) override;
  /// The back key skips, as "btn_skip" does.
  bool OnPressBack() override;
  void Skip();
  Routine _Skip(Action<> call_back, float speed);

  Node<SceneObject> _btn_skip{this, "btn_skip"};
  Weak<CanvasRenderer> _black;
  Action<> _skip_call_back;
  Action<> _speedup_call_back;
  bool _is_skip = false;
};

class EquipSummonSkipPanel : public HeroSummonSkipPanel {
 public:
  EquipSummonSkipPanel();

  static Ref<EquipSummonSkipPanel> ShowSkip(Action<> skip_call_back, Action<> speedup_call_back);
};

}  // namespace dravik
