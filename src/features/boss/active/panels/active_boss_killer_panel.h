#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;
class List;

/// The players who killed the boss of a difficulty.
class ActiveBossKillerPanel : public MyPanel2 {
 public:
  /// The difficulty is that of the killers' reply which opens it.
  ActiveBossKillerPanel(int32_t active_id, int32_t difficult);

  static Ref<ActiveBossKillerPanel> ShowPanel(int32_t active_id, int32_t difficult) {
    return ShowNew<ActiveBossKillerPanel>(active_id, difficult);
  }

  const int32_t active_id;
  const int32_t difficult;

 private:
  void OnRefresh() override;

  const Ref<ActiveBossModel> _model;
  Node<List> _killers{this, "toplist_info/scroll_rect_info/content"};
};

}  // namespace dravik
