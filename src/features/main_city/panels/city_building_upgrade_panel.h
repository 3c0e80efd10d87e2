#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The upgrade of one building: its cost, time and what the next level brings.
class CityBuildingUpgradePanel : public MyPanel2 {
 public:
  CityBuildingUpgradePanel();

  /// Set before each show.
  Ref<PackBuildings::BuildingsPositionDetail> BuildInfo;
};

}  // namespace dravik
