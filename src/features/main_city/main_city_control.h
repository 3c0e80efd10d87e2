#pragma once

#include "core/module/module.h"

namespace dravik {

class SceneObject;

/// Where a rewarded advert is watched.
enum class AdsViewType : int32_t { mcity = 1, tollgate_relive, jingbiao_time, reward_box, summon };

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
