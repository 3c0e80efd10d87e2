/*
 * Keeps the score awards of the period activities in step with the server and tells listeners when
 * they change. A new activity list makes the model request the awards of each activity that has
 * the award function; the replies, the pushes and the claim results all pass through
 * updateOneInfo, which merges them into one kept record per activity. OnDataUpdate is raised after
 * the merge, so listeners read the new state. The panel opens through the control and reads the
 * same records.
 */
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/activity.h"
#include "data/defs/activity_defs.h"
#include "data/entity/activities/activity.h"
#include "features/activity/period/activity_award_control.h"
#include "features/activity/period/activity_award_panel.h"
#include "features/activity/period/period_activity_control.h"
#include "features/activity/period/period_activity_model.h"
#include "features/activity/score_award_messages.h"
#include "features/shop/charge/charge_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"
#include "resource/lang/lang.h"
#include "ui/common/notice_control.h"

namespace dravik {

using namespace PackScoreAward;

// A score of 150 between 100 and 200 gives 0.5. The result goes below 0 for a score under `base`
// and above 1 for one over `top`, so a caller that needs a fraction must pick the right segment
// first.
float ScoreSegmentPart(int score, int base, int top) {
  if (top <= base) return 1;
  return static_cast<float>(score - base) / static_cast<float>(top - base);
}

void ActivityAwardModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ActivityAwardModel::GetInfo);
  OpcodeMap::AddCallback(this, &ActivityAwardModel::GetReward);
  OpcodeMap::AddCallback(this, &ActivityAwardModel::GetUpdate);
  // The activity list belongs to another module's model, which must therefore exist by the time
  // this runs.
  PluginMM::period_activity->model->EventActivityUpdate.AddLisenter(this, &ActivityAwardModel::onActivityGet);
}

void ActivityAwardModel::onActivityGet() {
  const PeriodActivityControl& activities = *PluginMM::period_activity;
  // The update can be raised while no list is held; then there is nothing to ask for.
  if (!activities.model->ActiveList) return;
  for (const Ref<PackActive::ActiveList>& entry : *activities.model->ActiveList) {
    if (activities.GetAcitveDetail(entry->active_id, ActiveDefs::ACTiVE_SORT_ID_FOR_AWARD)) SendReq(entry->active_id);
  }
}

void ActivityAwardModel::SendReq(int activityid) {
  Network::SendProbuf(Make<C2M_GET_SCORE_AWARD_INFO>([&](auto& r) { r.activity_id = activityid; }));
}

void ActivityAwardModel::SendGetReward(int activityid, int level, int type) {
  Network::SendProbuf(Make<C2M_SCORE_AWARD>([&](auto& r) {
    r.activity_id = activityid;
    // The level and the type each travel as a single byte, so values from 0 to 255 arrive
    // unchanged.
    r.award_level = static_cast<uint8_t>(level & 0xFF);
    r.award_type = static_cast<uint8_t>(type & 0xFF);
  }));
}

Ref<ActivityAwardInfo> ActivityAwardModel::GetAwardInfo(int activityid) const {
  return rewardList.Find([&](const auto& info) { return info->activity_id == activityid; });
}

bool ActivityAwardModel::haveRedflag(int activityid) const {
  const Ref<ActivityAwardInfo> info = GetAwardInfo(activityid);
  // An activity without a record or without levels has nothing to claim and shows no flag.
  if (!info || !info->rewardlist) return false;
  const bool haveplus = PluginMM::charge->model->isPlusCardValid();
  for (const Ref<scoreAwardData>& level : *info->rewardlist) {
    // The statuses are worked out from the kept score, so a record whose score alone has changed
    // can raise the flag.
    if (level->get_normal_status(info->activity_score) == AWARD_STATE_READY ||
        level->get_plus_status(info->activity_score, haveplus) == AWARD_STATE_READY) {
      return true;
    }
  }
  return false;
}

void ActivityAwardModel::updateOneInfo(const activtyInfo& server) {
  Ref<ActivityAwardInfo> info = GetAwardInfo(server.activity_id);
  if (!info) {
    info = New<ActivityAwardInfo>();
    rewardList.push_back(info);
  }
  info->activity_id = server.activity_id;
  info->activity_score = server.activity_score;
  info->end_time = server.end_time;
  // The end of the claims comes from the activity module, not from this message, and is read again
  // at each update.
  info->reward_end_time = PluginMM::period_activity->GetActAwardTime(server.activity_id);
  // A message without levels still updates the score and the times above; the kept levels stay as
  // they are.
  if (!server.datas) return;
  if (!info->rewardlist) {
    info->rewardlist = server.datas;
    return;
  }
  for (const Ref<scoreAwardData>& level : *server.datas) {
    // Levels are matched by id, not by position, and changed in place. The panel's item boxes
    // point at these same objects, so a click sees the new status even before a redraw.
    const Ref<scoreAwardData> kept = info->rewardlist->Find([&](const auto& k) { return k->id == level->id; });
    if (!kept) continue;
    kept->normal_award_status = level->normal_award_status;
    kept->plus_award_status = level->plus_award_status;
  }
}

void ActivityAwardModel::GetInfo(const Ref<M2C_GET_SCORE_AWARD_INFO>& reply) {
  if (reply->list) {
    for (const Ref<activtyInfo>& info : *reply->list) updateOneInfo(*info);
  }
  // Listeners are told even when the reply holds no list, so a window waiting for its answer
  // refreshes either way.
  OnDataUpdate.Invoke();
}

void ActivityAwardModel::GetUpdate(const Ref<M2C_DATA_UPDATE>& push) {
  if (push->list) {
    for (const Ref<activtyInfo>& info : *push->list) updateOneInfo(*info);
  }
  OnDataUpdate.Invoke();
}

void ActivityAwardModel::GetReward(const Ref<M2C_SCORE_AWARD>& reply) {
  updateOneInfo(*reply->info);
  // The claimed level is merged and redrawn before the tip appears.
  OnDataUpdate.Invoke();
  BaseMM::notice->ShowTip(Lang::GetString("heros_tip5"));
}

// An activity that the entrance table lacks names no tree: the table logs it and nothing opens.
void ActivityAwardControl::ShowPanel(int activityid) {
  const Ref<entity::ActiveEntraceBase> entrance = DB::ActiveEntraceBaseMap[activityid];
  if (entrance) ShowNew<ActivityAwardPanel>(activityid, entrance->canvas_stype_id);
}

}  // namespace dravik
