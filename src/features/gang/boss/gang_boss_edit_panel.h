#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangModel;

/// The next old boss's star, which any member may look at and the officers set.
class GangBossEditPanel : public MyPanel2 {
 public:
  GangBossEditPanel();
  static Ref<GangBossEditPanel> ShowPanel() { return ShowNew<GangBossEditPanel>(); }

  /// The star shown, read from the next star at each showing.
  int32_t cur_star = 0;

 private:
  /// A showing starts at the next star.
  void OnShow() override;
  void OnRefresh() override;
  void RaiseStar();
  void LowerStar();
  /// Sends a changed star, for the deputy and the master only.
  void Confirm();

  void DrawStar();

  Ref<GangModel> _model;
  Node<SceneObject> _add{this, "btn_add"};
  Node<SceneObject> _del{this, "btn_del"};
};

}  // namespace dravik
