/*
 * Builds sample state in the shared PluginMM models, then opens three line-up windows on it: the
 * equipment picker, the scroll picker and the team's power panel. Each row starts from Team1() and
 * edits that stored team in place before it opens its window, since the window is handed the team
 * or its slots.
 */
#include "data/db/tables/heroes/equip.h"
#include "data/entity/equip.h"
#include "data/entity/item.h"
#include "features/bag/package_messages.h"
#include "features/equip/equip_control.h"
#include "features/lineup/pickers/zhenrong_select_equip_panel.h"
#include "features/lineup/pickers/zhenrong_select_juanzhou_panel.h"
#include "features/lineup/zhenrong_power_panel.h"
#include "features/lineup/zhenrong_utils.h"
#include "tests/ui/panels/campaign/lineup_samples.h"
#include "tests/ui/panels/panel_rows.h"

namespace dravik {
namespace {

// SampleTeam() does nothing once team 1 exists, so a second call gives back the team with any
// earlier edits still on it.
Ref<ZhenRongDetail> Team1() {
  SampleTeam();
  return PluginMM::zhenrong->model->zhenrongData->GetZhenrong(1);
}

/// Three pieces for the first place: the worn one, one worn by the second place, and a stronger one from the bag.
PANEL_ROW(ZhenrongSelectEquipPanel) {
  const Ref<ZhenRongDetail> team = Team1();
  Array<Ref<PackChItemPackage::ItemPackage>> stacks;
  for (const auto& [instance, item, level, power] :
       {std::tuple{501, 22010101, 3, 300}, {502, 22010201, 5, 280}, {503, 22010301, 1, 420}}) {
    const Ref<entity::ChEquip> piece = PluginMM::equip->model->GetEquip(instance, item);
    piece->level = level;
    piece->fight_capacity = power;
    piece->addi_attrib = Array{Make<entity::Effects>([](auto& set) { set.attack = 12; })};
    stacks.push_back(Make<PackChItemPackage::ItemPackage>([&](auto& e) {
      // Instances 501 to 503 take bag places 1 to 3.
      e.order_by = static_cast<int16_t>(instance - 500);
      e.equip_id = item;
      e.ch_equip_id = instance;
      e.stack_num = 1;
    }));
  }
  team->heroList[0]->equips[0]->ch_equip = PluginMM::equip->model->GetEquip(501, 22010101);
  team->heroList[1]->equips[0]->ch_equip = PluginMM::equip->model->GetEquip(502, 22010201);
  // SampleTeam() numbers the places but not their equipment slots, so the second place's slot gets
  // its index here.
  team->heroList[1]->equips[0]->hero_index = 1;
  return ShowNew<ZhenrongSelectEquipPanel>(stacks, team->heroList[0]->equips[0], team);
}

/// Two of the bag's five scrolls in the team's slots.
PANEL_ROW(ZhenrongSelectJuanzhouPanel) {
  const Ref<ZhenRongDetail> team = Team1();
  SampleBag({{21010401, 5}, {21010402, 2}, {21010403, 1}, {21010404, 4}, {21010405, 1}});
  for (int slot = 0; slot < 2; ++slot) {
    // Slot 0 takes 21010401 and slot 1 takes 21010402; slots 2 and 3 stay empty. With a maximum of
    // 3, the stack of 5 can fill its slot, while the stack of 2 cannot.
    team->items[slot]->base_info = DB::EquipBaseDic[21010401 + slot];
    team->items[slot]->max_num = 3;
  }
  return PluginMM::zhenrong->ShowJuanzhouSelect(team->items, {}, {}, {});
}

PANEL_ROW(ZhenrongPowerPanel) {
  const Ref<ZhenRongDetail> team = Team1();
  // The sample gives a power to each hero but none to the team, so this runs before the panel
  // opens.
  ZhenrongUtils::UpdateZhenrongFight(team);
  return ZhenrongPowerPanel::ShowZhanliPanel(team);
}

}  // namespace
}  // namespace dravik
