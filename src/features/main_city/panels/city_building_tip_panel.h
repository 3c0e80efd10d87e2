#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// Why a build or an upgrade cannot start, with the way out: the busy teams, the main building's level, or a store
/// too small for the cost.
class CityBuildingTipPanel : public MyPanel2 {
 public:
  enum class ShowType : int32_t { no_free_team = 0, mcity_level = 1, no_silver = 2, no_iron = 3 };
  using Detail = Ref<PackBuildings::BuildingsPositionDetail>;

  explicit CityBuildingTipPanel(ShowType type);

  /// Null when only a floating tip was shown.
  static Ref<CityBuildingTipPanel> ShowPanel(ShowType type);

  ShowType type() const { return _type; }

 private:
  /// The form of the tip's type; again at each 5011, whose new records the rows hold.
  void OnRefresh() override;
  /// The tapped row's building, sped up or upgraded.
  void SpeedUpRow();
  void UpgradeRow();
  void OnSecondTeamUpdate() { UpdateUI_NoFreeTeam(); }
  void SetBuildingInfo(const Weak<SceneObject>& item, const Detail& build_info);
  void UpdateItem_NoFreeTeam(const Weak<SceneObject>& item, const Detail& build_info);
  /// The row counts down the timer, and the window hides once it ends.
  Routine CountDown_NoFreeTeam(Weak<SceneObject> item, Detail build_info);
  void UpdateUI_NoFreeTeam();
  void UpdateUI_McityLevel();
  void UpdateUI_NoBuilding(int kind);
  /// The row of a building that is upgrading, with its countdown; of an idle one, with its upgrade button.
  void ShowStore(const Weak<SceneObject>& item, const Detail& build_info);

  const ShowType _type;
  Node<SceneObject> _item1{this, "content/item1"};
  Node<SceneObject> _item2{this, "content/item2"};
  Node<SceneObject> _title{this, "titlebox/Text"};
  Node<SceneObject> _item_yueka{this, "content/item_yueka"};
};

}  // namespace dravik
