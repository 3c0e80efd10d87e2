#include "features/role/counter_model.h"

#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character_messages.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackCounters;

namespace {

std::string SubKey(int32_t counter_id, int32_t sub_id) { return Format("{0}-{1}", counter_id, sub_id); }

/// Whether its refresh time has come; none is scheduled at 0.
bool IsDue(const Optional<int32_t>& update_sec) {
  const int32_t at = update_sec.value_or(0);
  return at != 0 && at < TimeUtils::GetServerTimeSec();
}

}  // namespace

void CounterModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  AddCallback<M2C_COUNTER_GET_COUNTER>(
      {this, [this](auto reply) { RecvCounts(reply->counters, reply->sub_counters); }});
  AddCallback<B2C_COUNTER_GET_COUNTER>({this, [this](auto reply) { RecvCounts(reply->counters, nullptr); }});
  AddCallback<M2C_COUNTER_UPDATE>({this, [this](auto push) { RecvCounts(push->counters, push->sub_counters); }});
  AddCallback<M2C_COUNTER_AD_RESET_TIMES>({this, [this](auto reply) { RecvAdReset.Invoke(reply->base_id); }});
}

void CounterModel::OnRestart() {
  counters.clear();
  subcounters.clear();
}

void CounterModel::SendGetCounter() {
  Network::SendProbuf<C2B_COUNTER_GET_COUNTER>();
  Network::SendProbuf<C2M_COUNTER_GET_COUNTER>();
}

void CounterModel::SendC2M_CHARACTERS_GET_OVERDAY_DATA() {
  Network::SendProbuf<PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA>();
}

void CounterModel::SendC2M_COUNTER_AD_RESET_TIMES(int32_t base_id) {
  Network::SendProbuf(Make<C2M_COUNTER_AD_RESET_TIMES>([&](auto& r) { r.base_id = base_id; }));
}

void CounterModel::RecvCounts(const SharedArray<Ref<counter>>& list, const SharedArray<Ref<SubCounter>>& sub_list) {
  for (const auto& entry : list) counters[entry->base_id] = entry;
  for (const auto& entry : sub_list) subcounters[SubKey(entry->base_id, entry->subcounter_id)] = entry;
  CountersChangeEvent.Invoke();
}

void CounterControl::OnAppInit() {
  counter_update_day = TimeUtils::GetServerTimeAsDateTime().DayOfYear();
  PluginMM::timer->model->OnGetServerTimeEvent.AddLisenter(this, &CounterControl::OnServerTime);
}

void CounterControl::OnServerTime() {
  // Until the server's time comes the day is the device's, which the server's need not share.
  if (std::exchange(day_from_server, true)) return;
  counter_update_day = TimeUtils::GetServerTimeAsDateTime().DayOfYear();
}

void CounterControl::CheckNewDay() {
  // By the day of the year alone, so a new year waits until its day passes the stored one.
  const int day = TimeUtils::GetServerTimeAsDateTime().DayOfYear();
  if (day <= counter_update_day) return;
  counter_update_day = day;
  model->SendC2M_CHARACTERS_GET_OVERDAY_DATA();
}

Ref<counter> CounterControl::GetCounter(int32_t counter_id) {
  CheckNewDay();
  const auto found = model->counters.find(counter_id);
  if (found == model->counters.end()) return nullptr;
  if (IsDue(found->second->update_sec)) model->SendGetCounter();
  return found->second;
}

Ref<SubCounter> CounterControl::GetSubCounter(int32_t counter_id, int32_t sub_id) {
  CheckNewDay();
  const auto found = model->subcounters.find(SubKey(counter_id, sub_id));
  if (found == model->subcounters.end()) return nullptr;
  if (IsDue(found->second->update_sec)) model->SendGetCounter();
  return found->second;
}

int32_t CounterControl::GetRemainTime(int32_t counter_id) {
  const Ref<counter> entry = GetCounter(counter_id);
  return entry ? std::max(entry->now_storeup_count - entry->count, 0) : 0;
}

bool CounterControl::HasRemainTime(int32_t counter_id) { return counter_id == 0 || GetRemainTime(counter_id) > 0; }

}  // namespace dravik
