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
  void OpenWith(Ref<PackBuildings::BuildingsPositionDetail> building) { StartMoveBuilding = std::move(building); }

  /// Sends the move and closes.
  void SetTargetPostion(int postion_id);

 private:
  Ref<PackBuildings::BuildingsPositionDetail> StartMoveBuilding;
  void OnInit() override;
  void OnRefresh() override;
  /// Ends the move, so that the town's taps select again.
  void OnHide() override;

  Node<SceneObject> _title{this, "title"};
  Node<SceneObject> _exit{this, "btn_exit"};
};

}  // namespace dravik
