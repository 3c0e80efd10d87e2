#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"

namespace dravik {

namespace PackLianJinHouse {
struct M2C_LIAN_JIN_HOUSE_MAIN;
struct M2C_LIAN_JIN_HOUSE_UPDATE;
struct M2C_LIAN_JIN_HOUSE_YANJIU;
struct M2C_LIAN_JIN_HOUSE_YANJIU_DONE;
struct M2C_LIAN_JIN_HOUSE_ZHIZAO;
struct BuildingsJuanZhou;
}  // namespace PackLianJinHouse

/// The player's recipe scrolls, shared by every alchemy house and daxue, and the requests of their work. A building's
/// own work arrives with the town's building records.
class AlchemyModel : public Model {
 public:
  void OnAppInit() override;

  void SendC2M_LIAN_JIN_HOUSE_YANJIU(int32_t position_id, int32_t building_base_id, int32_t equip_id);
  void SendC2M_LIAN_JIN_HOUSE_YANJIU_DONE(int32_t position_id, int32_t building_base_id, int32_t equip_id);
  /// Sends nothing for 0.
  void SendC2M_LIAN_JIN_HOUSE_ZHIZAO(int32_t position_id, int32_t building_base_id, int32_t equip_id, int32_t num);
  void SendC2M_LIAN_JIN_HOUSE_MAIN();

  /// The scroll of that product, or null: also while no list has arrived. Found by id, for every row of a redraw.
  Ref<PackLianJinHouse::BuildingsJuanZhou> FindScroll(int32_t equip_id) const;

  /// A research request was answered.
  MyEvent<> OnRecvYanjiu;
  /// A research result was claimed: its product and the building's kind.
  MyEvent<int32_t, int32_t> OnRecvYanjiuDone;
  /// A crafting request was answered.
  MyEvent<> OnRecvZhizao;
  /// The scrolls changed: a push, or the whole list.
  MyEvent<> OnRecvUpdate;

  /// The last whole list; null until the first.
  Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN> main_info;

  /// Of the heroes that a daxue gave: 0 before any were shown, 1 while their cards show, 2 once the cards closed.
  /// Never back to 0.
  int32_t collect_status() const { return _collect_status; }
  /// A daxue's heroes are shown as a summon result.
  void ShowCollectedHeroes() { _collect_status = 1; }
  /// The cards that showed them closed.
  void CollectedHeroesSeen() {
    if (_collect_status == 1) _collect_status = 2;
  }

 private:
  int32_t _collect_status = 0;
  /// The scrolls of `main_info` by product, the first of each; made again when the list is another or grew.
  mutable std::unordered_map<int32_t, Ref<PackLianJinHouse::BuildingsJuanZhou>> _scrolls;
  mutable Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN> _indexed;
  mutable size_t _indexed_count = 0;

  void RecvM2C_LIAN_JIN_HOUSE_YANJIU(Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_YANJIU> msg);
  void RecvM2C_LIAN_JIN_HOUSE_YANJIU_DONE(Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_YANJIU_DONE> msg);
  void RecvM2C_LIAN_JIN_HOUSE_ZHIZAO(Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_ZHIZAO> msg);
  void RecvM2C_LIAN_JIN_HOUSE_MAIN(Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_MAIN> msg);
  void RecvM2C_LIAN_JIN_HOUSE_UPDATE(Ref<PackLianJinHouse::M2C_LIAN_JIN_HOUSE_UPDATE> msg);
};

}  // namespace dravik
