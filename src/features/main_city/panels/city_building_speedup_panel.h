#pragma once

#include "features/main_city/building_speed_up_sort.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class ClipSlider;
class List;
class Slider;
class Text;
class ToggleGroup;
struct ItemBoxInfo;
namespace PackBuildings {
struct BuildingsCdInfo;
struct BuildingsPositionDetail;
}  // namespace PackBuildings

/// Speeds a timer up with items or gold.
class CityBuildingSpeedupPanel : public MyPanel2 {
 public:
  /// The gold entry's picture; the entry stands last in the list and its count is the gold needed.
  static constexpr int32_t GOLD_EQUIP_ID = 21011702;

  CityBuildingSpeedupPanel();
  void OpenWith(BuildingSpeedUpSort sort, Ref<PackBuildings::BuildingsPositionDetail> build_info) {
    Sort = sort;
    BuildInfo = std::move(build_info);
  }

  /// The gold entry for `gold` minutes, drawn as the item `GOLD_EQUIP_ID`.
  static Ref<ItemBoxInfo> GoldEntry(int64_t gold);
  /// Stacks that alone cover `need_seconds` first, then fewer seconds an item; the gold entry last.
  static int SortItem(const Ref<ItemBoxInfo>& a, const Ref<ItemBoxInfo>& b, int64_t need_seconds);
  /// The most items of `seconds_each` that the minutes need, and no more than are held; the stack count when an item
  /// removes nothing.
  static int MaxItems(int left_minute, int seconds_each, int64_t held);

  const Array<Ref<ItemBoxInfo>>& equip_list() const { return _equip_list; }
  int left_minute() const { return _left_minute; }
  int num() const { return _num; }
  int max_num() const { return _max_num; }

 private:
  BuildingSpeedUpSort Sort = BuildingSpeedUpSort::build;
  /// The window reads the building's latest record.
  Ref<PackBuildings::BuildingsPositionDetail> BuildInfo;

  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void AddOne();
  void TakeOne();
  /// With the chosen item, or with gold after asking.
  void SpeedUp();
  void OnChange(const std::string& id) override;
  void OnBuildUpdate(Ref<PackBuildings::BuildingsPositionDetail> build_info);
  void UpdateUI();
  void UpdateLeftMinute();
  int GetGoldEquipNum() const { return _left_minute; }
  bool IsGold(int index) const;
  void OnInitItem(Weak<SceneObject> item, Ref<ItemBoxInfo> info);
  void OnItemSelect(int index);
  void UpdateCurrentEquipMaxNum();
  void UpdateUseNumSlider();
  void SetJiasuTips();
  void UpdateEquipNumWhenMin();
  Routine _Update();

  Ref<PackBuildings::BuildingsCdInfo> _cd_info;
  Node<ClipSlider> _current_percent{this, "exp_bar/slider2"};
  Node<ClipSlider> _preview_percent{this, "exp_bar/slider"};
  Node<Text> _left_time_text{this, "exp_bar/percent"};
  Node<Text> _jiasu_info{this, "jiasu_info"};
  Node<Text> _use_number{this, "value_info/number"};
  Node<Slider> _use_num_slider{this, "value_bar"};
  Node<List> _item_list{this, "content"};
  Node<ToggleGroup> _item_group{this, "content"};
  Array<Ref<ItemBoxInfo>> _equip_list;
  int _current_index = -1;
  int _left_minute = 0;
  int _num = 0;
  int _max_num = 0;
};

}  // namespace dravik
