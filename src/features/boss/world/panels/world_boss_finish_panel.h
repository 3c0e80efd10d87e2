#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class WorldBossModel;

/// The end of a battle: the boss's state, the damage and grade, the rewards, and the ways to leave or attack again.
class WorldBossFinishPanel : public MyPanel2 {
 public:
  WorldBossFinishPanel();

  static Ref<WorldBossFinishPanel> ShowPanel() { return ShowNew<WorldBossFinishPanel>(); }
  /// "#614" (C) to "#609" (SS), and empty for any other grade.
  static std::string GetEvaluate(int32_t evaluate);
  void UpdateCounter();

 private:
  void OnRefresh() override { UpdateUI(); }
  bool OnPressBack() override { return true; }
  void UpdateUI();
  /// Back to the town, which opens the world boss's screen again.
  void Leave();
  /// The same line-up again, unless the boss rests or no ticket is left.
  void PlayAgain();

  const Ref<WorldBossModel> _model;
  Node<SceneObject> _block{this, "boss_info"};
};

}  // namespace dravik
