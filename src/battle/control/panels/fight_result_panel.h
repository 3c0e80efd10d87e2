#pragma once

#include "battle/view/held_effect.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipPlayer;

/// The banner of victory or defeat that comes before a mode's own result screen.
class FightResultPanel : public MyPanel2 {
 public:
  enum class ResultType { win, lose, end };

  FightResultPanel() : MyPanel2({.tree = "fight_result", .mode = ShowMode::Modal}) {}

  /// Without `auto_close` the banner stays until `CloseResult`.
  static Ref<FightResultPanel> ShowResult(ResultType type, bool auto_close);
  static void CloseResult();
  void OpenWith(ResultType type, bool auto_close) {
    _type = type;
    _auto_close = auto_close;
  }

  bool OnPressBack() override { return true; }

 private:
  void OnShow() override;
  void OnHide() override { _effect.Release(); }
  void ShowShade();
  Routine _WaitClose(Weak<ClipPlayer> anim);

  ResultType _type = ResultType::win;
  bool _auto_close = true;
  HeldEffect _effect;
};

}  // namespace dravik
