/*
 * Keeps two team slots in step with the town's buildings and decides where a tap on a team leads.
 * The slots are created once, then refilled from the model's BuildingDict by
 * UpdateBuildingTeamStatus, which announces the result through EventTeamStatusUpdate. A tap reads
 * the slot it was given: a working team leads to its building, an unopened one to a panel, and an
 * idle one to the next thing worth building or upgrading.
 */
#include <limits>

#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/bag/package_control.h"
#include "features/bag/package_model.h"
#include "features/main_city/building_team_status.h"
#include "features/main_city/main_city_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/main_city/panels/yueka_tips_panel.h"

namespace dravik {

using namespace BuildingsDefs;
using Status = BuilddingTeamStatus::Status;

void MainCityControl::InitBuildingTeamStatus() {
  _building_team_status = {New<BuilddingTeamStatus>(), New<BuilddingTeamStatus>()};
  _building_team_status[1]->status = Status::unopen;
}

void MainCityControl::UpdateBuildingTeamStatus() {
  for (const Ref<BuilddingTeamStatus>& slot : _building_team_status) {
    slot->status = Status::idle;
    slot->expire = 0;
    slot->buidling_info = nullptr;
  }
  // Must follow the reset above, which has just marked the second slot idle.
  if (model->BuildingTeamTotal <= 1) _building_team_status[1]->status = Status::unopen;
  // At most as many works as teams, and never more than the two slots.
  int i = 0;
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (!detail) continue;
    // A detail without a status differs from both constants and is skipped too.
    if (detail->status != BUILDINGS_POSITION_STATUS_BUILDING && detail->status != BUILDINGS_POSITION_STATUS_LEVEL_UPING)
      continue;
    const Ref<BuilddingTeamStatus>& slot = _building_team_status[i++];
    slot->status = Status::working;
    // Without a timer the slot keeps the 0 set by the reset.
    if (detail->cd_info) slot->expire = detail->cd_info->end_time.value_or(0);
    slot->buidling_info = detail;
    if (i >= model->BuildingTeamTotal || i >= _building_team_status.size()) break;
  }
  EventTeamStatusUpdate.Invoke();
}

void MainCityControl::OnClickBuildingTeam(const Ref<BuilddingTeamStatus>& team_status) {
  switch (team_status->status) {
    case Status::working: SelectBuilding(team_status->buidling_info->position_id, true); return;
    case Status::unopen: ShowNew<YuekaTipsPanel>(); return;
    case Status::idle: break;
  }

  // The first empty plot, when the bag holds something to build on it.
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (detail->status != BUILDINGS_POSITION_STATUS_HAS_OPEN) continue;
    for (const Ref<entity::BuildingsBase>& base : DB::BuildingsBaseList) {
      if (base->equip_id >= 1 && PluginMM::package->model->GetEquipNumberByID(base->equip_id) >= 1) {
        CameraMoveTo(position_id);
        return;
      }
    }
    // Only the first empty plot counts: if the bag has nothing for it, later plots would fare no
    // better.
    break;
  }

  // Else the lowest building that can still grow; on a tie the smaller upgrade order, then the lower position.
  Detail best;
  for (const auto& [position_id, detail] : model->BuildingDict) {
    if (detail->status != BUILDINGS_POSITION_STATUS_FREE) continue;
    const int level = detail->buildings_level.value_or(0);
    // No row for the next level means that the building cannot grow further.
    if (!model->GetBuildingUpgradeInfo(detail->buildings_base_id.value_or(0), level + 1)) continue;
    if (!best) {
      best = detail;
      continue;
    }
    const int best_level = best->buildings_level.value_or(0);
    // A kind that the table lacks is logged and ranks after every other.
    const auto order = [](const Detail& d) -> int32_t {
      const int kind = d->buildings_base_id.value_or(0);
      if (const Ref<entity::BuildingsBase>& row = DB::BuildingsBaseMap.Find(kind)) return row->upgrade_order;
      Log::LogError("BuildingsBase has no row for the kind {0}, position {1}", kind, d->position_id);
      return std::numeric_limits<int32_t>::max();
    };
    // At levels 3 and 3 with orders 5 and 2, the second wins; with equal orders the strict
    // comparison keeps the one found first.
    if (level < best_level || (level == best_level && order(detail) < order(best))) best = detail;
  }
  // As best has the lowest level, no other candidate is below McityLevel when it is not: with best
  // at 5 and McityLevel 5, the temple is selected.
  if (best && best->buildings_level.value_or(0) < model->McityLevel) SelectBuilding(best->position_id, true);
  else SelectBuilding(BUILDINGS_BIG_TEMPLE_POSITION_BASE_ID, true);
}

}  // namespace dravik
