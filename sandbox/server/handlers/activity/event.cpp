// The event stages: three events offered until the offer expires, a free roll of a new offer once it has, a roll at
// once for the roll coin, challenges bought with tickets or in the market, and the star group whose stars rise with
// its wins. The draws are a stand-in: the player's count of rolls seeds a shuffle of the events that have stages, so
// that the kinds of the next roll's events can be told in advance, and each win of a star-group event raises its
// chance by a fixed step.

#include <random>

#include "data/defs/mode_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/event/event_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/store.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackEvent;

/// A player's offer and star groups.
struct EventStages : IPBData {
  RECORD(EventStages);
  FIELD(1, Required<int32_t>, expire);      ///< The offer's end in server seconds.
  FIELD(2, Repeated<EventDetail>, events);  ///< The offer, slot 1 first.
  FIELD(3, IntHash<ChEventStarGroup>, star_groups);
  FIELD(4, Required<int32_t>, rolls);  ///< Rolls made, which seed the next draw.

  static void Seed(Session& session, EventStages& stages);
};

namespace {

constexpr int kSlots = 3;
constexpr int32_t kFirstChallengeEntry = 30;
constexpr int32_t kRollCoin = 21010116;
constexpr int32_t kTicket = 21010342;
constexpr int32_t kOfferDays = 2;
/// Fewer than an event's stages, so that the player may buy more.
constexpr int32_t kChallenges = 2;
/// The first offer: a raid, the star group's first trial and the star-sign trial.
constexpr int32_t kFirstOffer[kSlots] = {1, 8, 12};
/// A star-group event's win raises the group's chance by this many percent; a full chance is the next star.
constexpr int32_t kStarStep = 40;
constexpr int32_t kFullChance = 100;
constexpr int32_t kTopStar = 4;

Array<Ref<entity::EventTollgate>> EventStagesOf(int32_t event_id) {
  return SampleRows<entity::EventTollgate>("EventTollgate").Where([&](const auto& row) {
    return row->event_id == event_id;
  });
}

Ref<entity::EventBase> EventRow(int32_t id) {
  return FindSampleRow<entity::EventBase>("EventBase", [&](const auto& row) { return row->id == id; });
}

Ref<EventDetail> Offered(int32_t event_id) {
  return Make<EventDetail>([&](auto& r) {
    r.id = event_id;
    r.tollgate_id_max = 0;
    r.need_vit = 0;
    r.color_sort_id = EventRow(event_id)->color_sort_id;
    r.tollgate_id_passed.Ensure();
    r.challenge_time = kChallenges;
  });
}

/// Three events of those that have stages, shuffled by the count of rolls.
Array<Ref<EventDetail>> Draw(int32_t rolls) {
  Array<int32_t> pool;
  for (const auto& row : SampleRows<entity::EventBase>("EventBase")) {
    if (!EventStagesOf(row->id).empty()) pool.push_back(row->id);
  }
  std::minstd_rand random(static_cast<uint32_t>(rolls) + 1U);
  for (int i = pool.size() - 1; i > 0; --i) std::swap(pool[i], pool[static_cast<int>(random() % (i + 1))]);
  Array<Ref<EventDetail>> offer;
  for (int i = 0; i < kSlots && i < pool.size(); ++i) offer.push_back(Offered(pool[i]));
  return offer;
}

/// The kinds of the events that the next roll draws, which the hub shows once the offer has run out.
Array<int32_t> NextTypes(const EventStages& stages) {
  Array<int32_t> types;
  for (const Ref<EventDetail>& event : Draw(stages.rolls + 1)) types.push_back(EventRow(event->id)->event_sub_type);
  return types;
}

void PushEvents(Session& session, int32_t op_type) {
  const EventStages& stages = SubjectOf<EventStages>(session);
  session.Send(Make<M2C_EVENT_CHANGE>([&](auto& r) {
    r.expire = stages.expire;
    r.data = stages.events;
    r.sub_type_ids = NextTypes(stages);
    r.use_normal_equip_times = 0;
    r.op_type = op_type;
  }));
}

void Roll(Session& session) {
  EventStages& stages = SubjectOf<EventStages>(session);
  stages.rolls = stages.rolls + 1;
  stages.events = Draw(stages.rolls);
  stages.expire = ServerTimeSec() + kOfferDays * kDay;
  PushEvents(session, OP_TYPE_ROLL);
}

/// The slot's event of a market entry or challenge purchase (30 + the slot's index), or null.
Ref<EventDetail> SlotOf(Session& session, int32_t shop_id) {
  const EventStages& stages = SubjectOf<EventStages>(session);
  const int index = shop_id - kFirstChallengeEntry;
  if (index < 0 || index >= stages.events.size()) return nullptr;
  return (*stages.events)[index];
}

Ref<EventDetail> HolderOf(Session& session, int32_t tollgate_id) {
  const Ref<entity::EventTollgate> stage = FindSampleRow<entity::EventTollgate>(
      "EventTollgate", [&](const auto& row) { return row->tollgate_id == tollgate_id; });
  if (!stage) return nullptr;
  return SubjectOf<EventStages>(session).events->Find([&](const auto& e) { return e->id == stage->event_id; });
}

/// Marks the stage passed and the furthest reached; the client learns it from the push that follows.
void Pass(EventDetail& event, int32_t tollgate_id) {
  if (!event.tollgate_id_passed->Contains(tollgate_id)) event.tollgate_id_passed->push_back(tollgate_id);
  const auto order = [](int32_t id) {
    const auto row =
        FindSampleRow<entity::EventTollgate>("EventTollgate", [&](const auto& r) { return r->tollgate_id == id; });
    return row ? row->order_by : 0;
  };
  if (order(tollgate_id) > order(event.tollgate_id_max)) event.tollgate_id_max = tollgate_id;
}

/// Raises the group's chance, or its star once the chance is full, and tells the client.
void RaiseStars(Session& session, const entity::EventBase& row) {
  IntHash<ChEventStarGroup>& groups = SubjectOf<EventStages>(session).star_groups;
  Ref<ChEventStarGroup>& group = groups->GetOrAdd(row.star_group_id);
  if (!group) {
    group = Make<ChEventStarGroup>([&](auto& g) {
      g.star_group_id = row.star_group_id;
      g.star = row.star;
      g.up_star_rate = row.up_star_init_rate;
    });
  }
  if (group->star >= kTopStar) {
    group->up_star_rate = 0;
  } else if (group->up_star_rate + kStarStep >= kFullChance) {
    group->star = group->star + 1;
    group->up_star_rate = group->star >= kTopStar ? 0 : row.up_star_init_rate;
  } else {
    group->up_star_rate = group->up_star_rate + kStarStep;
  }
  session.Send(Make<M2C_EVENT_UPDATE_STAR_GROUP>([&](auto& r) {
    r.star_group = group;
    r.event_id = row.id;
  }));
}

}  // namespace

void EventStages::Seed(Session& session, EventStages& stages) {
  stages.expire = StoreOf(session).created_at + kOfferDays * kDay;
  stages.events.Ensure();
  for (const int32_t id : kFirstOffer) stages.events->push_back(Offered(id));
  stages.star_groups = IntHash<ChEventStarGroup>::Make();
  stages.rolls = 0;
}

HANDLE(C2M_EVENT_LIST) {
  const EventStages& stages = SubjectOf<EventStages>(session);
  session.Send(Make<M2C_EVENT_LIST>([&](auto& r) {
    r.expire = stages.expire;
    r.data = stages.events;
    r.sub_type_ids = NextTypes(stages);
    r.use_normal_equip_times = 0;
    r.is_first = stages.rolls == 0 ? 1 : 0;
  }));
}

HANDLE(C2M_EVENT_CHANGE) {
  if (SubjectOf<EventStages>(session).expire > ServerTimeSec()) {
    return Refuse(session, "a free roll of an offer that still runs");
  }
  Roll(session);
}

HANDLE(C2M_EVENT_USE_EQUIP_CHANGE) {
  if (request->equip_id != kRollCoin) return Refuse(session, Format("a roll paid with item {0}", request->equip_id));
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.items = {{kRollCoin, 1}}})) return Refuse(session, "a roll without its roll coin");
  change.Send();
  Roll(session);
}

HANDLE(C2M_EVENT_ADD_CHALLENGE_TIME) {
  const Ref<EventDetail> event = SlotOf(session, request->shop_id);
  if (!event || request->num < 1) {
    return Refuse(session, Format("{0} challenges of entry {1}", request->num, request->shop_id));
  }
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.items = {{kTicket, request->num}}})) {
    return Refuse(session, Format("{0} challenges without their tickets", request->num));
  }
  change.Send();
  event->challenge_time = event->challenge_time + request->num;
  PushEvents(session, OP_TYPE_REFRESH);
}

bool IsEventChallengeEntry(int32_t shop_id) {
  return shop_id >= kFirstChallengeEntry && shop_id < kFirstChallengeEntry + kSlots;
}

bool HasEventSlot(Session& session, int32_t shop_id) { return SlotOf(session, shop_id) != nullptr; }

void AddEventChallenges(Session& session, int32_t shop_id, int32_t num) {
  const Ref<EventDetail> event = SlotOf(session, shop_id);
  if (!event) return Refuse(session, Format("the challenges of entry {0}, whose slot holds no event", shop_id));
  event->challenge_time = event->challenge_time + num;
  PushEvents(session, OP_TYPE_REFRESH);
}

void FinishEventStage(Session& session, const entity::TollgateBase& stage, bool win,
                      PackTollgate::M2C_TOLLGATE_FINISH& /*finish*/) {
  const Ref<EventDetail> event = HolderOf(session, stage.id);
  if (!event || !win) return;
  Pass(*event, stage.id);
  event->challenge_time = std::max(0, event->challenge_time - 1);
  PushEvents(session, OP_TYPE_REFRESH);
  const Ref<entity::EventBase> row = EventRow(event->id);
  if (row && row->star_group_id > 0) RaiseStars(session, *row);
}

bool ClaimEventAward(Session& session, const entity::TollgateBase& stage) {
  if (stage.parent_sort_id != TollgateDefs::PARENT_SORT_ID_EVENT) return false;
  const Ref<EventDetail> event = HolderOf(session, stage.id);
  if (!event || event->tollgate_id_passed->Contains(stage.id)) {
    Refuse(session, Format("the chest of event stage {0}, not offered or claimed", stage.id));
    return true;
  }
  AccountChange change(session, AccountOf(session));
  change.AddItems(stage.reward_equips_list);
  change.Send();
  Pass(*event, stage.id);
  PushEvents(session, OP_TYPE_REFRESH);
  session.Send(Make<PackTollgate::M2C_TOLLGATE_FETCH_REWARD>([&](auto& r) { r.tollgate_id = stage.id; }));
  return true;
}

}  // namespace dravik::sandbox
