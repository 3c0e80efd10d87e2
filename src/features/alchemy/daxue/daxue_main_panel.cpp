#include "features/alchemy/daxue/daxue_main_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/db.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/equip/equip_control.h"
#include "features/equip/item_get_panel.h"
#include "features/equip/item_get_sources.h"
#include "features/main_city/main_city_messages.h"
#include "ui/widgets/list/list.h"

namespace dravik {

DaxueMainPanel::DaxueMainPanel()
    : LianjinMainPanel({.tree = "daxue_panel",
                        .building_base_id = BuildingsDefs::BUILDINGS_BASE_ID_DAXUE,
                        .money_mask = MoneyMask(int32_t(MoneyMask::Gold) | int32_t(MoneyMask::Silver) |
                                                int32_t(MoneyMask::Guoshi) | int32_t(MoneyMask::Course)),
                        .ignore_after_hold_ms = 300,
                        .speed_sort = BuildingSpeedUpSort::daxue,
                        .creating_num = "daxue_creating_num",
                        .decrease_resfull = "daxue_create_decrease_resfull",
                        .decrease_zero = "daxue_create_decrease_zero",
                        .create_done = "daxue_create_done",
                        .intro = "state1/state1",
                        .materials_first = true}) {}

Ref<DaxueMainPanel> DaxueMainPanel::ShowPanel(const Ref<PackBuildings::BuildingsPositionDetail>& alchemy_info) {
  const auto panel = New<DaxueMainPanel>();
  p = panel;
  panel->alchemy_info = alchemy_info;
  // TODO(alchemy): shown once its window is built.
  return panel;
}

// The unlocked levels, then the next level and two further ones that show what is to come.
Array<Ref<entity::BuildingsLianJinHouse>> DaxueMainPanel::Rows() const {
  Array<Ref<entity::BuildingsLianJinHouse>> rows;
  if (!alchemy_info->buildings_level) return rows;
  const int32_t level = *alchemy_info->buildings_level;
  std::set<int32_t> previews;
  if (level <= 3) previews = {level + 1, 5, 20};
  else if (level <= 9) previews = {level + 1, 11, 20};
  else if (level <= 17) previews = {level + 1, 19, 20};
  else previews = {level + 1, level + 2};
  for (const auto& row : DB::BuildingsLianJinHouseList) {
    if (row->buildings_base_id != _lianjin.building_base_id) continue;
    if (row->buildings_level <= level || previews.contains(row->buildings_level)) rows.push_back(row);
  }
  return rows;
}

// The short material's sources, with the way back to this daxue.
void DaxueMainPanel::ShowMaterialShort(const Ref<Row>& data, int32_t count, int32_t short_id) {
  if (short_id == 0) return;
  const auto info = New<DaxuePanelInfo>();
  info->build_position_id = alchemy_info->position_id;
  PluginMM::equip->ShowItemGet(short_id, ItemGetPanel::FROM_DAXUE, info);
}

// TODO(alchemy): the banner.
void DaxueMainPanel::OnScrollStart(const std::string& id) {}
void DaxueMainPanel::OnScrollStop(const std::string& id) {}

}  // namespace dravik
