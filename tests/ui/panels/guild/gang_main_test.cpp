#include "features/gang/find/gang_apply_master_panel.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/gang/main/gang_send_msg_panel.h"
#include "features/gang/main/gang_setup_panel.h"
#include "features/gang/main/gang_weiwang_tips_panel.h"
#include "tests/ui/panels/guild/own_guild_sample.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

Ref<IPanel> ShowAs(uint8_t job, std::string tag) {
  OwnGuildSample::Join(job);
  OpenEveryFeature();
  return GangMainPanel::ShowPanel(std::move(tag));
}

/// The info tab as the master sees it: the notice field open, the applications with their count.
PANEL_ROW(GangMainPanel) { return ShowAs(4, "gang_info"); }
/// The info tab of a plain member, with the succession offered.
PANEL_ROW(GangMainPanel_Member) { return ShowAs(1, "gang_info"); }
PANEL_ROW(GangMainPanel_Members) { return ShowAs(4, "gang_member"); }

PANEL_ROW(GangSetupPanel) {
  OwnGuildSample::Join(4);
  return GangSetupPanel::ShowPanel();
}

PANEL_ROW(GangSendMsgPanel) {
  OwnGuildSample::Join(4);
  return GangSendMsgPanel::ShowPanel(1);
}

PANEL_ROW(GangSendMsgPanel_World) {
  OwnGuildSample::Join(3);
  return GangSendMsgPanel::ShowPanel(2);
}

/// Two applications, the guild asking grade 3 by approval.
PANEL_ROW(GangApplyMasterPanel) {
  OwnGuildSample::Join(4);
  return GangApplyMasterPanel::ShowPanel();
}

PANEL_ROW(GangApplyMasterPanel_Empty) {
  OwnGuildSample::Join(2);
  PluginMM::gang->model->gang_info->gang_info->arr_join_apply = nullptr;
  PluginMM::gang->model->gang_info->gang_info->arena_big_level = uint16_t{0};
  return GangApplyMasterPanel::ShowPanel();
}

PANEL_ROW(GangWeiwangTipsPanel) { return GangWeiwangTipsPanel::ShowPanel(1800, 600, 250); }

}  // namespace
}  // namespace dravik
