#pragma once

#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class NumberInput;
class Text;
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// Boosts a market's or a mine field's production with items or gold.
class CityBuildingResSpeedPanel : public MyPanel2 {
 public:
  CityBuildingResSpeedPanel();

  /// Makes the one window on first use.
  static void ShowFuncPanel(const Ref<PackBuildings::BuildingsPositionDetail>& info);
  void OpenWith(Ref<PackBuildings::BuildingsPositionDetail> info) { _build_info = std::move(info); }
  /// The bonus and the hours that the item's row gives that kind of building; both 0 without a list for it.
  static std::pair<float, float> BoostOf(int32_t equip_id, int kind);

 private:
  void OnInit() override;
  void OnRefresh() override;
  void AddTen();
  void TakeTen();
  /// Uses the chosen count of the item, buying it first after asking where the player has none.
  void SpeedUp();
  void OnChange(const std::string& id) override;
  void OnBuildingUpdate(Ref<PackBuildings::BuildingsPositionDetail> info);
  void UpdateUI();
  void UpdateTips();
  void UpdateTenButtonStatus();

  Ref<PackBuildings::BuildingsPositionDetail> _build_info;
  Node<SceneObject> _btn_add_ten{this, "btn_addten"};
  Node<SceneObject> _btn_del_ten{this, "btn_delten"};
  Node<NumberInput> _number_input{this, "common_input_bar1"};
  Node<Text> _tips{this, "tips"};
  /// The time left of a running boost.
  Node<SceneObject> _boost_left{this, "2/val2"};
  bool _is_buy = false;
  int _equip_id = 0;
};

}  // namespace dravik
