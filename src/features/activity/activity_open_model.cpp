/*
 * Keeps the player's list of timed offers in step with the server. The control asks for the whole
 * list when the character comes online and again at the day change. The reply replaces the stored
 * list, and a single change is merged into it; both then raise the update event, so listeners
 * already read the new state.
 */
#include "core/module/plugin_mm.h"
#include "core/time/timer_control.h"
#include "data/defs/activity_defs.h"
#include "features/activity/activity_open_control.h"
#include "features/activity/activity_open_messages.h"
#include "features/role/character_control.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "util/time/time_utils.h"

namespace dravik {

using namespace PackActivityOpen;
using namespace ActivityOpenDef;

void ActivityOpenControl::OnAppInit() {
  PluginMM::character->model->EventOnlined.AddLisenter(this, &ActivityOpenControl::RequestServerInfo);
  PluginMM::timer->DayZeroChangeEvent.Add(this, &ActivityOpenControl::RequestServerInfo);
}

void ActivityOpenControl::RequestServerInfo() { model->RequestActivityInfo(); }

void ActivityOpenModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &ActivityOpenModel::ON_M2C_GET_ACTIVITY_OPEN_LIST);
  OpcodeMap::AddCallback(this, &ActivityOpenModel::ON_M2C_CHANGE_ACTIVITY_OPEN);
}

void ActivityOpenModel::RequestActivityInfo() { Network::SendProbuf<C2M_GET_ACTIVITY_OPEN_LIST>(); }

// The pointer is borrowed from the stored list and may dangle once a new list replaces it.
const activityOpenInfo* ActivityOpenModel::Find(int sort_id, int item_id) const {
  if (!_activity_list) return nullptr;
  for (const Ref<activityOpenInfo>& entry : *_activity_list) {
    if (entry->sort_id == sort_id && entry->subclass_id == item_id) return entry.get();
  }
  return nullptr;
}

bool ActivityOpenModel::IsActivityOpen(int sort_id, int item_id) const {
  const activityOpenInfo* entry = Find(sort_id, item_id);
  if (!entry || entry->open_status != OPEN_STATUS_OPEN) return false;
  if (sort_id != ACTIVITY_OPEN_SORT_GIFT) return true;
  const int32_t close_time = entry->close_time.value_or(0);
  // With a close time of 1000 the pack is open at 999 and closed at 1000; 0 sets no limit.
  return close_time == 0 || TimeUtils::GetServerTimeSec() < close_time;
}

int ActivityOpenModel::GetActivityEndTime(int sort_id, int item_id) const {
  const activityOpenInfo* entry = Find(sort_id, item_id);
  return entry ? entry->close_time.value_or(0) : 0;
}

void ActivityOpenModel::ON_M2C_GET_ACTIVITY_OPEN_LIST(const Ref<M2C_GET_ACTIVITY_OPEN_LIST>& msg) {
  // A reply without entries is a list all the same, so that nobody waits for another.
  _activity_list = msg->info_list ? msg->info_list : Array<Ref<activityOpenInfo>>();
  EventActivityUpdate.Invoke();
}

void ActivityOpenModel::ON_M2C_CHANGE_ACTIVITY_OPEN(const Ref<M2C_CHANGE_ACTIVITY_OPEN>& msg) {
  // From here on HasServerData is true, even if the full list has not come yet.
  if (!_activity_list) _activity_list = Array<Ref<activityOpenInfo>>();
  const Ref<activityOpenInfo>& change = msg->data;
  // Two absent item ids compare equal, so an entry without an item is updated too instead of being
  // added twice.
  const Ref<activityOpenInfo> entry = _activity_list->Find(
      [&](const auto& e) { return e->sort_id == change->sort_id && e->subclass_id == change->subclass_id; });
  if (entry) {
    entry->open_status = change->open_status;
    // An absent close time is copied as well and removes the old one.
    entry->close_time = change->close_time;
  } else {
    _activity_list->push_back(change);
  }
  EventActivityUpdate.Invoke();
}

}  // namespace dravik
