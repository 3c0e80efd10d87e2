/*
 * Caches the sign-in calendars that the server sends and answers questions from that cache. An
 * update of the activities makes the model request a calendar for each listed activity whose
 * sign-in is open. Each reply replaces the cached calendar and raises OnSignUpdate, on which the
 * panel refreshes. Signing only sends a request, so the cache and the red flag change when the
 * next calendar arrives.
 */
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/activity_sign_messages.h"
#include "features/activity/period/activity_sign_control.h"
#include "features/activity/period/activity_sign_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"

namespace dravik {

using namespace PackActivitySign;

void ActivitySignModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ActivitySignModel::RecvDaiSignInfo);
  OpcodeMap::AddCallback(this, &ActivitySignModel::OnGetDaySignReward);
  PluginMM::period_activity->model->EventActivityUpdate.AddLisenter(this, &ActivitySignModel::onActivityGet);
}

void ActivitySignModel::onActivityGet() {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  const auto& list = activities.model->ActiveList;
  if (!list) return;
  for (const Ref<PackActive::ActiveList>& entry : *list) {
    const int id = entry->active_id;
    // Being open is not enough: the activity must also have a sign-in row before a request goes
    // out.
    if (activities.IsActiveFuncOpen(id, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN) &&
        activities.GetAcitveDetail(id, ActiveDefs::ACTiVE_SORT_ID_FOR_SIGN)) {
      SendGetDaySignInfo(id);
    }
  }
}

void ActivitySignModel::SendGetDaySignInfo(int activityid) {
  Network::SendProbuf(Make<C2M_ACTIVITYSIGN_GET_INFO>([&](auto& r) { r.active_id = activityid; }));
}

void ActivitySignModel::SendDaySign(int activityid, int datetime, int use_equip) {
  Network::SendProbuf(Make<C2M_ACTIVITYSIGN_SIGN>([&](auto& r) {
    r.active_id = activityid;
    r.datetime = datetime;
    r.use_equip = use_equip;
  }));
}

void ActivitySignModel::RecvDaiSignInfo(const Ref<M2C_ACTIVITYSIGN_GET_INFO>& reply) {
  // Stored before the event is raised, because the panel reads the calendar back through
  // GetSignInfo.
  daysignInfoDic[reply->active_id] = reply;
  OnSignUpdate.Invoke(reply->active_id);
}

Ref<M2C_ACTIVITYSIGN_GET_INFO> ActivitySignModel::GetSignInfo(int activityid) const {
  const auto found = daysignInfoDic.find(activityid);
  return found == daysignInfoDic.end() ? nullptr : found->second;
}

// With three logged-in days and the first two signed, the third gives true if the activity has a
// row for it. A logged-in day without a row does not count. A null signed_day reads as nothing
// signed yet, while a missing calendar gives false.
bool ActivitySignModel::haveNotSignDay(int activityid) const {
  const Ref<M2C_ACTIVITYSIGN_GET_INFO> info = GetSignInfo(activityid);
  if (!info || !info->login_day) return false;
  for (const int32_t day : *info->login_day) {
    if (info->signed_day && info->signed_day->Contains(day)) continue;
    for (const Ref<entity::ActivitySign>& row : DB::ActivitySignList) {
      if (row->active_id == activityid && row->dayNum() == day) return true;
    }
  }
  return false;
}

void ActivitySignControl::ShowPanel(int activityid) {
  ShowNew<ActivitySignPanel>(activityid, DB::ActiveEntraceBaseMap[activityid]->canvas_stype_id);
}

}  // namespace dravik
