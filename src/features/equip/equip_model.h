#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"

namespace dravik::PackChItemPackage {
struct ItemPackage;
}

namespace dravik::PackChEquip {
struct ChEquip;
struct M2C_CH_EQUIP_CHIP_MIXTRUE;
struct M2C_CH_EQUIP_EXCHANGE;
struct M2C_CH_EQUIP_GET;
struct M2C_CH_EQUIP_GET_LANGUAGE_PRICE;
struct M2C_CH_EQUIP_HERO_OPEN;
struct M2C_CH_EQUIP_UPDATE;
struct M2C_CH_EQUIP_UPGRADE;
struct M2C_CH_EQUIP_USE_EQUIP;
}  // namespace dravik::PackChEquip

namespace dravik {

class EquipControl;

/// The details of every piece that the client has met, the equipment requests, and the prices that the server sends.
class EquipModel : public Model {
 public:
  void OnAppInit() override;
  void OnRestart() override;

  /// The item's price, 99999 when the server sent none.
  int32_t GetEquipPrice(int32_t equip_id) const;
  /// A paid function's price, `default_price` when the server sent none.
  int32_t GetEquipPrice(std::string_view function_name, int32_t default_price) const;
  /// The cached details of an owned piece, asking the server for those it lacks. Below id 1, and for an item that is
  /// no piece, a new bare record on every call.
  Ref<entity::ChEquip> GetEquip(int32_t chequipid, const Ref<entity::EquipBase>& baseinfo, bool forceSend = false);
  Ref<entity::ChEquip> GetEquip(int32_t chequipid, int32_t equipid, bool forceSend = false);
  /// A record of the id and the item alone, at level 0; not cached.
  static Ref<entity::ChEquip> initEquipInfo(int32_t chequipid, const Ref<entity::EquipBase>& baseinfo);
  /// Asks in one request for the pieces among the entries that the cache lacks.
  void GetEquipListInfoFromServer(const SharedArray<Ref<PackChItemPackage::ItemPackage>>& chequiplist);
  /// Copies a server record into a cached one, its attribute sets replaced.
  static void updateEquipInfo(const Ref<PackChEquip::ChEquip>& serverinfo, const Ref<entity::ChEquip>& oldinfo);
  bool isExpire(int32_t ch_equip_id) const;
  static bool isExpire(const Ref<entity::ChEquip>& ch_equip, const Ref<entity::EquipBase>& equip_base = nullptr,
                       uint64_t gcid = 0);
  void SendUse(const Ref<PackChItemPackage::ItemPackage>& info, int32_t num, int32_t ex_value);
  void SendUse(int32_t ch_id, int32_t equipid, int32_t orderby, int32_t num, int32_t ex_value);
  void SendMix(int32_t equipid);
  void SendC2M_CH_EQUIP_EXCHANGE(const Array<int32_t>& ch_equip_ids);
  void SendEquipUpLevel(const Array<int32_t>& ch_equip_ids, int32_t target_equip_id, int32_t cost);

  Weak<EquipControl> control;
  /// By instance id. Entries are filled in place, so a record taken before the server's answer shows it afterwards.
  std::unordered_map<int32_t, Ref<entity::ChEquip>> EquipDic;
  /// Pieces arrived or changed.
  MyEvent<> OnEquipUpdate;
  /// A piece was made from fragments: its instance id and its item.
  MyEvent<int32_t, int32_t> OnEquipMixOk;
  /// The instance id of the piece received.
  MyEvent<int32_t> OnEquipExchange;
  MyEvent<Ref<PackChEquip::M2C_CH_EQUIP_HERO_OPEN>> RecvGetHero;

 private:
  Ref<entity::ChEquip> updateEquipInfo(const Ref<PackChEquip::ChEquip>& serverinfo);
  void RecvEquipListInfo(const Ref<PackChEquip::M2C_CH_EQUIP_GET>& reply);
  void RecvUpdateInfo(const Ref<PackChEquip::M2C_CH_EQUIP_UPDATE>& reply);
  void RecvUse(const Ref<PackChEquip::M2C_CH_EQUIP_USE_EQUIP>& reply);
  void RecvMix(const Ref<PackChEquip::M2C_CH_EQUIP_CHIP_MIXTRUE>& reply);
  void RecvGetPrice(const Ref<PackChEquip::M2C_CH_EQUIP_GET_LANGUAGE_PRICE>& reply);
  void RecvM2C_CH_EQUIP_EXCHANGE(const Ref<PackChEquip::M2C_CH_EQUIP_EXCHANGE>& reply);
  void RecvM2C_CH_EQUIP_HERO_OPEN(const Ref<PackChEquip::M2C_CH_EQUIP_HERO_OPEN>& reply);
  void RecvEquipUpLevel(const Ref<PackChEquip::M2C_CH_EQUIP_UPGRADE>& reply);

  std::unordered_map<int32_t, int16_t> _equip_price;
  std::map<std::string, int16_t, std::less<>> _function_price;
};

}  // namespace dravik
