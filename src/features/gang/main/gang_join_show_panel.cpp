/*
 * Works straight from the guild model's join_show_info and keeps no copy, so the drawing, the tap
 * on the badge and the join request each use the recommendation held at that moment.
 */
#include "features/gang/main/gang_join_show_panel.h"

#include "core/module/plugin_mm.h"
#include "features/gang/gang_control.h"
#include "features/gang/gang_messages.h"
#include "features/gang/gang_model.h"
#include "ui/common/atlas_name_utils.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "util/settings/my_player_prefs.h"
#include "util/time/time_utils.h"

namespace dravik {

namespace {

constexpr std::string_view kShownAtKey = "gang_join_show_time";

GangModel& Guilds() { return *PluginMM::gang->model; }

}  // namespace

GangJoinShowPanel::GangJoinShowPanel() : MyPanel2(Dialog("gang_tuijian_tips")) {
  // The card opens once its answer comes, over the popup, which stays.
  ClickOn("icon_gang", [] {
    // The master's key goes along with the guild's id; an absent record or key sends an empty
    // string.
    const auto& show = Guilds().join_show_info;
    Guilds().SendC2B_GANG_SIMPLE_INFO(GangId(), show ? show->master_unique_key.value_or("") : "");
  });
  ClickOn("btn_join", &GangJoinShowPanel::Join);
}

void GangJoinShowPanel::Join() {
  Guilds().SendC2B_GANG_JOIN_APPLY(GangId());
  PlayHide();
}

int32_t GangJoinShowPanel::GangId() {
  const auto& show = Guilds().join_show_info;
  return show ? show->gang_id.value_or(0) : 0;
}

// The server's clock is stored, in seconds, not the device's.
void GangJoinShowPanel::OnShow() { MyPlayerPrefs::SetInt(kShownAtKey, TimeUtils::GetServerTimeSec()); }

void GangJoinShowPanel::OnRefresh() {
  const Ref<PackGang::B2C_GET_JOIN_GANG_SHOW>& show = Guilds().join_show_info;
  // A record without a positive id counts as no recommendation and leaves the name and badge as
  // they were.
  if (!show || show->gang_id.value_or(0) <= 0) return;
  mygui_ext::SetText(_name.get(), show->title.value_or(""));
  SetSprite("icon_gang", "common/" + AtlasNameUtils::GetGangIcon(show->badge_id.value_or(0)));
}

}  // namespace dravik
