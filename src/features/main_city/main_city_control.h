#pragma once

#include "core/module/module.h"
#include "features/main_city/main_city_model.h"
#include "startup/ads/ads_control.h"

namespace dravik {

class SceneObject;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

// TODO(main_city): be the behaviour of the town's scene, and own its buildings and the campaign map.
class MainCityControl : public Control {
 public:
  Routine PrepareTollgatePanel() { co_return; }
  void InitBuildingLightMap() {}
  void SaveLeaveStatus() {}
  bool CanPlayAds(AdsViewType type) const { return false; }
  void PlayAds(AdsViewType view_type) {}
  /// The object that holds the target of the town's shadows.
  void SetDrawTargetObj(const Weak<SceneObject>& shadow) {}
  void SetEmptyRoot(const Weak<SceneObject>& empty_root) {}
  bool IsTollgatePanelVisable() const { return false; }
  void HideTollgatePanel(bool animate) {}
  /// In the town, hides the campaign map and the panels over the main screen.
  void HidePanelOverMainUI() {}
  /// Opens a built college's panel, an idle one first.
  void ShowIdleDaxuePanel() {}
  void ShowIdleDaxueMinPanel() {}
  void SelectMinLevelIronHouse() {}
  /// The college of the highest level, or null.
  Ref<PackBuildings::BuildingsPositionDetail> GetMaxCollegeInfo() const { return nullptr; }

  const Ref<MainCityModel> model = NewModel<MainCityModel>(this);
};

}  // namespace dravik
