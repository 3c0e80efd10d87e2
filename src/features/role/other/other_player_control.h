#pragma once

#include "features/role/other/other_player_model.h"

namespace dravik {

/// The windows of other players' profiles and heroes.
class OtherPlayerControl : public Control {
 public:
  void OnAppInit() override;

  /// With the line-up of that mode and type (0 attack, 1 defence); a cached line-up opens without a request.
  void ShowOtherPlayerPanel(const std::string& unique_key, int32_t wanfa_id, int32_t zhengong_type);
  /// Opens when the hero is known, else once its details arrive.
  void ShowOtherPlayerHeroPanel(const std::string& unique_key, int32_t ch_heroid);
  Ref<OtherRoleInfo> GetPlayerInfo(const std::string& unique_key, int32_t wanfa_id, int32_t zhenrong_type) const {
    return model->GetRoleInfoByWanfaId(unique_key, wanfa_id, zhenrong_type);
  }
  void HandleOnRecvOtherInfo(Ref<OtherRoleInfo> data, int32_t wanfa_id, int32_t zhenrong_type, bool show_panel);
  void HandleOnRecvHero(Ref<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO> data);

  const Ref<OtherPlayerModel> model = NewModel<OtherPlayerModel>(this);
  /// The hero card asked for, per owner, while its details are on their way.
  OrderedMap<std::string, int32_t> showherolist;
};

}  // namespace dravik
