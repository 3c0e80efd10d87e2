#pragma once

#include "core/task/task.h"
#include "features/summon/equip_summon_messages.h"
#include "ui/framework/panel/my_panel2.h"

namespace dravik {

class EquipSummonControl;
class List;
class MoneyBarLogic;
class ScrollRect;

namespace entity {
struct EquipPoolEquips;
}  // namespace entity

/// The screen of one equipment pool: its pieces as a carousel, the one- and ten-draw with their costs and the stamp
/// progress.
class EquipSummonPanel : public MyPanel2 {
 public:
  using EquipPool = PackGetEquip::EquipPool;

  EquipSummonPanel();

  /// What a ten-draw of a pool costs a player holding `tickets`: the draws the tickets pay and the diamonds of the
  /// rest. A ticket price below 1 pays no draws.
  struct TenCost {
    int32_t ticket_draws = 0;
    int64_t tickets = 0;
    int64_t rest = 0;
  };
  static TenCost SplitTen(const EquipPool& pool, int64_t tickets);
  /// The ten-draw badge's percentage; 0 for a one-draw price below 1.
  static int32_t Discount(const EquipPool& pool);

  void OpenWith(int32_t pool_id) { PoolID = pool_id; }
  /// Of the pool that it was opened with.
  int32_t PoolID = 0;
  /// The row the carousel shows.
  int CurrentSelectIndex() const { return _current_select_index; }

 private:
  void OnInit() override;
  /// Once a showing: the pool, none without one, its pieces, the carousel turning from its first piece, and the town's
  /// music stopped.
  void OnShow() override;
  void OnRefresh() override;
  void OnHide() override;
  void OpenRatios();
  void Draw(bool ten);
  void DrawOne() { Draw(false); }
  void DrawTen() { Draw(true); }
  void OpenStamps();
  void OnScrollStop(const std::string& id) override;

  void OnInitEquip(const Weak<SceneObject>& item, const Ref<entity::EquipPoolEquips>& row);
  void CentreTheEnds();
  void UpdateSelection();
  void UpdateUseEquipItem();
  void UpdateHornor();
  void UpdateButton();
  void UpdateStamp();
  void SummonOne();
  void SummonTen();
  Routine _AutoSelectNext();

  Ref<EquipPool> _equip_pool;
  Array<Ref<entity::EquipPoolEquips>> _equip_data_list;
  int _current_select_index = 0;
  Weak<List> _equip_items_list;
  Weak<ScrollRect> _scroll_rect;
  Node<SceneObject> _btn_one{this, "button_one"};
  Node<SceneObject> _btn_ten{this, "button_ten"};
  Node<SceneObject> _equip_price_info{this, "price_info"};
  Node<SceneObject> _equip_info{this, "equip_info"};
  Ref<MoneyBarLogic> _moneybar;
  int64_t _equip_num = -1;
  float _next_move_time = 0;
  bool _auto_move_forward = true;
};

}  // namespace dravik
