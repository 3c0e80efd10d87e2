// The season track: the whole season, the cards that the player's acts move on, pushed as changes, a card's claim that
// gives its stars and deals its successor into the same slot, the levels' claims, the bought track's daily stars,
// levels bought for gold, and the pass bought in the store. The daily cards end at the server's next midnight, when the
// day deals them afresh.

#include "data/entity/activities/task.h"
#include "features/task/season/lantu_messages.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/error_rows.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackLantu;

namespace {

constexpr int32_t kRunning = 0;
constexpr int32_t kLantuDone = 1;
constexpr int32_t kClaimed = 2;
/// Daily cards have an order above this.
constexpr int32_t kDailyOrder = 10;
/// The bought track's gift of each day.
constexpr int32_t kOneDayStar = 100;
/// The function price is that of this many stars.
constexpr int32_t kStarsPriced = 100;

M2C_LANTU_INFO& SeasonOf(Session& session) { return *SubjectOf<Season>(session).lantu; }

Ref<entity::LantuBase> CardRow(int32_t id) {
  return FindSampleRow<entity::LantuBase>("LantuBase", [&](const auto& row) { return row->id == id; });
}

Array<Ref<entity::LantuVisionBase>> SuitRows(const VisionInfo& vision) {
  const int32_t suit = vision.reward_suit_id.value_or(0);
  return SampleRows<entity::LantuVisionBase>("LantuVisionBase").Where([&](const auto& row) {
    return row->suit_id == suit;
  });
}

/// A fresh card of the row, in the slot.
Ref<LantuTask> DealCard(const entity::LantuBase& row, int32_t order, Optional<int32_t> end_time) {
  return Make<LantuTask>([&](auto& r) {
    r.id = row.id;
    r.order = order;
    r.status = kRunning;
    r.value = 0;
    r.target = row.value && !row.value->empty() ? (*row.value)[0].To<int32_t>() : 1;
    r.end_time = end_time;
  });
}

void SendSeason(Session& session) { session.Send(Ref<M2C_LANTU_INFO>(&SeasonOf(session))); }

}  // namespace

void SettleSeasonPass(Session& session) {
  SeasonOf(session).vision->is_vision_buy = 1;
  SendSeason(session);
}

void CountSeasonCards(Session& session, int32_t task_type, int32_t amount) {
  const int32_t now = ServerTimeSec();
  M2C_LANTU_INFO& season = SeasonOf(session);
  if (now > season.end_time) return;
  Array<Ref<LantuTask>> moved;
  for (const Ref<LantuTask>& card : season.tasks) {
    if (card->status != kRunning || card->end_time.value_or(now) < now) continue;
    const Ref<entity::LantuBase> row = CardRow(card->id);
    if (!row || row->task_type != task_type) continue;
    card->value = std::min(card->value + amount, int32_t{card->target});
    if (card->value >= card->target) card->status = kLantuDone;
    moved.push_back(card);
  }
  if (!moved.empty()) session.Send(Make<M2C_LANTU_UPDATE>([&](auto& r) { r.updates = moved; }));
}

HANDLE(C2M_LANTU_INFO) { SendSeason(session); }

HANDLE(C2M_LANTU_REWARD) {
  M2C_LANTU_INFO& season = SeasonOf(session);
  const int slot = season.tasks->FindIndex([&](const auto& card) { return card->id == request->id; });
  if (slot < 0 || season.tasks[slot]->status != kLantuDone) {
    return Refuse(session, Format("the stars of season card {0}, not done", request->id));
  }
  const Ref<LantuTask> card = season.tasks[slot];
  const Ref<entity::LantuBase> row = CardRow(card->id);
  if (!row) return Refuse(session, Format("the stars of season card {0}, which no row describes", request->id));
  season.vision->star = season.vision->star + row->star_num;
  const Ref<entity::LantuBase> next =
      row->next_tasks && !row->next_tasks->empty() ? CardRow((*row->next_tasks)[0].To<int32_t>()) : nullptr;
  if (next) {
    season.tasks[slot] = DealCard(*next, card->order, card->end_time);
  } else {
    card->status = kClaimed;
  }
  session.Send(Make<M2C_LANTU_REWARD>([&](auto& r) {
    r.id = request->id;
    r.lantu = Ref<M2C_LANTU_INFO>(&season);
  }));
}

/// The levels above the claimed one up to the asked one, each a reward of its track.
HANDLE(C2M_LANTU_STAR_REWARD) {
  VisionInfo& vision = *SeasonOf(session).vision;
  const bool bought = vision.is_vision_buy.value_or(0) == 1;
  if (request->is_vision && !bought) return Refuse(session, "the bought track's reward, not bought");
  const int32_t claimed = request->is_vision ? vision.vision_reward_level : vision.reward_level;
  const auto rows = SuitRows(vision);
  const Ref<entity::LantuVisionBase> asked = rows.Find([&](const auto& row) { return row->level == request->level; });
  if (!asked || asked->star_num > vision.star || request->level <= claimed) {
    return Refuse(session, Format("the season's level {0}, not claimable", request->level));
  }
  AccountChange change(session, AccountOf(session));
  IntHash<int32_t> equips = IntHash<int32_t>::Make();
  for (const Ref<entity::LantuVisionBase>& row : rows) {
    if (row->level <= claimed || row->level > request->level) continue;
    const ValueList& rewards = request->is_vision ? row->vision_rewards : row->common_rewards;
    change.AddItems(rewards);
    if (!rewards) continue;
    for (const Value& entry : *rewards) equips->GetOrAdd(entry[0].To<int32_t>()) += entry[1].To<int32_t>();
  }
  change.Send();
  (request->is_vision ? vision.vision_reward_level : vision.reward_level) = request->level;
  session.Send(Make<M2C_LANTU_STAR_REWARD>([&](auto& r) {
    r.level = request->level;
    r.is_vision = request->is_vision;
    r.vision = Ref<VisionInfo>(&vision);
    r.equips = equips;
  }));
}

HANDLE(C2M_LANTU_VISION_DAILY_STAR_REWARD) {
  VisionInfo& vision = *SeasonOf(session).vision;
  if (vision.is_vision_buy.value_or(0) != 1) return Refuse(session, "the bought track's daily stars, not bought");
  if (vision.last_day_vision_tm.value_or(0) / kDay == ServerTimeSec() / kDay) {
    return Refuse(session, "the bought track's daily stars, given today");
  }
  vision.star = vision.star + kOneDayStar;
  vision.last_day_vision_tm = ServerTimeSec();
  session.Send(Make<M2C_LANTU_VISION_DAILY_STAR_REWARD>([&](auto& r) { r.vision = Ref<VisionInfo>(&vision); }));
}

HANDLE(C2M_LANTU_MAIDUAN) {
  if (request->star < 1) return Refuse(session, Format("{0} season stars bought", request->star));
  const int64_t gold = (int64_t{request->star} * kLantuStarPrice + kStarsPriced - 1) / kStarsPriced;
  AccountChange change(session, AccountOf(session));
  if (!Pay(change, {.diamonds = gold})) {
    return Refuse(session, ErrorRow::TooFewDiamonds, Format("{0} season stars for {1} gold", request->star, gold));
  }
  change.Send();
  VisionInfo& vision = *SeasonOf(session).vision;
  vision.star = vision.star + request->star;
  session.Send(Echo<M2C_LANTU_MAIDUAN>(request));
  SendSeason(session);
}

LOGIN_STEP(SeasonTrack) { SendSeason(session); }

/// The daily cards start again from the first of their chains, running to the next midnight. Nothing is pushed: the
/// client asks for the season as its daily cards' countdown ends.
ON_NEW_DAY(SeasonTrack) {
  M2C_LANTU_INFO& season = SeasonOf(session);
  const int32_t midnight = static_cast<int32_t>((ServerDay() + 1) * kDay);
  const auto firsts =
      SampleRows<entity::LantuBase>("LantuBase").Where([](const auto& row) { return row->pos > kDailyOrder; });
  for (int i = 0; i < season.tasks->size(); ++i) {
    const int32_t order = season.tasks[i]->order;
    if (order <= kDailyOrder) continue;
    if (const auto first = firsts.Find([&](const auto& row) { return row->pos == order; })) {
      season.tasks[i] = DealCard(*first, order, midnight);
    }
  }
}

}  // namespace dravik::sandbox
