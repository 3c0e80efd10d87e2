/*
 * Keeps the current event offer and its star groups in step with the server's messages, and
 * answers questions about them. The send methods change nothing locally; the receive handlers
 * build a fresh offer or alter one star group, and raise events for the windows once the data is
 * in place. The queries join the offer with the event and stage tables, and treat a missing offer
 * as closed or empty. A star change also leaves the group's earlier state in last_starinfo, for a
 * window shown at once or later.
 */
#include "core/log/log.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "core/unlock/func_open_control.h"
#include "data/db/tables/activity.h"
#include "data/db/tables/campaign/tollgate.h"
#include "data/defs/common_defs.h"
#include "data/defs/open_func_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/character.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_messages.h"
#include "features/activity/event/event_tollgate_utils.h"
#include "features/activity/event_control.h"
#include "features/bag/item_utils.h"
#include "features/lineup/zhenrong_control.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/network.h"
#include "net/dispatch/opcode_map.h"
#include "util/time/time_utils.h"

namespace dravik {

using PackEvent::C2M_EVENT_ADD_CHALLENGE_TIME;
using PackEvent::C2M_EVENT_CHANGE;
using PackEvent::C2M_EVENT_LIST;
using PackEvent::C2M_EVENT_USE_EQUIP_CHANGE;
using PackEvent::ChEventStarGroup;
using PackEvent::M2C_EVENT_CHANGE;
using PackEvent::M2C_EVENT_LIST;
using PackEvent::M2C_EVENT_UPDATE_STAR_GROUP;

namespace {

/// The slots of an offer; a list of another length is logged and taken as it is.
constexpr int kSlots = 3;
/// The market entry of slot 1; the next slots follow.
constexpr int kFirstChallengeEntry = 30;
/// Every drop of a stage, for the rewards of an event.
constexpr int kAllDrops = 99;
// The same campaign mode that EventEnterPanel uses for its power check, so the count of beatable
// stages agrees with the stages it draws in white.
constexpr int kEventCampaignMode = 2;

bool IsOpen() { return PluginMM::funopen->IsFuncOpen(OpenFuncDefs::ID_EVENT); }

}  // namespace

void EventModel::OnAppInit() {
  OpcodeMap::AddCallback(this, &EventModel::RecvList);
  OpcodeMap::AddCallback(this, &EventModel::RecvChange);
  OpcodeMap::AddCallback(this, &EventModel::RecvStarChange);
}

void EventModel::SendGetList() { Network::SendProbuf<C2M_EVENT_LIST>(); }

void EventModel::SendChange() { Network::SendProbuf<C2M_EVENT_CHANGE>(); }

void EventModel::SendChangeEquip(int equipid) {
  Network::SendProbuf(Make<C2M_EVENT_USE_EQUIP_CHANGE>([&](auto& r) { r.equip_id = equipid; }));
}

void EventModel::SendAddChanllegeNum(int shopid, int num) {
  Network::SendProbuf(Make<C2M_EVENT_ADD_CHALLENGE_TIME>([&](auto& r) {
    r.shop_id = shopid;
    r.num = num;
  }));
}

void EventModel::RecvList(const Ref<M2C_EVENT_LIST>& reply) {
  // A new object drops the star groups held so far, and details fetched earlier through
  // GetEventInfo are no longer updated. It must exist before updateEvent, which writes into it.
  event_data = New<EventData>();
  event_data->next_types = reply->sub_type_ids ? *reply->sub_type_ids : Array<int32_t>{};
  event_data->is_first = reply->is_first.value_or(0) == 1;
  updateEvent(reply->data);
  event_data->timeout = reply->expire;
  event_data->next_rare_flag = reply->next_rare.value_or(0) == 1;
  event_data->use_normal_equip_times = reply->use_normal_equip_times;
  OnDataUpdate.Invoke();
}

void EventModel::RecvChange(const Ref<M2C_EVENT_CHANGE>& reply) {
  event_data = New<EventData>();
  event_data->next_types = reply->sub_type_ids ? *reply->sub_type_ids : Array<int32_t>{};
  event_data->is_first = false;
  updateEvent(reply->data);
  event_data->timeout = reply->expire;
  event_data->use_normal_equip_times = reply->use_normal_equip_times;
  // Raised last, so that handlers read a complete offer.
  if (reply->op_type == PackEvent::OP_TYPE_ROLL) OnChangeResp.Invoke();
  if (reply->op_type == PackEvent::OP_TYPE_REFRESH) OnDataUpdate.Invoke();
}

void EventModel::updateEvent(const SharedArray<Ref<PackEvent::EventDetail>>& data) {
  event_data->events.clear();
  if (!data) return;
  // An empty list is a valid answer and is not logged.
  if (!data->empty() && data->size() != kSlots) Log::LogError(Format("事件数量不对:{0}", data->size()));
  for (int i = 0; i < data->size(); ++i) {
    const PackEvent::EventDetail& entry = *(*data)[i];
    const auto detail = New<dravik::EventDetail>();
    detail->id = entry.id;
    detail->tollgate_id_max = entry.tollgate_id_max;
    detail->color_sort_id = entry.color_sort_id.value_or(0);
    detail->tollgate_id_passed = entry.tollgate_id_passed;
    detail->challenge_time = entry.challenge_time;
    // The purchase goes by position, not by event id: the first slot gets 30 and the third 32. The
    // entries must therefore keep the order in which the server sent them.
    detail->add_num_shopid = kFirstChallengeEntry + i;
    event_data->events.push_back(detail);
  }
}

// Stores the new star and rate, and keeps the state before them in last_starinfo so that a window
// can show the change.
void EventModel::RecvStarChange(const Ref<M2C_EVENT_UPDATE_STAR_GROUP>& reply) {
  const ChEventStarGroup& group = *reply->star_group;
  // Cleared first, so that an event left over from an earlier change is not shown with this one.
  changeEventbase = nullptr;
  const Ref<EventStarInfo> held =
      event_data
          ? event_data->starlist.Find([&](const auto& info) { return info->star_group_id == group.star_group_id; })
          : nullptr;
  // The old values are copied before the two assignments overwrite them; sharing the object would
  // make the old and the new state the same.
  if (held) {
    *last_starinfo = *held;
    held->star = group.star;
    held->up_star_rate = group.up_star_rate;
  } else {
    if (event_data) {
      event_data->starlist.push_back(Make<EventStarInfo>([&](auto& info) {
        info.star_group_id = group.star_group_id;
        info.star = group.star;
        info.up_star_rate = group.up_star_rate;
      }));
    }
    *last_starinfo = EventStarInfo{};
    // A group not held before counts as having stood at star 1 with rate 0.
    last_starinfo->star_group_id = group.star_group_id;
  }
  // A group that stood at the top star already has nothing to tell.
  if (last_starinfo->star >= EventTollgateUtils::MaxStar &&
      last_starinfo->getStarRate(EventTollgateUtils::MaxStar) > 99) {
    return;
  }
  const Ref<entity::EventBase> row = DB::EventBaseMap[reply->event_id];
  const Ref<entity::SceneBase>& scene = PluginMM::scene->model->SceneBase;
  const bool home = scene && scene->scene_sort_id == SceneDefs::SCENE_SORT_ID_NORMAL_MCITY;
  // An event that the tables lack (the table logs its id) has no window to show, now or later: its group keeps the
  // change all the same, and the windows that list the group hear of it.
  if (row && home) {
    control->ShowEventStarUpdatePanel(last_starinfo, row);
  } else {
    // Outside the home scene the row waits here beside last_starinfo, and no window is opened from
    // this method.
    changeEventbase = row;
  }
  OnStarChange.Invoke();
}

// Entries whose row is missing from the table count as absent, so the baseinfo() of a returned
// entry can be used without a null test.
Ref<EventDetail> EventModel::GetEventInfo(int eventid) const {
  if (!event_data) return nullptr;
  return event_data->events.Find([&](const Ref<EventDetail>& entry) {
    const Ref<entity::EventBase> row = DB::EventBaseMap.Find(entry->id);
    return row && row->id == eventid;
  });
}

// Together with CanRollEvent this splits time at the end of the offer. With an end of 1000, second
// 999 still allows entry, and from second 1000 on only a roll is possible. Without an offer from
// the server both are false.
bool EventModel::CanEnter() const {
  return IsOpen() && event_data && event_data->timeout > 0 && !event_data->events.empty() &&
         event_data->timeout - TimeUtils::GetServerTimeSec() > 0;
}

bool EventModel::CanRollEvent() const {
  return IsOpen() && event_data && (event_data->timeout < 1 || event_data->timeout - TimeUtils::GetServerTimeSec() < 1);
}

// Both numbers are summed over the whole offer before the smaller is taken: 6 challenges and 4
// beatable stages give 4. Stages that are passed or lack a campaign row are not counted.
int EventModel::GetRedflagTollgateNum() const {
  if (!event_data) return 0;
  const Ref<ZhenRongDetail> lineup =
      PluginMM::zhenrong->GetZhenrongByWanfa(ZhenrongUtils::ZHENRONG_ATTACK, kEventCampaignMode);
  if (!lineup) return 0;
  const int power = lineup->fight_capacity;
  int beatable = 0;
  int challenges = 0;
  for (const Ref<EventDetail>& entry : event_data->events) {
    for (const Ref<entity::EventTollgate>& stage : DB::EventTollgateList) {
      if (stage->event_id != entry->id) continue;
      const Ref<entity::TollgateBase> row = stage->tollgateinfo();
      const bool passed = entry->tollgate_id_passed && entry->tollgate_id_passed->Contains(stage->tollgate_id);
      if (row && power >= row->fight_capacity && !passed) ++beatable;
    }
    challenges += entry->challenge_time;
  }
  return std::min(challenges, beatable);
}

// Never null. The fallback is a fresh object that is not added to the list, so writing to it
// changes nothing in the model.
Ref<EventStarInfo> EventModel::GetStarInfo(int groupid) const {
  if (event_data) {
    if (const auto held = event_data->starlist.Find([&](const auto& info) { return info->star_group_id == groupid; }))
      return held;
  }
  return Make<EventStarInfo>([&](auto& info) { info.star_group_id = groupid; });
}

// Gives the rows of the forecast types that the player's campaign progress already allows, grouped
// in the order of next_types.
Array<Ref<entity::EventBase>> EventModel::GetForecastEventList() const {
  Array<Ref<entity::EventBase>> rows;
  if (!event_data) return rows;
  const int reached = PluginMM::character->model->Character->max_tollgate_id;
  for (const int32_t type : event_data->next_types) {
    for (const Ref<entity::EventBase>& row : DB::EventBaseList) {
      if (row->event_sub_type == type && row->tollgate_id_min <= reached) rows.push_back(row);
    }
  }
  return rows;
}

void EventModel::GetRewardListFromEvent(std::map<int32_t, Ref<ItemBoxInfo>>& itemdic,
                                        const Array<Ref<entity::EventBase>>& eventlist) {
  for (const Ref<entity::EventBase>& event : eventlist) {
    for (const Ref<entity::EventTollgate>& stage : DB::EventTollgateList) {
      if (stage->event_id != event->id || !stage->tollgateinfo()) continue;
      for (const Ref<ItemBoxInfo>& item : EventTollgateUtils::GetTollgateDropItem(*stage->tollgateinfo(), kAllDrops)) {
        // The first item found for an id stays, including one that the caller put in before;
        // amounts from further stages are not added up.
        itemdic.try_emplace(item->baseinfo->id, item);
      }
    }
  }
}

}  // namespace dravik
