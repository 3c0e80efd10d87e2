#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// Boosts a market's or a mine field's production with items or gold.
class CityBuildingResSpeedPanel : public MyPanel2 {
 public:
  CityBuildingResSpeedPanel();

  /// Makes the one window on first use.
  static void ShowFuncPanel(const Ref<PackBuildings::BuildingsPositionDetail>& info);

 private:
  static inline Ref<CityBuildingResSpeedPanel> _panel;
  Ref<PackBuildings::BuildingsPositionDetail> _build_info;
};

}  // namespace dravik
