#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
class List;

/// The points that each star of the boss needs, the player's head on the highest star reached.
class ActiveBossStarChangePanel : public MyPanel2 {
 public:
  ActiveBossStarChangePanel(int32_t active_id, int32_t difficult);

  static Ref<ActiveBossStarChangePanel> ShowPanel(int32_t active_id, int32_t difficult) {
    return ShowNew<ActiveBossStarChangePanel>(active_id, difficult);
  }
  /// Redraws, whatever the activity.
  void HandleRecvBossInfo(int32_t active_id);

  const int32_t active_id;
  const int32_t difficult;

 private:
  void OnRefresh() override;
  void DrawHead(const Weak<SceneObject>& head) const;

  const Ref<ActiveBossModel> _model;
  Node<List> _rows{this, "item_list"};
};

}  // namespace dravik
