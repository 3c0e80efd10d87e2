// The adventure maps of the period activities: each point locked, open or done, the boxes taken, the stages won, and a
// board of clear times beside each stage. A point opens once a point before it is done; an elite stage an hour after.
// The sample players' clear times are a stand-in, from their place in the roster and the point.

#include <random>

#include "battle/protocol/fight_info.h"
#include "data/defs/activity_defs.h"
#include "data/defs/hero_defs.h"
#include "data/entity/activities/activity.h"
#include "data/entity/tollgate.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/adventure/adventure_messages.h"
#include "features/boss/world/world_boss_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "features/lineup/zhenrong_messages.h"
#include "net/records/active.h"
#include "net/records/character.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/campaign/campaign.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/players.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/mode_fight.h"
#include "sandbox/server/game/tables/sample_tables.h"

namespace dravik::sandbox {

using namespace PackAdventure;
using AdventureDefs::POINT_TYPE_BIG_BOX;
using AdventureDefs::POINT_TYPE_ELITE_TOLLGATE;
using AdventureDefs::POINT_TYPE_SMALL_BOX;

/// A player's points of one map, by point.
struct AdventureMap : IPBData {
  RECORD(AdventureMap);
  FIELD(1, IntHash<pointData>, points);
  FIELD(2, IntHash<int32_t>, clear_times);  ///< The player's best clear in seconds, by point.
};

/// A player's adventure maps, by map.
struct Adventures : IPBData {
  RECORD(Adventures);
  FIELD(1, IntHash<AdventureMap>, maps);

  static void Seed(Session& /*session*/, Adventures& adventures) { adventures.maps = IntHash<AdventureMap>::Make(); }
};

namespace {

using Row = Ref<entity::Adventure>;

constexpr int32_t kEliteDelay = 3600;
constexpr int kAdventureRankedPlayers = 5;
constexpr int kAdventureCampaignMode = 2;
// A sample player's clear time: a base, and more for each place down the roster and each point further on.
constexpr int32_t kSampleClearBase = 45;
constexpr int32_t kSampleClearStep = 12;

Array<Row> RowsOf(int32_t map) {
  return SampleRows<entity::Adventure>("Adventure").Where([&](const Row& row) { return row->parent_sort_id == map; });
}

Row RowOf(int32_t map, int32_t point_id) {
  return FindSampleRow<entity::Adventure>(
      "Adventure", [&](const Row& row) { return row->parent_sort_id == map && row->point_id == point_id; });
}

Ref<pointData> NewPoint(int32_t point_id, uint8_t status) {
  return Make<pointData>([&](auto& r) {
    r.point_id = point_id;
    r.status = status;
  });
}

/// A new map: its first points done by the roster's first player, the points after them open, the rest locked.
AdventureMap& MapOf(Session& session, int32_t map) {
  Ref<AdventureMap>& entry = SubjectOf<Adventures>(session).maps->GetOrAdd(map);
  if (entry) return *entry;
  entry = Make<AdventureMap>([](auto& r) {
    r.points = IntHash<pointData>::Make();
    r.clear_times = IntHash<int32_t>::Make();
  });
  const Array<Row> rows = RowsOf(map);
  for (const Row& row : rows) {
    const bool first = row->prev_ids.empty();
    const auto point = NewPoint(row->point_id, first ? POINT_STATUS_DONE : POINT_STATUS_CLOSED);
    if (first && !OtherPlayers().empty()) point->first_rank_apper = AppearOf(OtherPlayers()[0].account);
    entry->points->Set(row->point_id, point);
  }
  for (const Row& row : rows) {
    if (!row->prev_ids.empty()) continue;
    for (const int32_t next : row->next_ids) {
      if (const auto point = entry->points->Find(next)) (*point)->status = POINT_STATUS_OPEN;
    }
  }
  for (auto& [id, point] : *entry->points) {
    if (point->status == POINT_STATUS_OPEN) point->open_time = ServerTimeSec();
  }
  return *entry;
}

/// The points after a done one open: at once, or an elite stage an hour on.
void OpenNextPoints(AdventureMap& adventure, int32_t map, const entity::Adventure& done) {
  for (const int32_t next_id : done.next_ids) {
    const Ref<pointData>* next = adventure.points->Find(next_id);
    if (!next || (*next)->status != POINT_STATUS_CLOSED) continue;
    const Row next_row = RowOf(map, next_id);
    const bool elite = next_row && next_row->point_type == POINT_TYPE_ELITE_TOLLGATE;
    (*next)->status = POINT_STATUS_OPEN;
    (*next)->open_time = ServerTimeSec() + (elite ? kEliteDelay : 0);
  }
}

void SendPoints(Session& session, int32_t map) {
  const AdventureMap& adventure = MapOf(session, map);
  session.Send(Make<B2C_GET_POINT_LIST>([&](auto& r) {
    r.parent_sort_id = map;
    r.point_list.Ensure();
    for (const Row& row : RowsOf(map)) {
      if (const Ref<pointData>* point = adventure.points->Find(row->point_id)) r.point_list->push_back(*point);
    }
  }));
}

/// The map whose stage it is, of the first listed activity that has an adventure.
int32_t ActivityOfMap(Session& session, int32_t map) {
  for (const auto& entry : ActivityListOf(session)) {
    const auto base = FindSampleRow<entity::ActiveEntraceBase>(
        "ActiveEntraceBase", [&](const auto& row) { return row->id == entry->active_id; });
    if (!base) continue;
    const auto function = FindSampleRow<entity::ActiveEntraceFunction>("ActiveEntraceFunction", [&](const auto& row) {
      return row->active_suit_id == base->active_suit_id && row->sort_id == ActiveDefs::ACTiVE_SORT_ID_FOR_ADVENTURE;
    });
    if (function && function->param == map) return entry->active_id;
  }
  return 0;
}

}  // namespace

HANDLE(C2B_GET_POINT_LIST) {
  if (RowsOf(request->parent_sort_id).empty())
    return Refuse(session, Format("the points of adventure map {0}, which has none", request->parent_sort_id));
  SendPoints(session, request->parent_sort_id);
}

/// The sample players and, once cleared, the player, the quickest first.
HANDLE(C2B_GET_POINT_PASS_RANK) {
  const int32_t map = request->parent_sort_id;
  const Row row = RowOf(map, request->point_id);
  if (!row) return Refuse(session, Format("the board of point {0} of map {1}, which has none", request->point_id, map));
  struct Entry {
    const Account* account;
    int32_t seconds;
    Ref<PackWorldBoss::Heros> heros;
  };
  Array<Entry> entries;
  const auto& roster = OtherPlayers();
  for (size_t i = 0; i < roster.size() && i < kAdventureRankedPlayers; ++i) {
    const int32_t seconds = kSampleClearBase + kSampleClearStep * static_cast<int32_t>(i) + request->point_id;
    entries.push_back(
        {&roster[i].account, seconds, BoardHeroesOf(roster[i].account, roster[i].LineupOf(kAdventureCampaignMode))});
  }
  const Account& own = AccountOf(session);
  if (const int32_t* best = MapOf(session, map).clear_times->Find(request->point_id)) {
    entries.push_back({&own, *best, BoardHeroesOf(own, FindLineup(own, ZhenRongDefs::ZHENRONG_ID_ADVENTURE))});
  }
  entries.Sort([](const Entry& a, const Entry& b) { return a.seconds < b.seconds; });
  const auto reply = Echo<B2C_GET_POINT_PASS_RANK>(request);
  reply->rank_list.Ensure();
  for (int i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    reply->rank_list->push_back(Make<PackActivityTollgate::TollgatePerson>([&](auto& r) {
      r.rank = i + 1;
      r.nick = entry.account->character->nick.value_or("");
      r.appear = AppearOf(*entry.account);
      r.heros = entry.heros;
      r.score = entry.seconds;
      r.unique_key = entry.account->character->unique_key.value_or("");
    }));
  }
  session.Send(reply);
}

/// The items first, then the claim's answer, then the map with the points after the box open.
HANDLE(C2B_GET_POINT_BOX_AWARD) {
  const int32_t map = request->parent_sort_id;
  const Row row = RowOf(map, request->point_id);
  if (!row || (row->point_type != POINT_TYPE_SMALL_BOX && row->point_type != POINT_TYPE_BIG_BOX))
    return Refuse(session, Format("the box of point {0} of map {1}, which has none", request->point_id, map));
  AdventureMap& adventure = MapOf(session, map);
  const Ref<pointData>* point = adventure.points->Find(request->point_id);
  if (!point || (*point)->status != POINT_STATUS_OPEN)
    return Refuse(session, Format("the box of point {0} of map {1}, which is not open", request->point_id, map));
  (*point)->status = POINT_STATUS_DONE;
  OpenNextPoints(adventure, map, *row);
  AccountChange change(session, AccountOf(session));
  if (row->box_award) change.AddItems(row->box_award);
  change.Send();
  session.Send(Make<B2C_GET_POINT_BOX_AWARD>([&](auto& r) {
    r.parent_sort_id = map;
    r.point_id = request->point_id;
    r.status = POINT_STATUS_DONE;
  }));
  SendPoints(session, map);
}

/// A won stage is done, with the player as its first clearer if it had none, and opens the points after it; the
/// clear time comes from the battle's seed.
void FinishAdventureStage(Session& session, const entity::TollgateBase& stage, bool win,
                          PackTollgate::M2C_TOLLGATE_FINISH& finish) {
  const Row row =
      FindSampleRow<entity::Adventure>("Adventure", [&](const Row& each) { return each->tollgate_id == stage.id; });
  if (!row) return;
  const int32_t map = row->parent_sort_id;
  const auto& set_up = SubjectOf<Campaign>(session).set_up;
  const int64_t seed = set_up ? *set_up->skill_random : int64_t{stage.id};
  std::minstd_rand random(static_cast<uint32_t>(seed) | 1U);
  constexpr int32_t kShortest = 40;
  constexpr int32_t kSpread = 80;
  const int32_t cost_time = kShortest + static_cast<int32_t>(random() % kSpread);
  finish.adventure_finish = Make<PackTollgate::AdventureFinishInfo>([&](auto& r) {
    r.cost_time = cost_time;
    r.activity_id = ActivityOfMap(session, map);
    r.parent_sort_id = map;
    r.point_id = row->point_id;
  });
  if (!win) return;
  AdventureMap& adventure = MapOf(session, map);
  const Ref<pointData>* point = adventure.points->Find(row->point_id);
  if (!point) return;
  (*point)->status = POINT_STATUS_DONE;
  if (!(*point)->first_rank_apper) (*point)->first_rank_apper = AppearOf(AccountOf(session));
  const int32_t* best = adventure.clear_times->Find(row->point_id);
  if (!best || cost_time < *best) adventure.clear_times->Set(row->point_id, cost_time);
  OpenNextPoints(adventure, map, *row);
}

}  // namespace dravik::sandbox
