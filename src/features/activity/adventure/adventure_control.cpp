/*
 * Answers the adventure's red dot and opens its windows. The red dot and the map window first look
 * up the activity's adventure function, whose param is the map number that keys the rows and the
 * model's points. Point states come from the model, so what is shown depends on the server's last
 * reply.
 */
#include "features/activity/adventure/adventure_control.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/adventure/adventure_enter_panel.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/activity/adventure/adventure_panel.h"
#include "features/activity/adventure/adventure_result_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "util/time/time_utils.h"

namespace dravik {

using ActiveDefs::ACTiVE_SORT_ID_FOR_ADVENTURE;

bool AdventureControl::HasRedDot(int activety_id) const {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  const Ref<entity::ActiveEntraceFunction> function =
      activities.GetAcitveDetail(activety_id, ACTiVE_SORT_ID_FOR_ADVENTURE);
  if (!function || !activities.IsActiveFuncStart(activety_id, ACTiVE_SORT_ID_FOR_ADVENTURE)) return false;
  const int64_t now = TimeUtils::GetServerTimeSec();
  for (const Ref<entity::Adventure>& row : DB::AdventureList) {
    // The list holds the points of every map, so those of other maps are passed over.
    if (row->parent_sort_id != function->param) continue;
    // Null until the server's points for this map are stored, so no dot shows before that.
    const Ref<PackAdventure::pointData> point = model->GetPointData(row->parent_sort_id, row->point_id);
    // A point without an opening time never calls for the player.
    if (point && point->status == AdventureDefs::POINT_STATUS_ENABLE && point->open_time && *point->open_time <= now) {
      return true;
    }
  }
  return false;
}

void AdventureControl::ShowAdventurePanel(int activety_id, int left_start_time, bool in_small_mode) {
  const Ref<entity::ActiveEntraceFunction> function =
      PluginMM::period_activity->GetAcitveDetail(activety_id, ACTiVE_SORT_ID_FOR_ADVENTURE);
  // An activity without an adventure function opens nothing.
  if (!function) return;
  // A missing row falls back to style 1 and so to period_act_1_adventure; style 3 gives
  // period_act_3_adventure.
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap[activety_id];
  ShowNew<AdventurePanel>(
      AdventurePanel::Opening{.tree = Format("period_act_{0}_adventure", activity ? activity->canvas_stype_id : 1),
                              .parent_sort_id = function->param,
                              .activity_id = activety_id,
                              .left_start_time = static_cast<float>(left_start_time),
                              .in_full_mode = in_small_mode});
}

void AdventureControl::ShowEnterPanel(const Ref<PackAdventure::pointData>& server_data, int parent_sort_id,
                                      int act_id) {
  // The reply is announced through the model's EventToplistUpdate, so the window can open before
  // the board is there. `server_data` must not be null.
  model->GetToplistInfo(parent_sort_id, server_data->point_id);
  ShowOne<AdventureEnterPanel>(parent_sort_id, act_id, server_data->point_id);
}

void AdventureControl::CloseEnterPanel() {
  const Ref<AdventureEnterPanel> panel = FindOne<AdventureEnterPanel>();
  // With no such window, or one already hidden, the call does nothing.
  if (panel && panel->Visible()) panel->Hide();
}

void AdventureControl::ShowTollgateResultPanel() { ShowNew<AdventureResultPanel>(); }

}  // namespace dravik
