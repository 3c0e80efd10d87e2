/*
 * Opens the profile and hero windows of other players, from the model's cache where it can and
 * otherwise once the server's answer arrives. A profile request carries its wish to show a window
 * in the message itself, while a wanted hero card is remembered in `showherolist` until a matching
 * reply comes. Both answers return through model events, which fire after the cache has been
 * filled.
 */
#include "features/role/other/other_player_control.h"

#include "core/module/plugin_mm.h"
#include "features/gang/find/gang_apply_info_panel.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/other/view_character_messages.h"
#include "ui/common/player/common_player_info_panel.h"

namespace dravik {
namespace {

constexpr int32_t kDefaultWanfa = 18;

}  // namespace

void OtherPlayerControl::OnAppInit() {
  model->OnRecvOtherInfo.AddLisenter(this, &OtherPlayerControl::HandleOnRecvOtherInfo);
  model->OnOtherHeroChange.AddLisenter(this, &OtherPlayerControl::HandleOnRecvHero);
}

void OtherPlayerControl::ShowOtherPlayerPanel(const std::string& unique_key, int32_t wanfa_id, int32_t zhengong_type) {
  // A cached player whose line-ups are empty is asked for again instead of being shown.
  if (const Ref<OtherRoleInfo> info = model->GetRoleInfoByWanfaId(unique_key, wanfa_id, zhengong_type);
      info && !info->zhengrongData->isEmpty()) {
    HandleOnRecvOtherInfo(info, wanfa_id, zhengong_type, true);
    return;
  }
  if (OtherPlayerModel::IsOwnKey(unique_key)) return;
  model->SendC2B_CHARACTERS_VIEW_OTHER(unique_key, wanfa_id, zhengong_type, true);
}

void OtherPlayerControl::HandleOnRecvOtherInfo(Ref<OtherRoleInfo> data, int32_t wanfa_id, int32_t zhenrong_type,
                                               bool show_panel) {
  if (!show_panel) return;
  // Taken before `ShowPanel`, after which the search could find the new window instead of the
  // former one.
  const Ref<CommonPlayerInfoPanel> open = UIManager::FindPanel<CommonPlayerInfoPanel>();
  // The model passes 0 when the answer names no mode. The type is then replaced as well, since the
  // two together choose the line-up.
  if (wanfa_id == 0) {
    wanfa_id = kDefaultWanfa;
    zhenrong_type = ZhenrongUtils::ZHENRONG_ATTACK;
  }
  CommonPlayerInfoPanel::ShowPanel(data, wanfa_id, zhenrong_type);
  // A profile opened from a profile, or from a guild's card, takes its place.
  if (open && open->IsShow()) open->PlayHide();
  HideOne<GangApplyInfoPanel>();
}

void OtherPlayerControl::ShowOtherPlayerHeroPanel(const std::string& unique_key, int32_t ch_heroid) {
  if (OtherPlayerModel::IsOwnKey(unique_key)) {
    // A card of the player's own that the roster no longer holds (split since the fight it stood in) opens nothing.
    if (const Ref<HeroInfo> own = PluginMM::hero->model->GetHeroinfo(ch_heroid)) PluginMM::hero->ShowInfoPanel(own);
    return;
  }
  const Ref<OtherRoleInfo> info = model->GetOrAddRoleInfo(unique_key);
  if (const Ref<HeroInfo>* found = info->heroDic.Find(ch_heroid)) {
    PluginMM::hero->ShowInfoPanel(*found);
    return;
  }
  // One wish is kept for each owner, so a second card asked for before the answer takes the place
  // of the first.
  showherolist.Set(unique_key, ch_heroid);
  model->SendGetHeros(unique_key, {ch_heroid});
}

void OtherPlayerControl::HandleOnRecvHero(Ref<PackViewCharacter::B2C_CHARACTERS_VIEW_OTHER_HERO> data) {
  if (data->heros.empty()) return;
  const std::string owner = data->unique_key;
  const int32_t* wished = showherolist.Find(owner);
  // Only the reply's first hero is compared. A reply to some other request leaves the wish
  // waiting.
  if (!wished || *wished != data->heros[0]->ch_hero_id) return;
  // Copied out because `wished` points into the map entry that is removed next.
  const int32_t ch_heroid = *wished;
  showherolist.Remove(owner);
  ShowOtherPlayerHeroPanel(owner, ch_heroid);
}

}  // namespace dravik
