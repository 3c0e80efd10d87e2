/*
 * Gives two windows their panel rows, the second window fed by a sample player whose guild id is
 * the row's choice.
 */
#include "features/lineup/zhenrong_info.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/fail/fight_fail_panel.h"
#include "ui/common/player/common_player_info_panel.h"

namespace dravik {
namespace {

PANEL_ROW(FightFailPanel) {
  const auto panel = ShowNew<FightFailPanel>();
  // Set after ShowNew, but before Check waits for the window to settle and inspects it.
  panel->last_scene_sortid = 4;
  return panel;
}

// With a gang_id of 0 the guild's title and job stay filled, so the two samples differ in the id
// alone.
Ref<OtherRoleInfo> Rival(int32_t gang_id) {
  const auto rival = New<OtherRoleInfo>();
  rival->unique_key = "rival-7";
  rival->nick = "Corsair Ilse";
  rival->level = 34;
  rival->head_id = 2;
  rival->appear = New<ViewOtherAppear>();
  rival->appear->gender = 2;
  rival->appear->gang_id = gang_id;
  rival->appear->gang_title = "Salt Wardens";
  rival->appear->gang_job = 2;
  rival->zhengrongData = New<RoleZhenrongInfo>();
  const auto team = New<ZhenRongDetail>();
  team->id = 1;
  rival->zhengrongData->addOneZhenrong(team);
  return rival;
}

PANEL_ROW(CommonPlayerInfoPanel) { return CommonPlayerInfoPanel::ShowPanel(Rival(12)); }
PANEL_ROW(CommonPlayerInfoPanel_NoGuild) { return CommonPlayerInfoPanel::ShowPanel(Rival(0), 6); }

}  // namespace
}  // namespace dravik
