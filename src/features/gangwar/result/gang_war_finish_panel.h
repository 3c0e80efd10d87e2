#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangWarModel;

/// One stronghold fight's end over its battle: won or lost, the score, both fighters with their heroes' hit points.
/// Its confirmation, like the back key, leaves the battle.
class GangWarFinishPanel : public MyPanel2 {
 public:
  GangWarFinishPanel();
  static Ref<GangWarFinishPanel> ShowPanel() { return ShowNew<GangWarFinishPanel>(); }

 private:
  void OnShow() override { UpdateUI(); }
  bool OnPressBack() override;
  void Leave();

  void UpdateUI();

  const Ref<GangWarModel> _model;
};

}  // namespace dravik
