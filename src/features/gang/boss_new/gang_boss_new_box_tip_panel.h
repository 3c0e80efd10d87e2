#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class List;
namespace entity {
struct EquipBase;
struct EquipItem;
}  // namespace entity

/// What a reward box may hold, and the chance of each line, from its drop packs.
class GangBossNewBoxTipPanel : public MyPanel2 {
 public:
  explicit GangBossNewBoxTipPanel(Ref<entity::EquipBase> equipBase);
  static Ref<GangBossNewBoxTipPanel> ShowPanel(Ref<entity::EquipBase> equipBase) {
    return ShowNew<GangBossNewBoxTipPanel>(std::move(equipBase));
  }

  /// The lines of a box, the groups first, each with its chance in hundredths of a percent.
  static Array<Ref<entity::EquipItem>> ContentLines(const entity::EquipBase& box);

  const Ref<entity::EquipBase> equipBase;

 private:
  void OnRefresh() override;
  void UpdateLine(Weak<SceneObject> item, Ref<entity::EquipItem> data);

  Node<List> _lines{this, "content/reward_list"};
};

}  // namespace dravik
