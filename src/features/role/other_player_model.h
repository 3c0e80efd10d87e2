#pragma once

#include "core/event/my_event.h"
#include "core/module/module.h"
#include "features/hero/hero_info.h"
#include "features/lineup/zhenrong_info.h"

namespace dravik {

class OtherPlayerControl;

/// Another player's looks and guild.
struct ViewOtherAppear : Object {
  int32_t gender = 0;
  int32_t head_frame_id = 0;
  int32_t head_frame_id_time = 0;
  int32_t gang_id = 0;
  std::string gang_title;
  int32_t gang_job = 0;
  int32_t head_drawing_pin_id = 0;
  int32_t head_drawing_pin_id_time = 0;
};

/// Another player's profile.
struct OtherRoleInfo : Object {
  std::string unique_key;
  int32_t arena_level = 0;
  std::string nick;
  int32_t level = 0;
  int32_t head_id = 0;
  Ref<RoleZhenrongInfo> zhengrongData;
  Ref<ViewOtherAppear> appear;
};

/// Other players' profiles, heroes and pieces, a small cache by the player's key.
class OtherPlayerModel : public Model {
 public:
  static constexpr int32_t max_num = 20;
  static constexpr int32_t clean_num = 5;

  // TODO(role): the cache, its trimming and the view requests.
  Ref<OtherRoleInfo> GetRoleInfo(const std::string& unique_key) const { return nullptr; }
  Ref<OtherRoleInfo> GetRoleInfoByWanfaId(const std::string& unique_key, int32_t wanfa_id,
                                          int32_t zhenrong_type) const {
    return nullptr;
  }
  Ref<OtherRoleInfo> GetOrAddRoleInfo(const std::string& unique_key) { return nullptr; }
  void SendC2B_CHARACTERS_VIEW_OTHER(const std::string& unique_key, int32_t wanfa_id, int32_t zhengrong_type,
                                     bool show_panel) {}
  void SendGetHeros(const std::string& unique_key, const Array<int32_t>& heroids) {}
  void SendGetEquipInfo(const std::string& unique_key, const Array<int32_t>& equiplist) {}
  void ClearData() {}
  void ClearUser(const std::string& unique_key) {}

  /// The player's own hero for the own key; for another player a preview of the row, cached by nothing yet.
  Ref<HeroInfo> GetHeroinfo(int32_t ch_heroid, int32_t hero_baseid, const std::string& unique_key) const;
  /// The same for pieces.
  Ref<entity::ChEquip> GetEquipInfo(int32_t ch_euqipid, int32_t equipid, const std::string& unique_key) const;
  Ref<entity::ChEquip> GetEquipInfo(int32_t ch_euqipid, const Ref<entity::EquipBase>& baseinfo,
                                    const std::string& unique_key) const;
  /// Whether the key is empty or the player's own.
  static bool IsOwnKey(const std::string& unique_key);

  Weak<OtherPlayerControl> control;
  /// Another player's piece arrived.
  MyEvent<> OnOtherEquipChange;
  /// Another player's hero arrived.
  MyEvent<Ref<HeroInfo>> OnOtherHeroChange;
  /// A profile arrived, with the mode, the line-up type and whether its window is to show.
  MyEvent<Ref<OtherRoleInfo>, int32_t, int32_t, bool> OnRecvOtherInfo;
};

/// The windows of other players' profiles and heroes.
// TODO(role): the profiles of other players and their windows.
class OtherPlayerControl : public Control {
 public:
  /// With the line-up of that mode and type (0 attack, 1 defence).
  void ShowOtherPlayerPanel(const std::string& unique_key, int32_t wanfa_id, int32_t zhengong_type) {}
  void ShowOtherPlayerHeroPanel(const std::string& unique_key, int32_t ch_heroid) {}
  Ref<OtherRoleInfo> GetPlayerInfo(const std::string& unique_key, int32_t wanfa_id, int32_t zhenrong_type) const {
    return model->GetRoleInfoByWanfaId(unique_key, wanfa_id, zhenrong_type);
  }

  const Ref<OtherPlayerModel> model = NewModel<OtherPlayerModel>(this);
};

}  // namespace dravik
