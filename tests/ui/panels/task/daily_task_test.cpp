#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/character.h"
#include "features/role/character_control.h"
#include "features/task/daily/daily_task_control.h"
#include "features/task/daily/daily_task_panels.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// A task of the sample's, two of five tasks on the way to the special task.
Ref<DailyTaskInfo> DailyTaskOf(int32_t id, int32_t status = 0, int32_t cool_seconds = 0) {
  const auto task = New<DailyTaskInfo>();
  task->id = id;
  task->value = 1;
  task->target = 3;
  task->status = status;
  task->next_rare_son = 2;
  task->next_rare_mom = 5;
  task->rare_id = 30900;
  if (cool_seconds > 0) task->next_refresh_time = TimeUtils::GetServerTimeSec() + cool_seconds;
  return task;
}

PANEL_ROW(DailyTaskPanel) { return DailyTaskPanel::ShowPanel(DailyTaskOf(30101)); }
/// The arena's task, a row an arena level, turned to the player's.
PANEL_ROW(DailyTaskPanel_TheArenasLevels) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.arena_level = 2; });
  return DailyTaskPanel::ShowPanel(DailyTaskOf(30104));
}
PANEL_ROW(DailyTaskCdPanel) { return DailyTaskCdPanel::ShowPanel(DailyTaskOf(30103, 2, 2 * 60 * 60)); }
PANEL_ROW(DailyTaskSpPanel) { return DailyTaskSpPanel::ShowPanel(DB::TaskBaseMap[30900]); }

}  // namespace
}  // namespace dravik
