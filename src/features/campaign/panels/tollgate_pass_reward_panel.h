#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;

class ZhenRongDetail;
namespace entity {
struct EquipItem;
}  // namespace entity
namespace PackTollgate {
struct M2C_TOLLGATE_FINISH;
}  // namespace PackTollgate

/// The rewards of a won stage, revealed one by one, with the achievement, and the ways to fight again or leave.
class TollgatePassRewardPanel : public MyPanel2 {
 public:
  /// `hide_bg` when it opens over another result panel.
  TollgatePassRewardPanel(bool hide_bg, int32_t active_id);

  /// A new panel each time.
  static Ref<TollgatePassRewardPanel> ShowPanel(bool hide_bg, int32_t active_id) {
    return ShowNew<TollgatePassRewardPanel>(hide_bg, active_id);
  }
  /// Fills one reward entry, hidden until the reveal.
  static void UpdateReward(Weak<SceneObject> item, Ref<entity::EquipItem> data);
  /// Pieces first, then their fragments, then the rest.
  static int32_t compEquip(const Ref<entity::EquipItem>& a, const Ref<entity::EquipItem>& b);

  /// The editor's fight action.
  void HandleReturn(Ref<ZhenRongDetail> data);

  const bool hide_bg;
  const int32_t active_id;
  Ref<PackTollgate::M2C_TOLLGATE_FINISH> finish_info;
  Array<Ref<entity::EquipItem>> equipItems;

 private:
  void OnShow() override;
  void OnRefresh() override;
  bool OnPressBack() override;

  Routine _UpdatePanel();
  Routine _UpdateChengjiu();
  /// The badges of the running reward bonuses on the entries that they raise by at least one item.
  void _UpdateAdditionItem(const Weak<List>& list);
  void FightAgain();

  Node<List> _rewards{this, "content/list"};
};

}  // namespace dravik
