#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace PackChEquip {
struct gift_equip;
}

/// The result of a championship fight, in its scene: the score's two parts, a win's items revealed one by one or a
/// defeat's marks of the defeats used today; its button leaves the scene.
class ChampionshipFinishPanel : public MyPanel2 {
 public:
  ChampionshipFinishPanel();
  static Ref<ChampionshipFinishPanel> ShowPanel() { return ShowNew<ChampionshipFinishPanel>(); }

 private:
  void OnRefresh() override;
  /// Leaves the battle as "btn_ok" does: the finish is the battle's last window.
  bool OnPressBack() override;
  /// Drawn hidden, for the reveal to show.
  static void UpdateRewards(Weak<SceneObject> item, Ref<PackChEquip::gift_equip> data);
  Routine _UpdatePanel();

  Node<List> _rewards{this, "content/rewards/list"};
  Node<List> _defeats{this, "defeated_info/list"};
};

}  // namespace dravik
