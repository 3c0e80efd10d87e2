/*
 * Sets up sample campaign state and opens the map, enter and victory panels on it. Each row pushes
 * a progress first, directly or through Won, and opens its panel afterwards, so the panel is shown
 * with that state in place. Progress travels through the opcode dispatch like a server message,
 * while the finished battle is written straight into the tollgate model.
 */
#include "core/module/plugin_mm.h"
#include "features/campaign/map/tollgate_map_panel.h"
#include "features/campaign/panels/tollgate_enter_panel.h"
#include "features/campaign/panels/tollgate_pass_ok_panel.h"
#include "features/campaign/panels/tollgate_pass_reward_panel.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "net/dispatch/opcode_map.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

/// The progress as the server pushes it.
void Progress(int32_t pass_tollgate_id) {
  const auto info = Make<PackTollgate::M2C_TOLLGATE_INFO>([&](auto& r) { r.pass_tollgate_id = pass_tollgate_id; });
  OpcodeMap::DispatchProbuf(static_cast<uint32_t>(info->kOpcode), info);
}

/// A first win of 111010 with its achievement, three items and five rated heroes.
void Won() {
  const auto finish = Make<PackTollgate::M2C_TOLLGATE_FINISH>([](auto& r) {
    r.is_win = true;
    r.tollgate_id = 111010;
    r.is_first = true;
    r.achieve_id = 1;
    r.evaluate = Make<PackFight::FightEvaluate>([](auto& e) { e.max_combo = 6; });
    // Only the first pair names its type: the list's element type is deduced from it, and the
    // plain braces after it then convert to the same pair.
    for (const auto& [item, count] : {std::pair{21010119, 10}, {21010115, 2}, {21011704, 1}}) {
      r.reward_equips_ex.Ensure().push_back(Make<PackChItemPackage::ItemPackageAdd>([&](auto& added) {
        added.equip_id = item;
        added.equip_num = count;
      }));
    }
  });
  // Positions 0 to 4 give heroes 10101 to 10105. skill_score climbs from 0 to 400 while zhu_score
  // falls from 500 to 260, so the two scores rank the heroes in opposite orders.
  for (int position = 0; position < 5; ++position) {
    finish->evaluate->heros_score.Ensure().push_back(Make<PackFight::HeroEvaluate>([&](auto& score) {
      score.hero_id = 10101 + position;
      score.skill_score = 100 * position;
      score.zhu_score = 500 - 60 * position;
    }));
    finish->heros_upgrade.Ensure().push_back(Make<PackTollgate::upgrade_info>([&](auto& upgrade) {
      upgrade.old_level = upgrade.new_level = 1;
      upgrade.old_exp = 0;
      upgrade.new_exp = 40;
    }));
  }
  Progress(111010);
  // Stored by hand, not dispatched, so no handler of the finish message runs here.
  PluginMM::tollgate->model->_finish_info = finish;
}

/// The map over nothing, as the town lays it over itself: its object on, then opened.
Ref<IPanel> OpenMap(bool auto_seek) {
  const Ref<TollgateMapPanel> panel = ShowNew<TollgateMapPanel>();
  Panels::WaitUntilShown(panel);
  panel->sceneObject()->SetActive(true);
  panel->ShowContent(auto_seek, 0, true);
  return panel;
}

PANEL_ROW(TollgateMapPanel) {
  Progress(111030);
  return OpenMap(false);
}
PANEL_ROW(TollgateMapPanel_Island) {
  Progress(111030);
  return OpenMap(true);
}

PANEL_ROW(TollgateEnterPanel) {
  // Nothing passed yet, so 111010 opens as a stage still to be won; the row below opens the very
  // stage its progress names.
  Progress(0);
  return TollgateEnterPanel::ShowPanel(111010);
}
PANEL_ROW(TollgateEnterPanel_Passed) {
  Progress(111030);
  return TollgateEnterPanel::ShowPanel(111030);
}

PANEL_ROW(TollgatePassOKPanel) {
  Won();
  return TollgatePassOKPanel::ShowPanel();
}
PANEL_ROW(TollgatePassRewardPanel) {
  Won();
  return TollgatePassRewardPanel::ShowPanel(false, 0);
}

}  // namespace
}  // namespace dravik
