#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {
namespace entity {
struct EquipItem;
}  // namespace entity

/// The rewards of a won stage, revealed one by one, with the ways to fight again or leave.
class TollgatePassRewardPanel : public MyPanel2 {
 public:
  TollgatePassRewardPanel();

  /// A new panel each time. `hide_bg` when it opens over the won panel.
  static Ref<TollgatePassRewardPanel> ShowPanel(bool hide_bg, int32_t active_id);
  /// Fills one reward entry.
  static void UpdateReward(const Weak<SceneObject>& item, const Ref<entity::EquipItem>& data);
  /// The display order of the entries.
  static int32_t compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b);

  bool hide_bg = false;
  int32_t active_id = 0;
};

}  // namespace dravik
