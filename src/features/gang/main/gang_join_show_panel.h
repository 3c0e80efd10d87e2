#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

/// The popup that recommends a guild to a player without one: its badge, which opens its card, its name, and a join.
/// It notes when it last showed, which the hub's recommendation rule reads.
class GangJoinShowPanel : public MyPanel2 {
 public:
  GangJoinShowPanel();
  static Ref<GangJoinShowPanel> ShowPanel() { return ShowNew<GangJoinShowPanel>(); }

 private:
  /// Notes when the popup was last offered, which spaces its offers.
  void OnShow() override;
  void OnRefresh() override;
  void Join();
  /// The recommended guild's id, 0 without one.
  static int32_t GangId();

  Node<SceneObject> _name{this, "gang_name/Text"};
};

}  // namespace dravik
