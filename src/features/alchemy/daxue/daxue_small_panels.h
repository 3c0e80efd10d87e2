#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// What the next daxue level brings and costs, with the upgrade button.
class DaxueUpgradePanel : public MyPanel2 {
 public:
  explicit DaxueUpgradePanel(const Ref<PackBuildings::BuildingsPositionDetail>& data);

  static Ref<DaxueUpgradePanel> ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& data);

  const Ref<PackBuildings::BuildingsPositionDetail> Buildinfo;

 private:
  void OnRefresh() override;
  void Upgrade();
  /// The next level's figures, recipe and courses, the time and the iron; at the top, the level alone.
  void updateview();

  Node<SceneObject> _title{this, "bg/title"};
  Node<SceneObject> _upgrade{this, "btn_upgrade"};
  Node<SceneObject> _situation{this, "situation"};
};

/// A research of a hero recipe claimed.
class DaxueMessagePanel : public MyPanel2 {
 public:
  DaxueMessagePanel(int32_t equip_id, int32_t type, int32_t num);

  static Ref<DaxueMessagePanel> ShowPanel(int32_t equip_id, int32_t type, int32_t num);

  const int32_t equip_id;
  const int32_t type;  ///< 0 a research; else crafting.
  const int32_t num;   ///< Kept, not shown.

 private:
  /// The effect of the result.
  void OnShow() override;
  /// The hero and the text.
  void OnRefresh() override;

  Node<SceneObject> _item{this, "item"};
};

}  // namespace dravik
