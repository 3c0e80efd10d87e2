#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// Whether the heroes of each quality are split automatically.
class HeroSplitSettingPanel : public MyPanel2 {
 public:
  HeroSplitSettingPanel();

  /// Hides an open one first.
  static Ref<HeroSplitSettingPanel> showPanel();
  void updateview();

 private:
  void OnRefresh() override { updateview(); }
  void Save();

  Node<SceneObject> _setup{this, "disband_setup"};
};

}  // namespace dravik
