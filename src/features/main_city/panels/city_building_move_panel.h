#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// The move of a building: the town stays live under it, and a tap on another position moves it there.
class CityBuildingMovePanel : public MyPanel2 {
 public:
  CityBuildingMovePanel();

  /// Sends the move and closes.
  void SetTargetPostion(int postion_id);

  /// Set before each show.
  Ref<PackBuildings::BuildingsPositionDetail> StartMoveBuilding;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnClick(const std::string& id) override;
  /// Cancels the move as its button does, so that the town's taps select again.
  bool OnPressBack() override;
};

}  // namespace dravik
