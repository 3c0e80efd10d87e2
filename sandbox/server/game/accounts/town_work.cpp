// The work of the alchemy houses and the daxues. A job makes one unit a period of its recipe's crafting seconds; its
// `updated` moves by whole periods as units are given, so that `has_get_num` and the periods since `updated` always
// count every unit made. Research and crafting have timer ids of their own, apart from the building's upgrade timer.

#include "sandbox/server/game/accounts/town_work.h"

#include "data/defs/city_defs.h"
#include "data/defs/common_defs.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "features/hero/hero_messages.h"
#include "features/main_city/main_city_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/roster.h"

namespace dravik::sandbox::TownWork {

using namespace PackBuildings;
using namespace BuildingsDefs;
using namespace LianJinHouseDefs;
using Detail = Ref<BuildingsPositionDetail>;

namespace {

// One diamond buys up to a minute, and a minute begun is paid in full.
constexpr int32_t kSecondsPerGold = 60;
// Speed-up items are of separate sorts for houses and daxues, and neither works on the other.
constexpr int32_t kHouseSpeedUpSort = 2105;
constexpr int32_t kDaxueSpeedUpSort = 2111;

// Rounds up: 61 seconds at 60 each give 2. Zero or a negative amount gives 0.
int64_t Ceil(int64_t amount, int64_t per) { return amount > 0 ? (amount + per - 1) / per : 0; }

bool IsDaxue(const Detail& detail) { return detail->buildings_base_id == BUILDINGS_BASE_ID_DAXUE; }

// Needs `data_lianjin` to be set. The result refers to the record's own field, and is null while
// the building is idle.
const Ref<BuildingsCdInfo>& Timer(const Detail& detail) { return detail->data_lianjin->cd_info; }

bool Running(const Detail& detail, int32_t status) {
  return detail->data_lianjin && detail->data_lianjin->status == status && Timer(detail);
}

Ref<entity::EquipDJBase> ItemRow(int32_t id) {
  return FindSampleRow<entity::EquipDJBase>("EquipDJBase", [&](const auto& row) { return row->id == id; });
}

/// The job's end: every unit left, a period each, after the last settlement.
void Reschedule(const Ref<BuildingsCdInfo>& timer) {
  // With 10 units, 3 of them given, `updated` 1000 and a period of 60, 7 are left and the end is
  // 1420. Giving units moves `updated` by their periods, so the end does not shift.
  const int32_t unsettled = *timer->max_value - timer->has_get_num.value_or(0) - timer->collected.value_or(0);
  timer->end_time = *timer->updated + unsettled * *timer->cd;
}

}  // namespace

Ref<entity::BuildingsLianJinHouse> RecipeOf(int32_t building_base_id, int32_t equip_id) {
  return FindSampleRow<entity::BuildingsLianJinHouse>("BuildingsLianJinHouse", [&](const auto& row) {
    return row->buildings_base_id == building_base_id && row->equip_id == equip_id;
  });
}

Array<std::pair<int32_t, int64_t>> Materials(const entity::BuildingsLianJinHouse& recipe, int64_t units) {
  Array<std::pair<int32_t, int64_t>> materials;
  for (const Value& pair : recipe.zhizao_cost_equips) {
    const ValueList& entry = pair.AsList();
    // Each entry is an item id and its amount for one unit. The amount is widened before
    // multiplying, so that many units do not overflow 32 bits.
    materials.push_back({entry[0].To<int32_t>(), entry[1].To<int64_t>() * units});
  }
  return materials;
}

void Seed(const Detail& detail) {
  // Replaces the whole record, so the previous job's timer and product go with it.
  detail->data_lianjin = Make<BuildingsLianJinHouse>([](auto& work) { work.status = LIAN_JIN_HOUSE_STATUS_FREE; });
}

void Start(const Detail& detail, int32_t status, const entity::BuildingsLianJinHouse& recipe, int32_t units,
           int32_t now) {
  const bool research = status == LIAN_JIN_HOUSE_STATUS_YANJIU;
  const int32_t sort =
      research ? (IsDaxue(detail) ? BUILDINGS_CD_SORT_ID_HERO_YANJIU : BUILDINGS_CD_SORT_ID_JUANZHOU_YANJIU)
               : (IsDaxue(detail) ? BUILDINGS_CD_SORT_ID_HERO_ZHIZAO : BUILDINGS_CD_SORT_ID_JUANZHOU_ZHIZAO);
  const auto timer = Make<BuildingsCdInfo>([&](auto& r) {
    // The position is added to the base of the kind of work, so that `IsWorkTimer` can tell one
    // building's timer from another's.
    r.cd_id = sort + detail->position_id;
    r.begin_time = now;
  });
  // A research has only an end; `updated`, `cd` and the unit counts stay unset, so the counting
  // functions are for crafting jobs alone.
  if (research) {
    timer->end_time = now + recipe.yanjiu_need_cd;
  } else {
    timer->updated = now;
    // At least 1, because `Made` divides by the period.
    timer->cd = std::max(1, int32_t{recipe.zhizao_need_cd});
    timer->unit = 1;
    timer->max_value = units;
    timer->collected = 0;
    timer->has_get_num = 0;
    Reschedule(timer);
  }
  detail->data_lianjin = Make<BuildingsLianJinHouse>([&](auto& work) {
    work.status = status;
    work.equip_id = recipe.equip_id;
    work.cd_info = timer;
  });
}

void Stop(const Detail& detail) { Seed(detail); }

int32_t Made(const Detail& detail, int32_t now) {
  // A finished job still counts, since its units wait to be collected after `Advance` has changed
  // the status.
  if (!Running(detail, LIAN_JIN_HOUSE_STATUS_ZHIZAO) && !Running(detail, LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE)) return 0;
  const Ref<BuildingsCdInfo>& timer = Timer(detail);
  // With `updated` 1000, a period of 60 and now 1150, two whole periods have passed. The result is
  // capped at the units not yet given, however late the call comes.
  const int32_t periods = std::max(0, (now - *timer->updated) / *timer->cd);
  const int32_t unsettled = *timer->max_value - *timer->has_get_num - timer->collected.value_or(0);
  return std::min(periods, unsettled);
}

int32_t Left(const Detail& detail, int32_t now) {
  if (!Running(detail, LIAN_JIN_HOUSE_STATUS_ZHIZAO)) return 0;
  const Ref<BuildingsCdInfo>& timer = Timer(detail);
  return *timer->max_value - *timer->has_get_num - timer->collected.value_or(0) - Made(detail, now);
}

void Resize(const Detail& detail, int32_t units, int32_t now) {
  const Ref<BuildingsCdInfo>& timer = Timer(detail);
  // A cut stops at the units still to make, so those already made are kept. With 10 units, 3
  // given, 2 made and 5 left, asking for -8 takes away 5 and leaves a maximum of 5.
  timer->max_value = *timer->max_value + std::max(units, -Left(detail, now));
  Reschedule(timer);
}

bool IsWorkTimer(const Detail& detail, int32_t cd_id) {
  return detail->data_lianjin && Timer(detail) && Timer(detail)->cd_id == cd_id;
}

bool Advance(const Detail& detail, int32_t now) {
  // A timer without an end counts as over. The timer is kept when the status changes, because
  // `Made` still reads it; a second call finds the work done and returns false.
  if (!detail->data_lianjin || !Timer(detail) || Timer(detail)->end_time.value_or(0) > now) return false;
  auto& status = detail->data_lianjin->status;
  if (status == LIAN_JIN_HOUSE_STATUS_YANJIU) status = LIAN_JIN_HOUSE_STATUS_YANJIU_DONE;
  else if (status == LIAN_JIN_HOUSE_STATUS_ZHIZAO) status = LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE;
  else return false;
  return true;
}

bool SpeedUp(AccountChange& change, const Detail& detail, int32_t item_id, int32_t item_num, bool use_gold,
             int32_t now) {
  const Ref<BuildingsCdInfo>& timer = Timer(detail);
  const int32_t left = std::max(0, timer->end_time.value_or(now) - now);
  int32_t back = 0;
  if (use_gold) {
    // With 125 seconds left this costs 3 diamonds, and the end then falls exactly on `now`.
    if (!Pay(change, {.diamonds = Ceil(left, kSecondsPerGold)})) return false;
    back = left;
  } else {
    const auto item = ItemRow(item_id);
    const int32_t sort = IsDaxue(detail) ? kDaxueSpeedUpSort : kHouseSpeedUpSort;
    // Payment is tried last, so an unsuitable item or amount costs nothing.
    if (!item || item->equip_sort_id != sort || item_num < 1 || !Pay(change, {.items = {{item_id, item_num}}}))
      return false;
    back = item->function_value1 * item_num;
  }
  // The times move back together, as if the work had begun earlier. For a crafting job, `updated`
  // moving back 120 seconds at a period of 60 yields two more units; a research has no `updated`
  // to move.
  timer->begin_time = *timer->begin_time - back;
  timer->end_time = *timer->end_time - back;
  if (timer->updated) timer->updated = *timer->updated - back;
  // Settles the status at once, so the caller sees work that this has ended as done.
  Advance(detail, now);
  return true;
}

void Collect(Session& session, AccountChange& change, const Detail& detail, M2C_BUILDINGS_POSITION_AWARD& reply,
             int32_t now) {
  const Ref<BuildingsCdInfo>& timer = Timer(detail);
  // Counted before the timer changes, since `Made` reads the very fields that are moved below.
  const int32_t made = Made(detail, now);
  const int32_t product = detail->data_lianjin->equip_id.value_or(0);
  timer->has_get_num = *timer->has_get_num + made;
  timer->collected = 0;
  // Moves by whole periods, not to `now`, so the unit in progress keeps its time: at 1150, with
  // two units of 60 given since 1000, it becomes 1120 and 30 seconds carry over.
  timer->updated = *timer->updated + made * *timer->cd;
  Account& account = AccountOf(session);
  if (IsDaxue(detail)) {
    const auto card = ItemRow(product);
    Array<Ref<PackHero::HeroDetail>> joined;
    for (int unit = 0; unit < made && card; ++unit) {
      reply.heros.Ensure().push_back(GiveHero(account, change, card->function_value1, joined));
    }
    change.Send();
    SendJoined(session, joined);
  } else {
    // With nothing made no item is added, but the change is still sent and the reply says 0.
    if (made > 0) change.AddItem(product, made);
    change.Send();
    reply.params1 = made;
    reply.params2 = product;
  }
  // Must stay last: stopping replaces the record that `timer` refers into, so `timer` cannot be
  // used afterwards.
  if (*timer->has_get_num >= *timer->max_value) Stop(detail);
}

}  // namespace dravik::sandbox::TownWork
