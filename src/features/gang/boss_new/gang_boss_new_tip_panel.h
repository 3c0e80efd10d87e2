#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class GangBossNewModel;
class GangModel;
class Image;

/// The advice against the new boss: the colour that counters its colour, and the two hero tags that suit it.
class GangBossNewTipPanel : public MyPanel2 {
 public:
  GangBossNewTipPanel();
  static Ref<GangBossNewTipPanel> ShowPanel() { return ShowNew<GangBossNewTipPanel>(); }

 private:
  void OnRefresh() override;
  /// The heroes of the colour that counters the boss's.
  void ShowColour();
  /// The heroes of the tag of that id.
  void ShowTag(int32_t id);

  Ref<GangModel> _model;
  Ref<GangBossNewModel> _bossmodel;
  /// The counter colour's icon, and the two tags'.
  Node<Image> _colour{this, "item1/icon"};
  Node<Image> _first_tag{this, "item2/icon"};
  Node<Image> _second_tag{this, "item3/icon"};
};

}  // namespace dravik
