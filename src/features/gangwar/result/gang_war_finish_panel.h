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
  /// The fight's effect behind the two sides, started once a showing.
  void OnShow() override;
  void OnRefresh() override;
  bool OnPressBack() override;
  void Leave();

  const Ref<GangWarModel> _model;
  Node<SceneObject> _effect{this, "result_info/effect"};
  Node<SceneObject> _other{this, "result_info/other"};
  Node<SceneObject> _self{this, "result_info/self"};
};

}  // namespace dravik
