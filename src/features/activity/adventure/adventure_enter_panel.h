#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace entity {
struct Adventure;
}
namespace PackZhenRong {
struct ZhenRongDetail;
}

/// A point of the adventure map: its stage, rewards, condition and board.
// TODO(activity): the adventure point's window.
class AdventureEnterPanel : public MyPanel2 {
 public:
  using MyPanel2::MyPanel2;

  /// Fills the condition widget `go` for the line-up; the line-up editor calls it for the adventure's mode.
  static void UpdateCondition(const Weak<SceneObject>& go, const Ref<entity::Adventure>& adata,
                              const Ref<PackZhenRong::ZhenRongDetail>& cur_zhenrong, bool zhenrong_panel) {}
  /// The point's buff as a floating tip.
  static void ShowBuffTips(const Ref<entity::Adventure>& adata) {}
};

}  // namespace dravik
