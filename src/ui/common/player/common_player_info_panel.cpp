/*
 * Shows a window about another player, built from one record that is handed over when the window
 * is made. A refresh fills the head, name, arena class and guild, then picks the line-ups that
 * suit the game mode and gives them to the embedded viewer. The mode and the line-up type are
 * fixed for the window's life, so another mode needs a new window.
 */
#include "ui/common/player/common_player_info_panel.h"

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/mode.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/mode.h"
#include "features/arena/arena_control.h"
#include "features/gang/gang_control.h"
#include "features/hero/roster/hero_control.h"
#include "features/lineup/zhenrong_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "resource/lang/lang.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/common/prefab_utils.h"

namespace dravik {

// Mode 0 is stored as 1, so the mode checks below do not have to handle 0. Inside the parentheses
// the name means the parameter, not the member.
CommonPlayerInfoPanel::CommonPlayerInfoPanel(Ref<OtherRoleInfo> data, int32_t wanfa_id, int32_t zhenrong_type)
    : MyPanel2({.tree = "common_otherinfo_panelv2", .mode = ShowMode::Modal, .closes_on = {"btn_ok"}}),
      wanfa_id(wanfa_id == 0 ? 1 : wanfa_id),
      zhenrong_type(zhenrong_type),
      playerinfo(std::move(data)),
      ZhenrongView(AddChild<ZhenrongLogic>("team_box_logic")),
      _model(PluginMM::arena->model) {
  // The viewer is a child of this window, so its wish to close has to hide the whole window.
  ZhenrongView->OnClosePanel = {this, [this] { PlayHide(); }};
  ClickOn("btn_check", &CommonPlayerInfoPanel::ShowGang);
}

Ref<CommonPlayerInfoPanel> CommonPlayerInfoPanel::ShowPanel(const Ref<OtherRoleInfo>& data, int32_t wanfa_id,
                                                            int32_t zhenrong_type) {
  return ShowNew<CommonPlayerInfoPanel>(data, wanfa_id, zhenrong_type);
}

void CommonPlayerInfoPanel::UpdateUI() {
  if (!playerinfo) return Log::LogError("playerinfo null");
  const Ref<ViewOtherAppear>& appear = playerinfo->appear;
  // Without the appearance record the head's frame, picture and pin stay as they are. Level and
  // name come from the outer record and are still filled in.
  if (appear) {
    SetSprite("roleinfo/head/border",
              AtlasNameUtils::GetRoleHeadFrame(appear->gender, appear->head_frame_id, appear->head_frame_id_time));
    SetRawImage("roleinfo/head/icon", AtlasNameUtils::GetRoleHeadPic(playerinfo->head_id));
    PrefabUtils::UpdateHeadPin(FindChild("roleinfo/head/icon_pin"), appear->head_drawing_pin_id,
                               appear->head_drawing_pin_id_time);
  }
  SetText("roleinfo/head/level/Text", std::to_string(playerinfo->level));
  SetText("roleinfo/name", playerinfo->nick);

  // Levels start at 1. The check also keeps a player without a class out of the table lookup
  // below.
  const bool ranked = playerinfo->arena_level >= 1;
  _arena_class->SetActive(ranked);
  FindChild("roleinfo/text")->SetActive(false);
  if (ranked) {
    PluginMM::arena->UpdateArenaIcon(_arena_class, DB::ArenaLevelMap[playerinfo->arena_level], false, false);
  }
  const bool in_guild = appear && appear->gang_id > 0;
  _guild->SetActive(in_guild);
  if (in_guild) {
    SetText("roleinfo/role_title_info/Text", appear->gang_title);
    SetText("roleinfo/role_title_info/Text2", Lang::GetString(Format("gang_job_{0}", appear->gang_job)));
  }

  // Filled by the call below as its second result. It stays null when there is nothing to show,
  // and the viewer then gets team id 0.
  Ref<ZhenRongDetail> selected;
  const Array<Ref<ZhenRongDetail>> lineups = LineupsToShow(selected);
  ZhenrongView->SetZhenrongData(playerinfo->unique_key, lineups);
  ZhenrongView->SelectTeamId = selected ? selected->id : 0;
}

std::string CommonPlayerInfoPanel::LineupName() const {
  switch (wanfa_id) {
    case 1: return Lang::GetString("commonplayer_wanfa_title2");
    case 6: return Lang::GetString("commonplayer_wanfa_title5");
    case 9:
    case 10:
    case 11:
    case 15:
    case 17: return Lang::GetString("commonplayer_wanfa_title4");
    case 12: return Lang::GetString("commonplayer_wanfa_title3");
    default: return Lang::GetString("commonplayer_wanfa_title1");
  }
}

Array<Ref<ZhenRongDetail>> CommonPlayerInfoPanel::LineupsToShow(Ref<ZhenRongDetail>& selected) const {
  Array<Ref<ZhenRongDetail>> shown;
  const Ref<RoleZhenrongInfo>& data = playerinfo->zhengrongData;
  // Returns before `selected` is written, so the caller has to pass in an empty one.
  if (!data) return shown;
  Array<Ref<ZhenRongDetail>> normal;
  for (const auto& lineup : data->zhenrongList) {
    if (ZhenrongUtils::IsNormalZhenrong(lineup->id)) normal.push_back(lineup);
  }
  const Ref<ZhenRongDetail> own = data->GetZhenrong(zhenrong_type, wanfa_id);
  const auto named = [&](const Ref<ZhenRongDetail>& lineup) {
    // This renames the shared record itself and not a copy, so the name remains in the player's
    // data after the window has closed.
    lineup->set_nick(LineupName());
    return lineup;
  };
  // These modes show all the normal line-ups under their own names. The one that matches the type
  // and mode is preselected, or else the first in the list.
  if (wanfa_id == 1 || wanfa_id == 2) {
    shown = normal;
    selected = own ? own : (shown.empty() ? nullptr : shown[0]);
    return shown;
  }
  // Mode 18 shows all the normal line-ups once the feature is open. If it is closed, or there are
  // none, a single one is shown: the mode's own, then the defence of mode 1, then the first in the
  // data.
  if (wanfa_id == 18) {
    if (PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_DUOZHENRONG)) shown = normal;
    if (shown.empty()) {
      Ref<ZhenRongDetail> lineup = own ? own : data->GetZhenrong(ZhenrongUtils::ZHENRONG_DEFENSE, 1);
      if (!lineup && !data->isEmpty()) lineup = data->zhenrongList[0];
      if (lineup) shown.push_back(named(lineup));
    }
  } else if (own) {
    shown.push_back(named(own));
  } else if (!data->isEmpty()) {
    // The mode has no line-up of its own, so the first one stands in under the mode's name.
    shown.push_back(named(data->zhenrongList[0]));
  }
  selected = shown.empty() ? nullptr : shown[0];
  return shown;
}

// A widget's events go to the nearest view above it, so the team's hero cards' taps and holds reach the line-up viewer,
// which opens the same detail with the team's heroes beside it; this serves a hold in the window's own tree, where no
// card stands today.
void CommonPlayerInfoPanel::OnHold(const std::string& id, bool is_start) {
  // The release of a hold arrives here too, and must not open the panel a second time.
  if (!is_start) return;
  const Ref<ZhenRongHeroInfo> position = SenderData<ZhenRongHeroInfo>();
  if (position && position->ch_hero) PluginMM::hero->ShowInfoPanel(position->ch_hero);
}

void CommonPlayerInfoPanel::ShowGang() {
  if (!playerinfo || !playerinfo->appear) return;
  PluginMM::gang->model->SendC2B_GANG_SIMPLE_INFO(playerinfo->appear->gang_id, playerinfo->unique_key);
}

}  // namespace dravik
