#include "features/activity/period/period_activity_enter_panel.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/entity/activities/activity.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"

namespace dravik {

bool PeriodActivityEnterPanel::IsTollgateLimit(int active_id) {
  const Ref<entity::ActiveEntraceBase> activity = DB::ActiveEntraceBaseMap[active_id];
  if (!activity || activity->pass_tollgate_id <= 0) return false;
  const auto& progress = PluginMM::tollgate->model->_tollgote_info;
  return progress && progress->pass_tollgate_id < activity->pass_tollgate_id;
}

}  // namespace dravik
