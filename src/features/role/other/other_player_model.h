#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/hero/roster/hero_info.h"
#include "features/lineup/zhenrong_info.h"

namespace dravik {

class OtherPlayerControl;
namespace entity {
struct ChEquip;
struct EquipBase;
}  // namespace entity
namespace PackArena {
struct M2C_ARENA_VIEW_OTHERS;
}
namespace PackChEquip {
struct ChEquip;
}
namespace PackHero {
struct HeroDetail;
}
namespace PackZhenRong {
struct ZhenRongContainHeros;
struct ZhenRongContainHerosNew;
struct ZhenRongDetail;
}  // namespace PackZhenRong
namespace PackViewCharacter {
struct B2C_CHARACTERS_VIEW_OTHER_CHEQUIP;
struct B2C_CHARACTERS_VIEW_OTHER_HERO;
}  // namespace PackViewCharacter

/// Another player's looks and guild.
struct ViewOtherAppear : Record {
  RECORD(ViewOtherAppear);
  MEMBER(int32_t, gender);
  MEMBER(int32_t, head_frame_id);
  MEMBER(int32_t, head_frame_id_time);
  MEMBER(int32_t, head_id);
  MEMBER(std::string, nick);
  MEMBER(std::string, gang_title);
  MEMBER(std::string, gang_uk);
  MEMBER(std::string, uk);
  MEMBER(int32_t, gang_id);
  MEMBER(int32_t, gang_job);
  MEMBER(int32_t, head_drawing_pin_id);
  MEMBER(int32_t, head_drawing_pin_id_time);
};

/// Another player's profile, heroes, pieces and known line-ups. Windows hold it while the cache may drop it.
struct OtherRoleInfo : Record {
  RECORD(OtherRoleInfo);
  MEMBER(std::string, unique_key);
  MEMBER(int32_t, arena_level);  ///< 0 or less: none.
  MEMBER(int32_t, rank);
  MEMBER(int32_t, score);
  MEMBER(int32_t, arena_id);
  MEMBER(std::string, nick);
  MEMBER(int32_t, level);
  MEMBER(int32_t, head_id);
  Ref<ViewOtherAppear> appear = New<ViewOtherAppear>();
  OrderedMap<int32_t, Ref<HeroInfo>> heroDic;
  Ref<RoleZhenrongInfo> zhengrongData = New<RoleZhenrongInfo>();
  OrderedMap<int32_t, Ref<entity::ChEquip>> EquipDic;

  /// Drops the heroes, pieces and line-ups; the profile's fields stay.
  void Clear();
};

/// Other players' profiles, heroes and pieces, a small cache by the player's key, and the resolver of heroes and
/// pieces by their owner's key.
class OtherPlayerModel : public Model {
 public:
  static constexpr int32_t max_num = 20;
  static constexpr int32_t clean_num = 5;

  void OnAppInit() override;
  void OnRestart() override { ClearData(); }

  Ref<OtherRoleInfo> GetRoleInfo(const std::string& unique_key) const;
  /// Only when the cached player has a line-up of that type for the mode.
  Ref<OtherRoleInfo> GetRoleInfoByWanfaId(const std::string& unique_key, int32_t wanfa_id, int32_t zhenrong_type) const;
  /// Adds an empty entry when the key is new; past `max_num` the `clean_num` oldest go.
  Ref<OtherRoleInfo> GetOrAddRoleInfo(const std::string& unique_key);
  void SendC2B_CHARACTERS_VIEW_OTHER(const std::string& unique_key, int32_t wanfa_id, int32_t zhengrong_type,
                                     bool show_panel);
  void SendGetHeros(const std::string& unique_key, const Array<int32_t>& heroids);
  void SendGetEquipInfo(const std::string& unique_key, const Array<int32_t>& equiplist);
  /// Forgets every player; the entries themselves stay whole for the windows that hold them.
  void ClearData();
  void ClearUser(const std::string& unique_key);

  /// The player's own hero for the own key; another player's from the cache, or a placeholder that the details
  /// asked for fill in place.
  Ref<HeroInfo> GetHeroinfo(int32_t ch_heroid, int32_t hero_baseid, const std::string& unique_key);
  /// The same for pieces; only real equipment is asked for.
  Ref<entity::ChEquip> GetEquipInfo(int32_t ch_euqipid, int32_t equipid, const std::string& unique_key);
  Ref<entity::ChEquip> GetEquipInfo(int32_t ch_euqipid, const Ref<entity::EquipBase>& baseinfo,
                                    const std::string& unique_key);
  /// A line-up by id: the empty key is the player's own.
  Ref<ZhenRongDetail> GetZhenrong(int32_t zhenrongid, const std::string& unique_key) const;
  /// Whether the key is empty or the player's own.
  static bool IsOwnKey(const std::string& unique_key);

  // Merging the replies into an entry.
  void AddHero(const Ref<OtherRoleInfo>& roleinfo, const Ref<PackHero::HeroDetail>& detail);
  void AddHero(const Ref<OtherRoleInfo>& roleinfo, const SharedArray<Ref<PackHero::HeroDetail>>& details);
  void AddEquip(const Ref<OtherRoleInfo>& roleinfo, const Ref<PackChEquip::ChEquip>& equip);
  void AddEquip(const Ref<OtherRoleInfo>& roleinfo, const SharedArray<Ref<PackChEquip::ChEquip>>& equips);
  void AddZhenrong(const Ref<OtherRoleInfo>& roleinfo, const Ref<PackZhenRong::ZhenRongDetail>& detail);
  /// The heroes first, so that the line-ups find them.
  void AddZhenrongData(const Ref<OtherRoleInfo>& roleinfo, const PackZhenRong::ZhenRongContainHeros& data);
  void AddZhenrongData(const Ref<OtherRoleInfo>& roleinfo, const PackZhenRong::ZhenRongContainHerosNew& data);
  void updateRoleInfo(const PackArena::M2C_ARENA_VIEW_OTHERS& serverinfo, const Ref<OtherRoleInfo>& roleinfo);

  Weak<OtherPlayerControl> control;
  OrderedMap<std::string, Ref<OtherRoleInfo>> OtherRoleDic;
  /// The same entries, oldest first.
  Array<Ref<OtherRoleInfo>> otherRoleList;
  /// Another player's piece arrived.
  MyEvent<> OnOtherEquipChange;
  /// Another player's hero arrived. The control's hero card alone listens: the arena's versus screen, which might be
  /// thought to, draws its opponent from the arena's own records and hears only the line-ups, the counters, the shop
  /// and the arena.
  MyEvent<Ref<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO>> OnOtherHeroChange;
  /// A profile arrived, with the mode, the line-up type and whether its window is to show.
  MyEvent<Ref<OtherRoleInfo>, int32_t, int32_t, bool> OnRecvOtherInfo;

 private:
  void RecvM2C_ARENA_VIEW_OTHERS(Ref<PackArena::M2C_ARENA_VIEW_OTHERS> reply);
  void RecvEquipInfo(Ref<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_CHEQUIP> reply);
  void RecvGetHeros(Ref<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO> reply);
};

}  // namespace dravik
