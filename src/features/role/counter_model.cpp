/*
 * Holds the usage counts that the server last sent and tells how many uses are left. Replies and
 * pushes alike end in `RecvCounts`, which merges them into two maps and fires the change event.
 * Screens read through the control, where a look-up does more than read: it may ask for a new
 * day's data, and for fresh counts when the entry it found is overdue. The timer's server-time
 * event resets the record of asks and answers and corrects the stored day.
 */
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

// The dash keeps pairs apart that plain digits would merge: 1 and 23 give "1-23", 12 and 3 give
// "12-3".
std::string SubKey(int32_t counter_id, int32_t sub_id) { return Format("{0}-{1}", counter_id, sub_id); }

/// The server's date now, by its wall clock.
DateTime ServerDate() { return TimeUtils::GetServerTimeAsDateTime().Date(); }

}  // namespace

int32_t UsesLeft(const Ref<counter>& counter) {
  // With 5 stored and 7 counted the difference is -2, which the clamp turns into 0.
  return counter ? std::max(*counter->now_storeup_count - *counter->count, 0) : 0;
}

int32_t UsesLeft(const Ref<SubCounter>& counter) {
  return counter ? std::max(*counter->now_storeup_count - *counter->count, 0) : 0;
}

std::string UsesText(const Ref<counter>& counter, std::string_view icon) {
  return Format("{0}{1}/{2}", icon, UsesLeft(counter), counter ? int32_t{*counter->now_storeup_count} : 0);
}

std::string UsesText(const Ref<SubCounter>& counter, std::string_view icon) {
  return Format("{0}{1}/{2}", icon, UsesLeft(counter), counter ? int32_t{*counter->now_storeup_count} : 0);
}

void CounterModel::OnAppInit() {
  using OpcodeMap::AddCallback;
  // The answer is booked before the counts go out: `RecvCounts` fires the change event, and a
  // listener that reads an overdue counter there could otherwise ask again.
  AddCallback<M2C_COUNTER_GET_COUNTER>({this, [this](auto reply) {
    RecvAnswer();
    RecvCounts(reply->counters, reply->sub_counters);
  }});
  AddCallback<B2C_COUNTER_GET_COUNTER>({this, [this](auto reply) {
    RecvAnswer();
    // No sub-counters come with this reply, so the stored ones stay as they are.
    RecvCounts(reply->counters, nullptr);
  }});
  // A push answers no ask, so it leaves the awaited answers and the answer time alone.
  AddCallback<M2C_COUNTER_UPDATE>({this, [this](auto push) { RecvCounts(push->counters, push->sub_counters); }});
  // Passes on the id alone; the stored counts change only with a count message.
  AddCallback<M2C_COUNTER_AD_RESET_TIMES>({this, [this](auto reply) { RecvAdReset.Invoke(reply->base_id); }});
}

void CounterModel::OnRestart() {
  counters.clear();
  subcounters.clear();
  _answers_awaited = 0;
  _answered_at = 0;
}

void CounterModel::SendGetCounter() {
  Network::SendProbuf<C2B_COUNTER_GET_COUNTER>();
  Network::SendProbuf<C2M_COUNTER_GET_COUNTER>();
}

void CounterModel::RefreshIfDue(const Optional<int32_t>& update_sec) {
  const int64_t at = update_sec.value_or(0);
  // With a refresh time of 1000, second 1000 is still too early and second 1001 asks, unless an
  // answer came at 1000 or later. A missing time counts as 0 and never asks.
  if (at == 0 || at >= TimeUtils::GetServerTimeSec() || at <= _answered_at || _answers_awaited > 0) return;
  // One for each request in `SendGetCounter`; the two must change together.
  _answers_awaited = 2;
  SendGetCounter();
}

void CounterModel::OnServerTime() {
  // A lost answer holds no ask back for longer than a sync either.
  _answers_awaited = 0;
  _answered_at = 0;
}

void CounterModel::RecvAnswer() {
  // `SendGetCounter` can also be called directly, which sets no count, so an answer may come while
  // none is awaited.
  if (_answers_awaited > 0) --_answers_awaited;
  _answered_at = TimeUtils::GetServerTimeSec();
}

void CounterModel::SendC2M_CHARACTERS_GET_OVERDAY_DATA() {
  Network::SendProbuf<PackCharacter::C2M_CHARACTERS_GET_OVERDAY_DATA>();
}

void CounterModel::SendC2M_COUNTER_AD_RESET_TIMES(int32_t base_id) {
  Network::SendProbuf(Make<C2M_COUNTER_AD_RESET_TIMES>([&](auto& r) { r.base_id = base_id; }));
}

void CounterModel::RecvCounts(const SharedArray<Ref<counter>>& list, const SharedArray<Ref<SubCounter>>& sub_list) {
  // The new record replaces the old one rather than filling it, so a `Ref` taken earlier keeps the
  // old numbers.
  for (const auto& entry : list) counters[entry->base_id] = entry;
  for (const auto& entry : sub_list) subcounters[SubKey(entry->base_id, entry->subcounter_id)] = entry;
  CountersChangeEvent.Invoke();
}

void CounterControl::OnAppInit() {
  counter_update_day = ServerDate();
  PluginMM::timer->model->OnGetServerTimeEvent.AddLisenter(this, &CounterControl::OnServerTime);
}

void CounterControl::OnServerTime() {
  model->OnServerTime();
  // Until the server's time comes the day is the device's, which the server's need not share. A time that put the day
  // ahead of the server's gives way to the server's, or the server's own turn would find no later day.
  const DateTime today = ServerDate();
  // `exchange` yields the flag's old value, so the first server time sets the day whatever it is.
  // Later ones only move it back: a later date is left for `CheckNewDay`, which needs the
  // difference to send its request.
  if (!std::exchange(day_from_server, true) || today < counter_update_day) counter_update_day = today;
}

void CounterControl::CheckNewDay() {
  const DateTime today = ServerDate();
  if (today <= counter_update_day) return;
  // Stored before the request goes out, so further look-ups on the same day send nothing.
  counter_update_day = today;
  model->SendC2M_CHARACTERS_GET_OVERDAY_DATA();
}

Ref<counter> CounterControl::GetCounter(int32_t counter_id) {
  CheckNewDay();
  const auto found = model->counters.find(counter_id);
  if (found == model->counters.end()) return nullptr;
  // The request is only sent here: the caller gets the stored counts now and hears of new ones
  // through `CountersChangeEvent`.
  model->RefreshIfDue(found->second->update_sec);
  return found->second;
}

Ref<SubCounter> CounterControl::GetSubCounter(int32_t counter_id, int32_t sub_id) {
  CheckNewDay();
  const auto found = model->subcounters.find(SubKey(counter_id, sub_id));
  if (found == model->subcounters.end()) return nullptr;
  model->RefreshIfDue(found->second->update_sec);
  return found->second;
}

int32_t CounterControl::GetRemainTime(int32_t counter_id) { return UsesLeft(GetCounter(counter_id)); }

// Counter 0 is decided before any look-up, so it sends no request.
bool CounterControl::HasRemainTime(int32_t counter_id) { return counter_id == 0 || GetRemainTime(counter_id) > 0; }

}  // namespace dravik
