#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ActiveBossModel;

/// What the rank tip and the end reward share: the grade scale of a difficulty and the marker that climbs it.
namespace ActiveBossScale {

/// "item1/text2" to "item5/text2" under the scale's root from the first tier of each grade.
void Draw(const Weak<SceneObject>& root, int32_t active_id, int32_t difficult);
/// The marker's climb to the player's place over 1.5 s; `on_end` runs as it arrives.
Routine Climb(Weak<SceneObject> root, int32_t rank, int32_t total, int32_t grade, Action<> on_end);

}  // namespace ActiveBossScale

/// The day's tip of the player's points, rank and grade, with the grade scale.
class ActiveBossTopListTipPanel : public MyPanel2 {
 public:
  ActiveBossTopListTipPanel(int32_t active_id, int32_t difficult);

  const int32_t active_id;
  const int32_t difficult;

 private:
  /// A reveal played once a showing: the scale climbs to the place it draws.
  void OnShow() override;

  const Ref<ActiveBossModel> _model;
  Node<SceneObject> _block{this, "player_info"};
  Node<SceneObject> _scale{this, "ranking_info/img_toplist_info"};
};

}  // namespace dravik
