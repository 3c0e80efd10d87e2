#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class Button;
namespace entity {
struct BuildingsBase;
struct BuildingsUpgrade;
}  // namespace entity
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The upgrade of one building: its cost, time and what the next level brings.
class CityBuildingUpgradePanel : public MyPanel2 {
 public:
  CityBuildingUpgradePanel();
  void OpenWith(Ref<PackBuildings::BuildingsPositionDetail> build_info) { BuildInfo = std::move(build_info); }

  /// The rules of an upgrade: a free team, the main building's level, the cost, the stores' caps, and the shortfall
  /// paid in gold after a yes. `panel` closes once a request is sent.
  static void Upgrade(const Ref<PackBuildings::BuildingsPositionDetail>& build_info, const Ref<MyPanel2>& panel);
  /// The gold that makes up for the silver and iron that the character lacks.
  static int ShortfallGold(int silver_cost, int silver, int iron_cost, int iron);

  const Ref<PackBuildings::BuildingsPositionDetail>& build_info() const { return BuildInfo; }

 private:
  /// Nothing to upgrade closes it at once.
  void OnRefresh() override;
  /// A 5011 brings a new record of the building: the window reads that one from then on.
  void OnBuildingUpdate(Ref<PackBuildings::BuildingsPositionDetail> info);
  void UpgradeBuilding();
  void MoveBuilding();
  /// False, and the panel hides, when the table lacks the level or the next one.
  bool UpdateUpgade();
  void UpdateNextLevelInfo(const Ref<entity::BuildingsBase>& bbase, const Ref<entity::BuildingsUpgrade>& current,
                           const Ref<entity::BuildingsUpgrade>& next);
  void UpdateGiftInfo() { SetActive("gift", false); }

  Ref<PackBuildings::BuildingsPositionDetail> BuildInfo;
  Node<Button> _btn_up{this, "bottom/btn_upgrade"};
  /// What the next level brings.
  Node<SceneObject> _next_level{this, "builiding_info/Image"};
};

}  // namespace dravik
