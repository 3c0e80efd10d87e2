#pragma once

#include "core/module/module.h"
#include "startup/ads/ads_control.h"

namespace dravik {

class SceneObject;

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
};

}  // namespace dravik
