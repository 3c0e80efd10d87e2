// The guild war's windows over sample states: the war in each stage and as a bye, zoomed in, and with the detail's mask
// up; a stronghold's defender; the record's two tabs; a cycle's end won, drawn and lost; a fight's finish won and lost.

#include "core/module/plugin_mm.h"
#include "features/gangwar/detail/gang_war_detail_panel.h"
#include "features/gangwar/gang_war_control.h"
#include "features/gangwar/gang_war_model.h"
#include "features/gangwar/gangwar_messages.h"
#include "features/gangwar/main/gang_war_main_panel.h"
#include "features/gangwar/main/gang_war_map_logic.h"
#include "features/gangwar/record/gang_war_record_panel.h"
#include "features/gangwar/result/gang_war_finish_panel.h"
#include "features/gangwar/result/gang_war_result_panel.h"
#include "sandbox/player/frame_driver.h"
#include "tests/ui/panels/guild/gang_war_samples.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {

using namespace GangWarSamples;

namespace {

Ref<IPanel> OpenWar(const War& war) {
  KeepWar(war);
  OpenEveryFeature();
  return GangWarMainPanel::ShowPanel();
}

Ref<IPanel> Result(int32_t own, Optional<int32_t> enemy) {
  KeepWar();
  PluginMM::gangwar->model->rank_info = Rank(own, enemy);
  return GangWarResultPanel::ShowPanel(EndReward());
}

Ref<IPanel> ShowFinish(bool win) {
  KeepWar();
  PluginMM::gangwar->model->finish_info = GangWarSamples::Finish(win);
  return GangWarFinishPanel::ShowPanel();
}

}  // namespace

PANEL_ROW(GangWarMainPanel) { return OpenWar({}); }
PANEL_ROW(GangWarMainPanel_Apply) { return OpenWar({.stage = 1, .is_apply = 0, .own_score = 0, .enemy_score = 0}); }
PANEL_ROW(GangWarMainPanel_Rest) { return OpenWar({.stage = 3}); }
PANEL_ROW(GangWarMainPanel_Bye) { return OpenWar({.enemy = false}); }
/// A stronghold's detail over the window, whose mask is up and the cards above it.
PANEL_ROW(GangWarMainPanel_Mask) {
  const Ref<IPanel> panel = OpenWar({});
  Panels::WaitUntilShown(panel);
  GangWarMainPanel::Shown()->ShowMask(true);
  return panel;
}

/// The map zoomed in, as two wheel notches or a pinch leave it.
PANEL_ROW(GangWarMainPanel_Near) {
  const Ref<IPanel> panel = OpenWar({});
  Panels::WaitUntilShown(panel);
  As<GangWarMapLogic>(GangWarMainPanel::Shown()->FindLogic("GangWarMapLogic"))->targetScale =
      GangWarMapLogic::expandScale;
  sandbox::FrameDriver::RunFor(0.5);
  return panel;
}

PANEL_ROW(GangWarDetailPanel) {
  KeepWar();
  return GangWarDetailPanel::ShowPanel(ViewOccupy());
}

PANEL_ROW(GangWarRecordPanel) {
  KeepWar();
  PluginMM::gangwar->model->gang_record_info = Records(8);
  return GangWarRecordPanel::ShowPanel("record");
}
PANEL_ROW(GangWarRecordPanel_Ranking) {
  KeepWar();
  PluginMM::gangwar->model->gang_score_list = Scores();
  return GangWarRecordPanel::ShowPanel("toplist");
}

PANEL_ROW(GangWarResultPanel) { return Result(1500, 500); }
PANEL_ROW(GangWarResultPanel_Draw) { return Result(500, 500); }
PANEL_ROW(GangWarResultPanel_Lose) { return Result(300, 900); }
PANEL_ROW(GangWarResultPanel_Bye) { return Result(1000, {}); }

PANEL_ROW(GangWarFinishPanel) { return ShowFinish(true); }
PANEL_ROW(GangWarFinishPanel_Lose) { return ShowFinish(false); }

}  // namespace dravik
