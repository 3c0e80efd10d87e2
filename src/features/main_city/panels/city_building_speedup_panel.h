#pragma once

#include "features/main_city/building_speed_up_sort.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// Speeds a timer up with items or gold.
class CityBuildingSpeedupPanel : public MyPanel2 {
 public:
  CityBuildingSpeedupPanel();

  // Set before each show.
  BuildingSpeedUpSort Sort = BuildingSpeedUpSort::build;
  Ref<PackBuildings::BuildingsPositionDetail> BuildInfo;
};

}  // namespace dravik
