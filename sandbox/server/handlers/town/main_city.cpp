// The home town. Each player's positions, building teams and timers are kept here, seeded from the sample tables, and
// every timer runs on the server's clock. A producer steps every 10 s, so that its hourly output, which the client
// counts as 360 steps, agrees with what it gives.

#include "data/defs/city_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/main_city/main_city_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"
#include "sandbox/server/town/town.h"

namespace dravik::sandbox {

using namespace PackBuildings;
using namespace BuildingsDefs;
using PackWatchTower::C2M_WATCH_TOWER_GET_REWARD;
using PackWatchTower::M2C_WATCH_TOWER_GET_REWARD;
using PackWatchTower::WatchTower;

namespace {

using Detail = Ref<BuildingsPositionDetail>;

constexpr int32_t kStepSeconds = 10;
constexpr int32_t kStatueStepSeconds = 600;
/// The last ten minutes of a build or an upgrade are free, and the rest costs a gold a minute.
constexpr int32_t kFreeSeconds = BUILDINGS_FREE_CD;
constexpr int32_t kSecondsPerGold = 60;
constexpr int32_t kMineFieldLeft = 30 * 60;
/// The plot of the college, where the hero screens train.
constexpr int32_t kCollegePlot = 17;
/// The plots of the fresh town's alchemy house and daxue.
constexpr int32_t kAlchemyPlot = 11;
constexpr int32_t kDaxuePlot = 22;
/// A newcomer's one open plot, where the tutorial has it build its college.
constexpr int32_t kNewcomerPlot = 13;
/// The college's training store, which fills by the hour.
constexpr int32_t kCollegeCapacity = 600;
/// Gold a boost item costs, as the prices at login say.
constexpr int32_t kBoostPrice = 20;

const Array<Ref<entity::BuildingsPosition>>& Positions() {
  return SampleRows<entity::BuildingsPosition>("BuildingsPosition");
}
bool HasPosition(int32_t id) {
  return Positions().Find([&](const auto& row) { return row->id == id; }) != nullptr;
}
/// The row of a kind of building, or null.
Ref<entity::BuildingsBase> KindRow(int32_t kind) {
  return FindSampleRow<entity::BuildingsBase>("BuildingsBase", [&](const auto& row) { return row->id == kind; });
}
/// The upgrade row of a kind at a level, or null.
Ref<entity::BuildingsUpgrade> LevelRow(int32_t kind, int32_t level) {
  return FindSampleRow<entity::BuildingsUpgrade>(
      "BuildingsUpgrade", [&](const auto& row) { return row->buildings_base_id == kind && row->level == level; });
}
/// An item that the sample's table of items lists, or null.
Ref<entity::EquipDJBase> ItemRow(int32_t item_id) {
  return FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& row) { return row->id == item_id; });
}

// A position that is missing from the map is one the town does not have yet: its stage is not
// cleared, or the seed left it out. An empty plot, by contrast, has a record with a status and no
// building.
struct Town : IPBData {
  RECORD(Town);
  FIELD(1, IntHash<BuildingsPositionDetail>, positions);  ///< In the order of their ids, as the client is sent them.
  FIELD(2, Required<int32_t>, team_total);
  FIELD(3, Required<int32_t>, team_expire);  ///< Of the second team; 0 without one.

  static void Seed(Session& session, Town& town);
};

// Busy teams are not stored but counted from the statuses, so changing a building's status is what
// takes or frees a team. Research and crafting keep the building's status and need no team.
int32_t BusyTeams(const Town& town) {
  int32_t busy = 0;
  for (const auto& [id, detail] : town.positions) {
    const Optional<int32_t>& status = detail->status;
    busy += status == BUILDINGS_POSITION_STATUS_BUILDING || status == BUILDINGS_POSITION_STATUS_LEVEL_UPING;
  }
  return busy;
}
// Held at 0 for a town with more work running than it has teams.
int32_t FreeTeams(const Town& town) { return std::max(0, town.team_total - BusyTeams(town)); }
// The result is the town's own record, not a copy: handlers change it in place and then send it.
// It is null for a position the town lacks.
Detail PositionOf(const Town& town, int32_t position_id) { return town.positions->Get(position_id); }

/// Puts the building at its position, which keeps its place in the order of the ids.
void Place(Town& town, int32_t position_id, const Detail& detail) {
  OrderedMap<int32_t, Detail>& positions = town.positions.Ensure();
  // Setting the key is enough where it exists, where the map is empty and where the id is beyond
  // the last. Otherwise the map is rebuilt: with 3, 9 and 12 held, placing 10 copies 3 and 9, then
  // puts 10 in before 12.
  if (positions.Contains(position_id) || positions.empty() || positions.KeyAt(positions.size() - 1) < position_id) {
    return positions.Set(position_id, detail);
  }
  OrderedMap<int32_t, Detail> ordered;
  for (const auto& [id, held] : positions) {
    // The second test keeps the building from being put in again before every later id. The last
    // id is known to be greater here, so the insertion surely happens within the loop.
    if (id > position_id && !ordered.Contains(position_id)) ordered.Set(position_id, detail);
    ordered.Set(id, held);
  }
  positions = std::move(ordered);
}

// Both times are server seconds. Producing timers have no end: they pass 0 here and clear the
// field afterwards.
Ref<BuildingsCdInfo> Timer(int32_t cd_id, int32_t begin, int32_t end) {
  return Make<BuildingsCdInfo>([&](auto& r) {
    r.cd_id = cd_id;
    r.begin_time = begin;
    r.end_time = end;
  });
}

/// What a kind produces at a level: silver, iron or energy, from its upgrade row.
void GiveProduction(const Detail& detail, int32_t now) {
  // Reads the kind and level from the detail, so both must be set before the call. Production
  // starts afresh from `now`: earlier records are dropped first, and a kind that produces nothing
  // is left with neither.
  const int32_t kind = detail->buildings_base_id.value_or(0);
  const Ref<entity::BuildingsUpgrade> row = LevelRow(kind, detail->buildings_level.value_or(0));
  detail->data_res = nullptr;
  detail->data_watch_tower = nullptr;
  if ((kind == BUILDINGS_BASE_ID_MARKET || kind == BUILDINGS_BASE_ID_MINE_FIELD) && row) {
    // The timer's id is the sort plus the position, which tells apart the timers of several
    // markets or mine fields in one town.
    const int32_t sort = kind == BUILDINGS_BASE_ID_MARKET ? BUILDINGS_CD_SORT_ID_SILVER : BUILDINGS_CD_SORT_ID_IRON;
    const auto timer = Timer(sort + detail->position_id, now, 0);
    timer->end_time.reset();
    timer->updated = now;
    timer->cd = kStepSeconds;
    // The amount for one step of 10 s: a unit of 5 makes 5 * 360 = 1,800 an hour, until
    // `max_value` is reached.
    timer->unit = row->chan_liang;
    timer->max_value = row->rong_liang;
    timer->collected = 0;
    detail->data_res = Make<BuildingsMadeRes>([&](auto& r) { r.cd_info = timer; });
  } else if (kind == BUILDINGS_BASE_ID_HEROIC_STATUE && row) {
    const auto timer = Timer(BUILDINGS_CD_SORT_ID_HEROIC_STATUE + detail->position_id, now, 0);
    timer->end_time.reset();
    timer->updated = now;
    // One point of energy every 600 s, six an hour, up to the level's `max_vit`.
    timer->cd = kStatueStepSeconds;
    timer->unit = 1;
    timer->max_value = row->max_vit;
    timer->collected = 0;
    detail->data_res = Make<BuildingsMadeRes>([&](auto& r) { r.cd_info = timer; });
  } else if (kind == BUILDINGS_BASE_ID_BUSINESS_BAY || kind == BUILDINGS_BASE_ID_INDUSTRIAL_PORT) {
    // Towers take their figures from a table of their own, so this branch does not ask for an
    // upgrade row. Without a tower row the building stands but yields nothing.
    const Ref<entity::WatchTower> tower_row = FindSampleRow<entity::WatchTower>("WatchTower", [&](const auto& row) {
      return row->building_base_id == kind && row->level == *detail->buildings_level;
    });
    if (!tower_row) return;
    const auto tower = Make<WatchTower>([&](auto& r) {
      r.building_base_id = kind;
      r.reward_hour_nums = tower_row->reward_hour_nums;
      r.reward_max = tower_row->reward_max;
      r.reward2_hour_nums = tower_row->reward2_hour_nums;
      r.reward2_max = tower_row->reward2_max;
      r.last_collect_time = now;
      r.cd_time = now;
      // Nothing is stored at first; what accrues is worked out from `last_collect_time` when the
      // reward is asked for.
      r.statics_num = r.statics_num2 = 0;
      r.passed_num = 0;
    });
    detail->data_watch_tower = tower;
  }
}

// Kind and level stay unset, which is how an empty or locked plot reads elsewhere: its level
// counts as 0.
Detail NewPosition(int32_t position_id, int32_t status) {
  return Make<BuildingsPositionDetail>([&](auto& r) {
    r.position_id = position_id;
    r.status = status;
  });
}

Detail Built(int32_t position_id, int32_t kind, int32_t level, int32_t now) {
  const Detail detail = NewPosition(position_id, BUILDINGS_POSITION_STATUS_FREE);
  detail->buildings_base_id = kind;
  detail->buildings_level = level;
  // Comes last because it reads the kind and level set above.
  GiveProduction(detail, now);
  return detail;
}

/// A newcomer's town: the fixed buildings that no stage unlocks, the daxue at its first level and one open plot.
void SeedNewcomer(Town& town, int32_t now) {
  for (const auto& position : Positions()) {
    // Rows with `sort_id` 2 are plots the player builds on; the others name their fixed building.
    // A stage of 0 means that the position needs no stage cleared.
    if (position->sort_id != 2 && position->buildings_base_id > 0 && position->tollgate_id == 0) {
      Place(town, position->id, Built(position->id, position->buildings_base_id, 1, now));
    }
  }
  if (HasPosition(kDaxuePlot)) {
    const Detail daxue = Built(kDaxuePlot, BUILDINGS_BASE_ID_DAXUE, 1, now);
    // `GiveProduction` has no case for the daxue, so its work record is set up separately, before
    // the building goes into the town.
    TownWork::Seed(daxue);
    Place(town, kDaxuePlot, daxue);
  }
  if (HasPosition(kNewcomerPlot))
    Place(town, kNewcomerPlot, NewPosition(kNewcomerPlot, BUILDINGS_POSITION_STATUS_HAS_OPEN));
}

/// The fresh town: the fixed buildings where the table puts them, a few built plots, a mine field being upgraded and
/// an empty plot. A new player has cleared no stage, so every lot waits for its stage (`UnlockLots`).
void Town::Seed(Session& session, Town& town) {
  town.positions = IntHash<BuildingsPositionDetail>::Make();
  town.team_total = BUILDINGS_DEFAULT_TEAM_NUM;
  town.team_expire = 0;
  // One reading of the clock serves the whole seed, so all its timers start from the same second.
  const int32_t now = ServerTimeSec();
  if (IsNewcomer(session)) return SeedNewcomer(town, now);
  const std::map<int32_t, int32_t> start_levels{{BUILDINGS_BASE_ID_BIG_TEMPLE, 3}};
  const Array<std::pair<int32_t, int32_t>> plots{{BUILDINGS_BASE_ID_MARKET, 2},
                                                 {BUILDINGS_BASE_ID_GOLD_STORAGE, 2},
                                                 {BUILDINGS_BASE_ID_MINE_FIELD, 1},
                                                 {BUILDINGS_BASE_ID_MINERAL_STORAGE, 1}};
  int next_plot = 0;
  for (const auto& position : Positions()) {
    const int32_t id = position->id;
    const int32_t sort = position->sort_id;
    const int32_t kind = position->buildings_base_id;
    const int32_t stage = position->tollgate_id;
    // These two are placed below, at their own levels and with their work records.
    if (id == kAlchemyPlot || id == kDaxuePlot) continue;
    if (sort != 2 && kind > 0) {
      const auto level = start_levels.find(kind);
      Place(town, id, Built(id, kind, level == start_levels.end() ? 1 : level->second, now));
    } else if (sort == 2 && stage == 0) {
      // Counts the building plots that need no stage, in table order. The first four get the
      // buildings listed above, the fifth is left open and empty, and from the sixth on they are
      // not placed at all.
      if (next_plot < plots.size()) {
        Place(town, id, Built(id, plots[next_plot].first, plots[next_plot].second, now));
      } else if (next_plot == plots.size()) {
        Place(town, id, NewPosition(id, BUILDINGS_POSITION_STATUS_HAS_OPEN));
      }
      ++next_plot;
    }
  }
  if (HasPosition(kCollegePlot)) {
    // Whatever the loop put on this plot is replaced here. The college keeps its timer in
    // `data_college`, not in `data_res`, so it is built by hand instead of by `GiveProduction`.
    const Detail college = Built(kCollegePlot, BUILDINGS_BASE_ID_TRAINING, 1, now);
    college->data_college = New<BuildingsCollege>();
    const auto timer = Timer(BUILDINGS_CD_SORT_ID_COLLEGE_STUDY + kCollegePlot, now, 0);
    timer->end_time.reset();
    timer->updated = now;
    timer->cd = kStepSeconds;
    timer->unit = 1;
    // At one unit every 10 s, the store of 600 is full after 6,000 s.
    timer->max_value = kCollegeCapacity;
    timer->collected = 0;
    college->data_college->cd_info = timer;
    Place(town, kCollegePlot, college);
  }
  for (const auto& [plot, kind, level] : {std::tuple{kAlchemyPlot, BUILDINGS_BASE_ID_LIANJIN_HOUSE, 3},
                                          std::tuple{kDaxuePlot, BUILDINGS_BASE_ID_DAXUE, 2}}) {
    if (!HasPosition(plot)) continue;
    const Detail work = Built(plot, kind, level, now);
    TownWork::Seed(work);
    Place(town, plot, work);
  }
  // The mine field is being upgraded with half an hour left, which keeps the one team busy.
  for (const auto& [id, detail] : town.positions) {
    if (detail->buildings_base_id != BUILDINGS_BASE_ID_MINE_FIELD) continue;
    const int32_t length = LevelRow(BUILDINGS_BASE_ID_MINE_FIELD, *detail->buildings_level)->up_to_next_cd;
    detail->status = BUILDINGS_POSITION_STATUS_LEVEL_UPING;
    // The start is set back so that the timer spans the full upgrade and still ends in 30 minutes:
    // with a length of 3,600 s it begins 1,800 s ago and ends 1,800 s from now.
    detail->cd_info = Timer(BUILDINGS_CD_SORT_ID_LEVEL_UP + id, now + kMineFieldLeft - length, now + kMineFieldLeft);
    // Just the first mine field is treated so, since each upgrade takes up a team.
    break;
  }
}

/// A timer that has ended settles: the building stands at its new level, which the title tasks count, and its team is
/// free.
void Settle(Session& session, const Detail& detail, int32_t now) {
  // Nothing runs on its own when a timer ends: the town's get and speed-up requests call this, and
  // until then the building keeps its old status and its team. The kind of work is noted before
  // the status is overwritten. Calling it again is harmless, as a settled building is free and
  // returns at once.
  const bool building = detail->status == BUILDINGS_POSITION_STATUS_BUILDING;
  if (!building && detail->status != BUILDINGS_POSITION_STATUS_LEVEL_UPING) return;
  // An end equal to `now` counts as reached, and so does a timer without an end, read as 0.
  if (!detail->cd_info || detail->cd_info->end_time.value_or(0) > now) return;
  detail->status = BUILDINGS_POSITION_STATUS_FREE;
  // A finished build stands at level 1, a finished upgrade one level higher. This precedes the
  // production and the title task, which both read the new level.
  detail->buildings_level = building ? 1 : detail->buildings_level.value_or(0) + 1;
  detail->cd_info = nullptr;
  GiveProduction(detail, now);
  CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_FIN_BUILDING_LEVEL_L,
                            .param1 = detail->buildings_base_id.value_or(0),
                            .param2 = detail->buildings_level.value_or(0)});
  CountDailyTasks(session, TaskDefs::TASK_TYPE_CNT_BUILDING_CREATE_OR_UPGRADE);
  CountSeasonCards(session, TaskDefs::TASK_TYPE_CNT_BUILDING_CREATE_OR_UPGRADE);
}

/// A push of the town's buildings, `details`, with its teams.
template <class Push>
Ref<Push> TownPush(const Town& town, const Array<Detail>& details) {
  return Make<Push>([&](auto& r) {
    // The list is created with its first building, so a push without buildings leaves the field
    // unset. The expiry likewise goes out just for a town that has a second team.
    for (const Detail& detail : details) r.data.Ensure().push_back(detail);
    r.team_num_total = town.team_total;
    r.team_num_free = FreeTeams(town);
    if (town.team_expire > 0) r.team_expire = town.team_expire;
  });
}

void SendUpdate(Session& session, const Town& town, const Array<Detail>& changed) {
  session.Send(TownPush<M2C_BUILDINGS_POSITION_UPDATE>(town, changed));
}

struct Boost {
  float bonus;
  int32_t seconds;
};

/// A boost item's bonus and length for a kind: the list of its `function_value2` that begins with the kind.
Optional<Boost> BoostOf(int32_t item_id, int32_t kind) {
  const Ref<entity::EquipDJBase> item = ItemRow(item_id);
  if (!item || !item->function_value2) return std::nullopt;
  for (const auto& [key, list] : item->function_value2) {
    // The list holds the kind, the bonus and the seconds, in that order: 7, 0.5, 3600 gives kind 7
    // a bonus of 0.5 for an hour. Entries that are no list or are shorter are passed over, and the
    // first match is taken.
    if (list.IsList() && list.AsList().size() >= 3 && list.AsList()[0].To<int32_t>() == kind) {
      return Boost{list.AsList()[1].To<float>(), list.AsList()[2].To<int32_t>()};
    }
  }
  return std::nullopt;
}

/// What a producing timer holds now, as the client counts it; the timer then starts again from now.
int32_t Collect(const Ref<BuildingsCdInfo>& timer, int32_t now) {
  const int32_t start = timer->updated.value_or(timer->begin_time.value_or(now));
  // Whole steps count: 95 s at 10 s a step are 9 steps, and with a unit of 2.5 they make
  // floor(22.5) = 22. A missing or zero step length gives 0 steps instead of a division by zero.
  const int32_t steps = timer->cd.value_or(0) > 0 ? (now - start) / *timer->cd : 0;
  const int32_t produced = static_cast<int32_t>(std::floor(timer->unit.value_or(0) * static_cast<float>(steps)));
  // The amount stored earlier is added before the cap is applied. A start later than `now` would
  // give negative steps, which count as nothing, and a timer without a maximum holds nothing.
  const int32_t held = std::min(timer->collected.value_or(0) + std::max(0, produced), timer->max_value.value_or(0));
  timer->updated = now;
  timer->collected = 0;
  return held;
}

}  // namespace

// Sends the records as they are stored, without settling timers that have ended.
void SendTown(Session& session) {
  const Town& town = SubjectOf<Town>(session);
  Array<Detail> all;
  for (const auto& [id, detail] : town.positions) all.push_back(detail);
  session.Send(TownPush<M2C_BUILDINGS_POSITION_MAIN>(town, all));
}

Detail BuildingAt(Session& session, int32_t position_id) { return PositionOf(SubjectOf<Town>(session), position_id); }

void SendBuildings(Session& session, const Array<Detail>& changed) {
  SendUpdate(session, SubjectOf<Town>(session), changed);
}

// Takes the first standing building of the kind in the order of positions. One under upgrade
// counts with its present level; one still being built, or none at all, gives 0.
int32_t BuildingLevelOf(Session& session, int32_t building_base_id) {
  for (const auto& [id, detail] : SubjectOf<Town>(session).positions) {
    const int32_t status = detail->status.value_or(0);
    if (detail->buildings_base_id == building_base_id &&
        (status == BUILDINGS_POSITION_STATUS_FREE || status == BUILDINGS_POSITION_STATUS_LEVEL_UPING)) {
      return detail->buildings_level.value_or(0);
    }
  }
  return 0;
}

int32_t BuildingLevelsOf(Session& session) {
  int32_t total = 0;
  // Empty plots have no level, and a building's first construction is kept at level 0, so neither
  // adds to the sum.
  for (const auto& [id, detail] : SubjectOf<Town>(session).positions) total += detail->buildings_level.value_or(0);
  return total;
}

void UnlockLots(Session& session, int32_t tollgate_id) {
  Town& town = SubjectOf<Town>(session);
  Array<Detail> unlocked;
  for (const auto& position : Positions()) {
    const int32_t id = position->id;
    // A position the town already has is left alone, so clearing the same stage again neither
    // resets a building nor sends anything.
    if (position->tollgate_id != tollgate_id || PositionOf(town, id)) continue;
    const Detail lot = NewPosition(id, BUILDINGS_POSITION_STATUS_CAN_OPEN);
    // A fixed building's kind is known before it opens, while a plot stays without one until the
    // player builds.
    if (position->sort_id != 2) lot->buildings_base_id = position->buildings_base_id;
    Place(town, id, lot);
    unlocked.push_back(lot);
  }
  if (!unlocked.empty()) SendUpdate(session, town, unlocked);
}

HANDLE(C2M_BUILDINGS_POSITION_OPEN) {
  Town& town = SubjectOf<Town>(session);
  const auto reply = New<M2C_BUILDINGS_POSITION_OPEN>();
  Array<Detail> opened;
  for (const auto& position : Positions()) {
    if (position->tollgate_id != request->tollgate_id) continue;
    const int32_t id = position->id;
    const Detail detail = PositionOf(town, id);
    // Only lots unlocked and still closed are opened, so a repeated request finds none and is
    // answered with no positions.
    if (!detail || detail->status != BUILDINGS_POSITION_STATUS_CAN_OPEN) continue;
    reply->position_id.Ensure().push_back(id);
    if (position->sort_id == 2) {
      detail->status = BUILDINGS_POSITION_STATUS_HAS_OPEN;
      opened.push_back(detail);
      continue;
    }
    // A fixed building stands once its place opens, at its first level.
    const Detail built = Built(id, position->buildings_base_id, 1, ServerTimeSec());
    // The new record takes the lot's place in the map, so `detail` is no longer the town's record
    // from here on.
    Place(town, id, built);
    opened.push_back(built);
  }
  // The positions first: the reply makes the town choose its next lot, from their state as it is then.
  SendUpdate(session, town, opened);
  session.Send(reply);
}

HANDLE(C2M_BUILDINGS_POSITION_BULILD) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  const int32_t kind = request->buildings_base_id;
  // The plot must be opened and empty, a team free and the kind known. Since the kind is checked
  // here, its row can be used below without another test.
  if (!detail || detail->status != BUILDINGS_POSITION_STATUS_HAS_OPEN || FreeTeams(town) < 1 || !KindRow(kind)) {
    return Refuse(session, Format("building {0} on plot {1}", kind, request->position_id));
  }
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  // The building's item, where it takes one, is part of its price, so that a refusal keeps it.
  const Ref<entity::BuildingsBase> building = KindRow(kind);
  const int32_t item = building->equip_id;
  // A kind without an item lists it with a count of 0, which asks for nothing. Gold covers missing
  // silver and iron where the player agreed to it; otherwise the cover is 0 and a shortage refuses
  // the build.
  const Price price{.silver = building->cost_silver,
                    .iron = building->cost_iron,
                    .items = {{item, item > 0 ? 1 : 0}},
                    .cover = request->use_gold.value_or(false) ? Price::kAsNeeded : 0};
  if (!Pay(change, price)) {
    return Refuse(session, Format("building {0}, which the account cannot pay for", kind));
  }
  // The experience of the first level is granted when the build starts, not when it ends; without
  // an upgrade row it is 0.
  const Ref<entity::BuildingsUpgrade> first = LevelRow(kind, 1);
  const int32_t exp = first ? int32_t{first->add_master_exp} : 0;
  change.AddMoney("exp", exp);
  change.Send();

  const int32_t now = ServerTimeSec();
  // This status is what makes a team busy. The level stays 0 until `Settle` raises it to 1.
  detail->status = BUILDINGS_POSITION_STATUS_BUILDING;
  detail->buildings_base_id = kind;
  detail->buildings_level = 0;
  detail->cd_info = Timer(BUILDINGS_CD_SORT_ID_BUILD + detail->position_id, now, now + building->need_cd);
  const auto reply = Echo<M2C_BUILDINGS_POSITION_BULILD>(request);
  reply->use_gold = request->use_gold.value_or(false);
  reply->add_value = exp;
  // Read after the change, so that the total includes the experience just given.
  reply->now_value = account.character->exp.value_or(0);
  session.Send(reply);
  SendUpdate(session, town, {detail});
}

HANDLE(C2M_BUILDINGS_POSITION_UP_LEVEL) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  if (!detail || detail->status != BUILDINGS_POSITION_STATUS_FREE || FreeTeams(town) < 1) {
    return Refuse(session, Format("the upgrade of plot {0}", request->position_id));
  }
  const int32_t kind = detail->buildings_base_id.value_or(0);
  const int32_t level = detail->buildings_level.value_or(0);
  // The row of the present level holds the price and length of the step to the next one. The next
  // level's row is looked up just to learn whether there is one: at the top level the upgrade is
  // refused.
  const Ref<entity::BuildingsUpgrade> row = LevelRow(kind, level);
  if (!row || !LevelRow(kind, level + 1))
    return Refuse(session, Format("an upgrade of {0} past level {1}", kind, level));
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  const Price price{.silver = row->cost_silver,
                    .iron = row->cost_iron,
                    .cover = request->use_gold.value_or(false) ? Price::kAsNeeded : 0};
  if (!Pay(change, price)) {
    return Refuse(session, Format("the upgrade of plot {0}, which the account cannot pay for", request->position_id));
  }
  change.Send();

  const int32_t now = ServerTimeSec();
  detail->status = BUILDINGS_POSITION_STATUS_LEVEL_UPING;
  // The level is not touched yet, so the building counts with its old level while the upgrade
  // runs.
  detail->cd_info = Timer(BUILDINGS_CD_SORT_ID_LEVEL_UP + detail->position_id, now, now + row->up_to_next_cd);
  const auto reply = Echo<M2C_BUILDINGS_POSITION_UP_LEVEL>(request);
  reply->use_gold = request->use_gold.value_or(false);
  reply->add_value = 0;
  reply->now_value = account.character->exp.value_or(0);
  session.Send(reply);
  SendUpdate(session, town, {detail});
}

HANDLE(C2M_BUILDINGS_POSITION_GET) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  if (!detail) return Refuse(session, Format("the yield of plot {0}, which the town lacks", request->position_id));
  // Brings both kinds of work up to the clock: the build or upgrade here, research and crafting in
  // the line below. The update goes out even when nothing has ended.
  Settle(session, detail, ServerTimeSec());
  TownWork::Advance(detail, ServerTimeSec());
  SendUpdate(session, town, {detail});
}

HANDLE(C2M_BUILDINGS_POSITION_MOVE) {
  Town& town = SubjectOf<Town>(session);
  const Detail from = PositionOf(town, request->from_position_id);
  const Detail to = PositionOf(town, request->to_position_id);
  // Both positions need a record, which an empty plot has, so a building can move to an empty plot
  // but not to one the town lacks.
  if (!from || !to || from == to) {
    return Refuse(session, Format("the move from plot {0} to {1}", request->from_position_id, request->to_position_id));
  }
  // The two positions trade what stands on them.
  std::swap(town.positions[request->from_position_id], town.positions[request->to_position_id]);
  from->position_id = request->to_position_id;
  to->position_id = request->from_position_id;
  session.Send(Echo<M2C_BUILDINGS_POSITION_MOVE>(request));
  SendUpdate(session, town, {to, from});
}

HANDLE(C2M_BUILDINGS_POSITION_AWARD) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  if (!detail) return Refuse(session, Format("the award of plot {0}, which the town lacks", request->position_id));
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  const auto reply = Echo<M2C_BUILDINGS_POSITION_AWARD>(request);
  const char* field = nullptr;
  bool collected_silver = false;
  // The kind named in the request chooses the purse that is filled; for other kinds `field` stays
  // null and nothing is collected as a resource.
  switch (request->buildings_base_id) {
    case BUILDINGS_BASE_ID_MARKET: field = "silver"; break;
    case BUILDINGS_BASE_ID_MINE_FIELD: field = "iron"; break;
    case BUILDINGS_BASE_ID_HEROIC_STATUE: field = "vit"; break;
    default: break;
  }
  // Asked first, because a work timer is paid out by `TownWork`, which fills the reply itself.
  if (TownWork::IsWorkTimer(detail, request->cd_id)) {
    TownWork::Collect(session, change, detail, *reply, ServerTimeSec());
  } else if (field && detail->data_res && detail->data_res->cd_info) {
    const int32_t amount = Collect(detail->data_res->cd_info, ServerTimeSec());
    change.AddMoney(field, amount);
    // The comparison goes through `string_view`, since comparing two `const char*` would compare
    // addresses. An empty collection does not count for the tasks.
    collected_silver = amount > 0 && field == std::string_view("silver");
    reply->add_value = amount;
    // The purse is known by name alone at this point, so the new total is read through the
    // record's field of that name.
    reply->now_value = account.character->Type().FindField(field)->Get(*account.character).To<int32_t>();
  }
  change.Send();
  // The silver collected counts for the daily task and the season card that ask for it.
  if (collected_silver) {
    CountDailyTasks(session, TaskDefs::TASK_TYPE_CNT_COLLECT);
    CountSeasonCards(session, TaskDefs::TASK_TYPE_CNT_COLLECT);
  }
  // The reply carries the building with its restarted timer, so no separate update follows.
  reply->data = detail;
  session.Send(reply);
}

HANDLE(C2M_BUILDINGS_POSITION_CD_SPEED_UP) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  const int32_t now = ServerTimeSec();
  // Research and crafting have timers of their own and are handled apart: they do not pass through
  // the free minutes or `Settle` below.
  if (detail && TownWork::IsWorkTimer(detail, request->cd_id)) {
    Account& account = AccountOf(session);
    AccountChange change(session, account);
    if (!TownWork::SpeedUp(change, detail, request->equip_id, request->equip_num, request->use_gold.value_or(false),
                           now)) {
      return Refuse(session, ErrorRow::TooFewDiamonds, "a speed-up of the work that the account cannot pay for");
    }
    change.Send();
    SendUpdate(session, town, {detail});
    const auto reply = Echo<M2C_BUILDINGS_POSITION_CD_SPEED_UP>(request);
    reply->use_gold = request->use_gold.value_or(false);
    return session.Send(reply);
  }
  // The id must be that of the build or upgrade under way. Producing timers live in `data_res` and
  // are not found here.
  if (!detail || !detail->cd_info || detail->cd_info->cd_id != request->cd_id) {
    return Refuse(session, Format("the speed-up of timer {0} on plot {1}", request->cd_id, request->position_id));
  }
  const Ref<BuildingsCdInfo>& timer = detail->cd_info;
  const int32_t left = timer->end_time.value_or(now) - now;
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (request->use_gold.value_or(false)) {
    // Rounded up to whole minutes beyond the free ones: with 1,500 s left, 900 s cost 15 gold, and
    // with 1,501 s left, 16. Inside the free ten minutes the result is 0.
    const int32_t minutes = std::max(0, (left - kFreeSeconds + kSecondsPerGold - 1) / kSecondsPerGold);
    if (!Pay(change, {.diamonds = minutes}))
      return Refuse(session, "a speed-up for gold, which the account cannot pay for");
    timer->end_time = now;
  } else if (request->equip_num > 0) {
    const Ref<entity::EquipDJBase> item = ItemRow(request->equip_id);
    if (!item || !Pay(change, {.items = {{request->equip_id, request->equip_num}}})) {
      return Refuse(session, Format("a speed-up by {0} of item {1}", request->equip_num, request->equip_id));
    }
    // Each item takes `function_value1` seconds off, so the end may fall before `now`; the next
    // step brings it back to `now`.
    timer->end_time = *timer->end_time - item->function_value1 * request->equip_num;
  }
  // This is also how the free minutes are claimed: a request with neither gold nor items pays
  // nothing and ends a timer with 600 s or less left. An item of 1,800 s likewise finishes one
  // with 2,400 s to go.
  if (timer->end_time.value_or(0) - now <= kFreeSeconds) timer->end_time = now;
  change.Send();
  // Runs after the end has been moved, so a timer brought to `now` settles in the same request and
  // the update shows the new level.
  Settle(session, detail, now);

  const auto reply = Echo<M2C_BUILDINGS_POSITION_CD_SPEED_UP>(request);
  reply->use_gold = request->use_gold.value_or(false);
  session.Send(reply);
  SendUpdate(session, town, {detail});
}

HANDLE(C2M_BUILDINGS_USE_EXTRA_ADD_ITEM) {
  Town& town = SubjectOf<Town>(session);
  const Detail detail = PositionOf(town, request->position_id);
  const int32_t kind = request->buildings_base_id;
  const Optional<Boost> boost = BoostOf(request->item_id, kind);
  if (!detail || !boost || request->item_count < 1) {
    return Refuse(session,
                  Format("{0} of item {1} on plot {2}", request->item_count, request->item_id, request->position_id));
  }
  const bool is_tower = kind == BUILDINGS_BASE_ID_BUSINESS_BAY;
  // Tested before the payment, so that an item is not spent on a building with nothing to boost.
  if (is_tower ? !detail->data_watch_tower : !detail->data_res || !detail->data_res->cd_info) {
    return Refuse(session,
                  Format("item {0} on plot {1}, which yields nothing", request->item_id, request->position_id));
  }
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  // Gold buys the effect outright, without the item being held: three boosts cost 60. Otherwise
  // the items themselves are the price.
  const Price price = request->is_use_gold ? Price{.diamonds = int64_t{kBoostPrice} * request->item_count}
                                           : Price{.items = {{request->item_id, request->item_count}}};
  if (!Pay(change, price))
    return Refuse(session, Format("the boost {0}, which the account cannot pay for", request->item_id));
  change.Send();

  // A boost that runs is lengthened; its bonus is the item's, per hour on the tower and per step elsewhere.
  const int32_t now = ServerTimeSec();
  const int32_t add_time = boost->seconds * request->item_count;
  if (is_tower) {
    const Ref<WatchTower>& tower = detail->data_watch_tower;
    tower->add_value = static_cast<int32_t>(boost->bonus);
    // A running boost is extended from its end, a lapsed or missing one starts from now. With
    // 1,000 s still running, two items of 3,600 s make it end in 8,200 s.
    tower->end_time = std::max(now, tower->end_time.value_or(0)) + add_time;
  } else {
    const Ref<BuildingsMadeRes>& res = detail->data_res;
    // The bonus is a share of the step's unit: a unit of 40 with a bonus of 0.5 adds 20 a step.
    res->add_value = res->cd_info->unit.value_or(0) * boost->bonus;
    res->end_time = std::max(now, res->end_time.value_or(0)) + add_time;
  }
  session.Send(Make<M2C_BUILDINGS_USE_EXTRA_ADD_ITEM>([&](auto& r) {
    r.buildings_base_id = kind;
    r.add_time = add_time;
  }));
  SendUpdate(session, town, {detail});
}

HANDLE(C2M_WATCH_TOWER_GET_REWARD) {
  Town& town = SubjectOf<Town>(session);
  Detail tower_position;
  for (const auto& [id, detail] : town.positions) {
    // The search does not stop at a match, so among several towers of the kind the one with the
    // highest position id is used.
    if (detail->buildings_base_id == request->building_base_id && detail->data_watch_tower) tower_position = detail;
  }
  if (!tower_position)
    return Refuse(session, Format("the reward of tower {0}, which the town lacks", request->building_base_id));
  const Ref<WatchTower>& tower = tower_position->data_watch_tower;
  const int32_t now = ServerTimeSec();
  const auto held = [&](int32_t per_hour, int32_t stored, int32_t cap) {
    // Each `passed_num` adds 5 percent to the hourly rate: with 2 of them, 3,600 an hour become
    // 3,960, and half an hour yields 1,980. The stored amount is added before the cap.
    const float rate = (1 + static_cast<float>(5 * *tower->passed_num) / 100) * static_cast<float>(per_hour);
    return std::min(cap, stored + static_cast<int32_t>(
                                      std::floor(rate / 3600 * static_cast<float>(now - *tower->last_collect_time))));
  };
  const int32_t silver = held(tower->reward_hour_nums, tower->statics_num, tower->reward_max);
  const int32_t iron = held(tower->reward2_hour_nums, tower->statics_num2, tower->reward2_max);
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  change.AddMoney("silver", silver);
  change.AddMoney("iron", iron);
  change.Send();
  // Moved after both amounts are worked out, since silver and iron are counted from the same last
  // collection.
  tower->last_collect_time = now;
  tower->statics_num = tower->statics_num2 = 0;

  const auto reply = Make<M2C_WATCH_TOWER_GET_REWARD>([&](auto& r) {
    r.building_base_id = request->building_base_id;
    r.add_silver = silver;
    // The totals are read after the change, so they include what was just collected.
    r.now_silver = account.character->silver.value_or(0);
    r.add_iron = iron;
    r.now_iron = account.character->iron.value_or(0);
  });
  session.Send(reply);
  // The client keeps the tower's own record as it was, so it is sent anew.
  SendUpdate(session, town, {tower_position});
}

}  // namespace dravik::sandbox
