/*
 * Keeps the server's latest answers about period activities: the list, the player's scores and the
 * stage records. Requests return no data to their caller; the answer arrives later in a handler
 * registered at start-up. The list, score and stage handlers store the answer first and raise
 * their event after, so a listener that reads the model sees the new data.
 */
#include "features/activity/period/period_activity_model.h"

#include "core/module/plugin_mm.h"
#include "features/campaign/tollgate_messages.h"
#include "features/mail/mail_box_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/active.h"

namespace dravik {

using namespace PackActive;

/// The mailbox's list of the modes' rewards, where the activity rewards are put.
constexpr uint32_t kOtherRewards = 3;

void PeriodActivityModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &PeriodActivityModel::ON_M2C_GET_ACTIVE_ENTRACE_INFO);
  OpcodeMap::AddCallback(this, &PeriodActivityModel::ON_M2C_GET_ACTIVE_ENTRACE_CHANGE);
  OpcodeMap::AddCallback(this, &PeriodActivityModel::ON_M2C_TOLLGATE_ACTIVE_INFO);
  OpcodeMap::AddCallback(this, &PeriodActivityModel::RecvM2C_GET_ACTIVE_SEND_ACTIVE_AWARD);
}

// No event is raised here, so a listener keeps what it last read until the next list arrives.
void PeriodActivityModel::OnRestart() {
  ActiveList = nullptr;
  Act_Tollgate_Map.clear();
  // The next first entry, after a change of account, waits for that account's list.
  activity_get = false;
}

void PeriodActivityModel::RequestActivityInfo() {
  Network::SendProbuf<C2M_GET_ACTIVE_ENTRACE_INFO>();
  Network::SendProbuf<C2M_GET_ACTIVE_ENTRACE_CHANGE>();
}

void PeriodActivityModel::GetTollgateInfo(int act_id) {
  Network::SendProbuf(Make<PackTollgate::C2M_TOLLGATE_ACTIVE_INFO>([&](auto& r) { r.active_id = act_id; }));
}

// An entry with a score of 120 gives 120; a missing entry gives 0, which a caller can't tell from
// a real score of 0.
int PeriodActivityModel::GetTotalScore(int act_id) const {
  if (!SelfActiveData) return 0;
  const Ref<ActiveChange> entry = SelfActiveData->Find([&](const auto& e) { return e->active_id == act_id; });
  return entry ? *entry->score : 0;
}

void PeriodActivityModel::SendC2M_GET_ACTIVE_SEND_ACTIVE_AWARD() {
  Network::SendProbuf<C2M_GET_ACTIVE_SEND_ACTIVE_AWARD>();
}

// The flag turns true whatever the list holds, so an account without activities does not keep the
// first entry waiting.
void PeriodActivityModel::ON_M2C_GET_ACTIVE_ENTRACE_INFO(const Ref<M2C_GET_ACTIVE_ENTRACE_INFO>& reply) {
  ActiveList = reply->active_list;
  activity_get = true;
  EventActivityUpdate.Invoke();
}

void PeriodActivityModel::ON_M2C_GET_ACTIVE_ENTRACE_CHANGE(const Ref<M2C_GET_ACTIVE_ENTRACE_CHANGE>& reply) {
  SelfActiveData = reply->active_change;
  EventSelfDataUpdate.Invoke();
}

// A newer record replaces the one of the same activity and leaves the others in place.
void PeriodActivityModel::ON_M2C_TOLLGATE_ACTIVE_INFO(const Ref<PackTollgate::M2C_TOLLGATE_ACTIVE_INFO>& reply) {
  Act_Tollgate_Map[reply->active_id] = reply;
  EventTollgateUpdate.Invoke(reply->active_id);
}

// The answer's content is not read: its arrival is the signal to fetch the mailbox list, which
// could still lack the rewards if asked for earlier.
void PeriodActivityModel::RecvM2C_GET_ACTIVE_SEND_ACTIVE_AWARD(const Ref<M2C_GET_ACTIVE_SEND_ACTIVE_AWARD>&) {
  PluginMM::mailbox->model->SendC2M_REWARD_GET_OTHER(kOtherRewards);
}

}  // namespace dravik
