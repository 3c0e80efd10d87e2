#pragma once

#include "features/main_city/building_speed_up_sort.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AlchemyModel;
class List;
namespace entity {
struct BuildingsLianJinHouse;
}
namespace PackBuildings {
struct BuildingsPositionDetail;
}

/// What tells the daxue's list of recipes from the alchemy house's.
struct LianjinSettings {
  std::string tree;
  int32_t building_base_id = 0;
  MoneyMask money_mask = MoneyMask::None;
  /// Clicks this long after a hold are the hold's own release, and ignored.
  int32_t ignore_after_hold_ms = 0;
  BuildingSpeedUpSort speed_sort = BuildingSpeedUpSort::invalid;
  std::string creating_num;      ///< Units left of a job, "{0}".
  std::string decrease_resfull;  ///< Taking units off would overflow a store, "{0}" the resource.
  std::string decrease_zero;     ///< Taking the last unit off ends the job.
  std::string create_done;
};

/// The list of one building's recipes, each with the action that its state allows, and the add and reduce buttons of
/// a running job: clicks are collected and sent together, a hold orders by how long it lasts.
class LianjinMainPanel : public MyPanel2 {
 public:
  explicit LianjinMainPanel(LianjinSettings settings);

  /// Units ordered by a hold of that many ms: 10 a second to 21 at two seconds, then from 11 at 30 a second.
  static int32_t CalculateNumber(int64_t timems);
  /// Units left of the building's job, if it has one with a count.
  Optional<int32_t> UnitsLeft() const;

  /// The building shown.
  Ref<PackBuildings::BuildingsPositionDetail> alchemy_info;
  bool ishold = false;
  int64_t holdstarttime = 0;   ///< Server ms of the hold's start; 0 when none.
  int64_t holdendtime = 0;     ///< Server ms of the last hold's end.
  int32_t click_end_time = 0;  ///< Server seconds after which the collected clicks are sent.
  int32_t click_now_num = 0;   ///< Collected clicks, not yet sent: more units or (negative) fewer.

 protected:
  void OnShow() override;
  void OnClick(const std::string& id) override;
  void OnHold(const std::string& id, bool is_start) override;

  /// The rows that this building lists, in table order.
  virtual Array<Ref<entity::BuildingsLianJinHouse>> Rows() const = 0;
  void HandleAlchemyUpdate(Ref<PackBuildings::BuildingsPositionDetail> data);
  virtual void UpdateUI();
  virtual void UpdateItem(Weak<SceneObject> item, Ref<entity::BuildingsLianJinHouse> data);
  void ClickAdd(const Ref<entity::BuildingsLianJinHouse>& data);
  void ClickReduce(const Ref<entity::BuildingsLianJinHouse>& data);
  /// Counts the click and starts or keeps the routine that sends them.
  void CollectClick(const Ref<entity::BuildingsLianJinHouse>& data, int32_t step);
  void UpdateDataToServer(int32_t equip_id, int32_t num);
  Routine _HoldButton(Ref<entity::BuildingsLianJinHouse> data, bool isadd);
  Routine _UpdateClickNum(Ref<entity::BuildingsLianJinHouse> data);
  Routine TimeSetDown(Weak<SceneObject> go);
  Routine TimeCollect(Weak<SceneObject> go);
  /// The list item that shows the row, or null.
  Weak<SceneObject> ItemOf(const Ref<entity::BuildingsLianJinHouse>& data) const;

  const LianjinSettings _lianjin;
  Ref<AlchemyModel> _model;
  Ref<MoneyBarLogic> _money_bar;
  Node<List> go_list{this, "content/building_list"};
};

}  // namespace dravik
