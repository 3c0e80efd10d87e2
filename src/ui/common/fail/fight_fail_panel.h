#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

/// After a lost battle, early in the campaign: the ways to get stronger, each with a button to its feature.
class FightFailPanel : public MyPanel2 {
 public:
  FightFailPanel();

  /// Only while the advice is unlocked and the player has not passed stage 106100; null otherwise.
  static Ref<FightFailPanel> ShowPanel(int32_t last_scene_sort_id);
  /// The scene that the battle was fought from.
  void OpenWith(int32_t last_scene_sort_id) { last_scene_sortid = last_scene_sort_id; }

 private:
  int32_t last_scene_sortid = 0;

  void OnRefresh() override;
  /// The way that the tapped row shows.
  void GoTo();

  Node<List> _ways{this, "list"};
};

}  // namespace dravik
