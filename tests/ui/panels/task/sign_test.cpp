#include "core/module/plugin_mm.h"
#include "data/db/tables/task.h"
#include "data/entity/activities/task.h"
#include "features/task/sign/sign_panel_new.h"
#include "features/task/sign_control.h"
#include "tests/ui/panels/panel_rows.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

/// The sample's ten days of 101, of which `claimed` are claimed and the next is claimable or waits for midnight.
Ref<SignPanelNew> SignPanel(int claimed, bool next_claimable) {
  const Array<Ref<entity::SignDetail>> days = PluginMM::sign->model->GetSignList(101);
  const int32_t midnight = TimeUtils::GetServerTimeSec() - TimeUtils::GetServerTimeSec() % 86400 + 86400;
  for (int i = 0; i < days.size(); ++i) {
    days[i]->status = i < claimed ? 2 : i == claimed && next_claimable ? 1 : 0;
    days[i]->can_sign_time = midnight + (i - claimed) * 86400;
  }
  return ShowNew<SignPanelNew>([days](SignPanelInfo& info) {
    info.unique_id = 101;
    info.signlist = days;
  }, [](const Ref<entity::SignDetail>&) {}, [] {});
}

PANEL_ROW(SignPanelNew) { return SignPanel(0, true); }
/// Day 3's hero is featured with the time until it can be claimed.
PANEL_ROW(SignPanelNew_AHeroDayWaits) { return SignPanel(2, false); }
/// The second page, all claimed.
PANEL_ROW(SignPanelNew_AllClaimed) { return SignPanel(10, false); }

}  // namespace
}  // namespace dravik
