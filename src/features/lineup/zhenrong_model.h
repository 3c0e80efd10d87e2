#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/lineup/zhenrong_info.h"

namespace dravik {

class ZhenrongControl;
namespace PackChItemPackage {
struct ItemPackage;
}
namespace PackZhenRong {
struct M2C_REMOVE_ZHENRONG_EQUIP;
struct M2C_ZHENRONG_CHANGE;
struct M2C_ZHENRONG_KUOCHONG;
struct M2C_ZHENRONG_LIST;
struct M2C_ZHENRONG_RENAME;
struct M2C_ZHENRONG_SET_ATTACK;
struct M2C_ZHENRONG_SET_DEFENSE;
struct M2C_ZHENRONG_UPDATE;
struct ZhenRongDetail;
}  // namespace PackZhenRong

/// The player's line-ups, their messages, and the copies that the editor edits.
class ZhenrongModel : public Model {
 public:
  static constexpr int32_t max_equipnum = 1;
  static constexpr int32_t max_heronum = 5;
  static constexpr int32_t max_juanzhounum = 4;

  void SendReq();
  void SendChangeName(int32_t id, std::string_view name);
  void SendExtend();
  /// Refuses a line-up with an empty position.
  void SendChange(const Ref<ZhenRongDetail>& info);
  void SendSetDefence(int32_t zhenrongid, int32_t wanfaid, const Ref<ZhenRongDetail>& info = nullptr);
  void SendSetAttack(int32_t zhenrongid, int32_t wanfaid);
  void SendAddZhenrong(const Ref<ZhenRongDetail>& info);
  void SendUnbindEquip(const Array<int32_t>& equiplist);

  /// Rebuilds `oldinfo` from the wire record, for the owner of that key.
  Ref<ZhenRongDetail> updateZhenrongInfo(const Ref<PackZhenRong::ZhenRongDetail>& info,
                                         const Ref<ZhenRongDetail>& oldinfo, const std::string& unique_key);
  Ref<PackZhenRong::ZhenRongDetail> GetZhenrongSendData(const Ref<ZhenRongDetail>& info) const;
  Ref<ZhenRongDetail> AddZhenrong(const Ref<PackZhenRong::ZhenRongDetail>& data);
  /// A copy to edit: new positions and slots, the same heroes and pieces.
  Ref<ZhenRongDetail> GetZherongCopy(const Ref<ZhenRongDetail>& info) const;
  Array<Ref<ZhenRongDetail>> GetZhenrongListCopy() const;
  /// The mode's own line-up, made and sent when it is missing.
  Ref<ZhenRongDetail> GetDefaultZhenrong(int32_t wanfaid, bool emptyhero);

  static bool IsValid(const Ref<ZhenRongDetail>& info);
  static bool HaveHero(const Ref<ZhenRongDetail>& info);
  /// 5 × k + p + 1 for position p of the k-th line-up, the first normal team holding the hero; 0 for none.
  int32_t GetHeroInZhenRongPos(int32_t chheroid) const;
  bool HaveEquipOk(const Array<Ref<PackChItemPackage::ItemPackage>>& freeequiplist, int32_t equipindex,
                   const Ref<ZhenRongHeroInfo>& heroinfo, int32_t Wanfaid, const Ref<Object>& Params) const;

  void updateRedflag();
  void updateEquipRedFlag(const Ref<ZhenRongDetail>& curteaminfo);
  /// A fitting piece of the list beats the worn one in power and quality.
  bool haveBetterEquip(const Array<Ref<PackChItemPackage::ItemPackage>>& itemlist,
                       const Ref<ZhenrongEquipInfo>& curequip, const Ref<ZhenRongHeroInfo>& heroinfo, int32_t Wanfaid,
                       const Ref<Object>& Params) const;
  void ClearEquipBetterFlag(const Ref<ZhenRongDetail>& curteaminfo, const Ref<ZhenrongEquipInfo>& clickEquip);

  void OnAppInit() override;
  void OnRestart() override;

  // The replies and pushes.
  void SendRecv(const Ref<PackZhenRong::M2C_ZHENRONG_LIST>& list);
  void RecvChangeName(const Ref<PackZhenRong::M2C_ZHENRONG_RENAME>& reply);
  void RecvExtend(const Ref<PackZhenRong::M2C_ZHENRONG_KUOCHONG>& reply);
  void RecvChange(const Ref<PackZhenRong::M2C_ZHENRONG_CHANGE>& reply);
  void RecvSetDefence(const Ref<PackZhenRong::M2C_ZHENRONG_SET_DEFENSE>& reply);
  void RecvSetAttack(const Ref<PackZhenRong::M2C_ZHENRONG_SET_ATTACK>& reply);
  void RecvUnbindEquip(const Ref<PackZhenRong::M2C_REMOVE_ZHENRONG_EQUIP>& reply);
  void RecvWanfaZhenrongUpdate(const Ref<PackZhenRong::M2C_ZHENRONG_UPDATE>& push);

  Weak<ZhenrongControl> control;
  const Ref<RoleZhenrongInfo> zhenrongData = New<RoleZhenrongInfo>();
  MyEvent<> OnZhenrongUpdate;
  MyEvent<Array<int32_t>> OnEquipUnbind;
  MyEvent<> OnWanfaZhenrongUpdate;
  Optional<Array<int32_t>> unbindequips;
};

}  // namespace dravik
