#include "core/module/plugin_mm.h"
#include "data/entity/character.h"
#include "features/activity/period/period_activity_enter_panel.h"
#include "features/activity/period_activity_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/records/active.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

constexpr int kFestival = 7;
constexpr int kStyle = 1;
constexpr int kHour = 3600;

/// The festival, listed as starting `start_in` seconds from now and running a week, for a player with the stamina of a
/// ladder fight.
void ListTheFestival(int start_in) {
  PluginMM::character->model->Character = Make<entity::Character>([](auto& role) { role.vit = 60; });
  const int now = TimeUtils::GetServerTimeSec();
  PluginMM::period_activity->model->ActiveList = Array{Make<PackActive::ActiveList>([&](auto& r) {
    r.active_id = kFestival;
    r.start_time = now + start_in;
    r.end_time = now + start_in + 7 * 24 * kHour;
    r.left_time = now + start_in + 8 * 24 * kHour;
    r.entrace_time = now - 24 * kHour;
    r.entrace_time_second = now - kHour;
  })};
}

PANEL_ROW(PeriodActivityEnterPanel) {
  ListTheFestival(-kHour);
  return ShowNew<PeriodActivityEnterPanel>(kFestival, kStyle);
}

PANEL_ROW(PeriodActivityEnterPanel_NotStarted) {
  ListTheFestival(kHour);
  return ShowNew<PeriodActivityEnterPanel>(kFestival, kStyle);
}

PANEL_ROW(PeriodActivityYuRePanel) {
  return ShowNew<PeriodActivityYuRePanel>(kFestival, kStyle, TimeUtils::GetServerTimeSec() + 2 * 24 * kHour);
}

}  // namespace
}  // namespace dravik
