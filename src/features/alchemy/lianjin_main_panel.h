#pragma once

#include "features/main_city/building_speed_up_sort.h"
#include "ui/common/money/money_bar_logic.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class AlchemyModel;
class List;
enum class AlchemyScrollStatus : int32_t;
namespace entity {
struct BuildingsLianJinHouse;
struct EquipBase;
struct EquipItem;
}  // namespace entity
namespace PackBuildings {
struct BuildingsCdInfo;
struct BuildingsPositionDetail;
}  // namespace PackBuildings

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
  /// The text of a recipe's description in a row.
  std::string intro = "state1";
  /// A short material is sent to its source before any gold is offered, else gold is offered first.
  bool materials_first = false;
};

/// The list of one building's recipes, each with the action that its state allows, and the add and reduce buttons of
/// a running job: clicks are collected and sent together, a hold orders by how long it lasts.
class LianjinMainPanel : public MyPanel2 {
 public:
  LianjinMainPanel(LianjinSettings settings, Ref<PackBuildings::BuildingsPositionDetail> alchemy_info);

  /// Units ordered by a hold of that many ms: 10 a second to 21 at two seconds, then from 11 at 30 a second.
  static int32_t CalculateNumber(int64_t timems);
  /// Units left of the building's job, if it has one with a count.
  Optional<int32_t> UnitsLeft() const;
  /// Units left of a job at server second `now`: its count less what is made, collected or taken.
  static Optional<int32_t> UnitsLeft(const PackBuildings::BuildingsCdInfo& cd_info, int32_t now);

  /// The building shown, as the town last told it.
  Ref<PackBuildings::BuildingsPositionDetail> alchemy_info;
  bool ishold = false;
  int64_t holdstarttime = 0;   ///< The device's ms at the hold's start; 0 when none.
  int64_t holdendtime = 0;     ///< The device's ms at the last hold's end.
  int64_t click_end_time = 0;  ///< Server seconds after which the collected clicks are sent.
  int32_t click_now_num = 0;   ///< Collected clicks, not yet sent: more units or (negative) fewer.

 protected:
  void OnShow() override;
  void OnRefresh() override { UpdateUI(); }
  void OnHold(const std::string& id, bool is_start) override;

  using Row = entity::BuildingsLianJinHouse;

  /// The rows that this building lists, in table order.
  virtual Array<Ref<Row>> Rows() const = 0;
  /// The product's picture, name and count in the row's "builiding_info"; `product` is null when the tables lack it.
  virtual void DrawHead(const Weak<SceneObject>& item, int32_t equip_id, const Ref<entity::EquipBase>& product);
  /// `count` units cannot be paid for and silver and iron are not short: shows what is missing. `short_id` is the
  /// first material short, 0 for none.
  virtual void ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) = 0;
  void HandleAlchemyUpdate(Ref<PackBuildings::BuildingsPositionDetail> data);
  virtual void UpdateUI();
  virtual void UpdateItem(Weak<SceneObject> item, Ref<Row> data);
  /// The state that the row was drawn in, which the derived panels add to.
  AlchemyScrollStatus DrawItem(const Weak<SceneObject>& item, const Ref<Row>& data);
  /// The row whose button was tapped, while the building is known; null otherwise.
  Ref<Row> TappedRow() const;
  void FinishResearch();
  void SpeedUp();
  void Collect();
  void TapAdd();
  void TapReduce();
  /// A tap on a row's add button, before it is counted or ignored as the end of a hold.
  virtual void OnAddTapped() {}
  void ClickAdd(const Ref<Row>& data);
  void ClickReduce(const Ref<Row>& data);
  /// Counts the click and starts or keeps the routine that sends them.
  void CollectClick(const Ref<Row>& data, int32_t step);
  /// Whether a click is the release of a hold, or comes during one.
  bool IgnoresClick() const;
  /// Offers gold for the silver and iron that `count` units lack; false when neither is short. Yes orders one more.
  bool OfferGoldFor(const Ref<Row>& data, int32_t count);
  /// The first material that `count` units lack, or 0.
  static int32_t ShortMaterial(const Row& data, int32_t count);
  /// Asks to take one more unit off, when the store is full or the last unit would go.
  void AskReduce(const Ref<Row>& data, const std::string& text);
  std::string ResFullText(bool iron_full) const;
  void StopRowTasks(const Row& data);
  void UpdateDataToServer(int32_t equip_id, int32_t num);
  Routine _HoldButton(Ref<Row> data, bool isadd);
  Routine _UpdateClickNum(Ref<Row> data);
  Routine TimeSetDown(Weak<SceneObject> go);
  Routine TimeCollect(Weak<SceneObject> go);
  /// The list item that shows the row, or null.
  Weak<SceneObject> ItemOf(const Ref<Row>& data) const;
  /// The job's count, time and affordable units in a row's "state3", each redrawn only when it changes.
  void ShowJob(const Weak<SceneObject>& item, int32_t shown, int64_t seconds_left, int32_t affordable);
  /// The end of the building's job in server seconds; 0 without one.
  int32_t JobEnd() const;

  /// What `ShowJob` shows, so that an unchanged figure is not formatted again.
  struct JobShown {
    Weak<SceneObject> item;
    int32_t shown = -1;
    int64_t seconds_left = -1;
    int32_t affordable = -1;
  };
  JobShown _job_shown;

  const LianjinSettings _lianjin;
  Ref<AlchemyModel> _model;
  Ref<MoneyBarLogic> _money_bar;
  Node<List> go_list{this, "content/building_list"};
  Array<Ref<Row>> _rows;
};

}  // namespace dravik
