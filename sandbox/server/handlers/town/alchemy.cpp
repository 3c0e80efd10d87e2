// The alchemy house and the daxue: the player's scrolls, and the research and crafting requests, whose work is kept on
// the buildings' town records. A recipe without research price or time comes researched; every other starts
// researchable.

#include "data/defs/city_defs.h"
#include "data/defs/task_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/main_city/main_city_messages.h"
#include "net/records/character.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/accounts/town_work.h"
#include "sandbox/server/game/handler.h"
#include "sandbox/server/game/price.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/tasks.h"

namespace dravik::sandbox {

using namespace PackLianJinHouse;
using namespace LianJinHouseDefs;
using PackBuildings::BuildingsPositionDetail;
using Detail = Ref<BuildingsPositionDetail>;
using Recipe = Ref<entity::BuildingsLianJinHouse>;

namespace {

/// The player's scroll of each recipe, by product in the order of the products' ids.
struct Scrolls : IPBData {
  RECORD(Scrolls);
  // Maps a product's id to its scroll's status: HAS_LOCK until the research is collected,
  // CAN_BUILD after it.
  FIELD(1, IntHash<int32_t>, status);

  static void Seed(Session& session, Scrolls& scrolls);
};

/// The academy's first recipe, which a newcomer's title task has it craft before any research.
Recipe FirstAcademyRecipe() {
  Recipe first;
  for (const Recipe& row : SampleRows<entity::BuildingsLianJinHouse>("BuildingsLianJinHouse")) {
    // Daxue recipes of the first level compete on `order_by`, where the lowest wins and the
    // earlier row wins a tie. The result is null when the table has no such recipe.
    if (row->buildings_base_id != BuildingsDefs::BUILDINGS_BASE_ID_DAXUE || row->buildings_level > 1) continue;
    if (!first || row->order_by < first->order_by) first = row;
  }
  return first;
}

void Scrolls::Seed(Session& session, Scrolls& scrolls) {
  auto recipes = SampleRows<entity::BuildingsLianJinHouse>("BuildingsLianJinHouse");
  // The map is filled in this order, and the main request lists the scrolls as the map holds them,
  // so the sort fixes what the client sees.
  recipes.Sort([](const Recipe& a, const Recipe& b) { return a->equip_id < b->equip_id; });
  const Recipe known = IsNewcomer(session) ? FirstAcademyRecipe() : nullptr;
  auto& status = scrolls.status.Ensure();
  for (const Recipe& row : recipes) {
    // All three values must be zero for a recipe to come researched: one that is free but takes 60
    // s still starts locked. For a player who is no newcomer `known` is null and matches no row.
    const bool researched =
        row == known || (row->yanjiu_cost_silver == 0 && row->yanjiu_cost_iron == 0 && row->yanjiu_need_cd == 0);
    status.Set(row->equip_id, researched ? JUANZHOU_STATUS_CAN_BUILD : JUANZHOU_STATUS_HAS_LOCK);
  }
}

/// The standing building at the position, of the request's kind, with the recipe of that kind; else null.
std::pair<Detail, Recipe> Workshop(Session& session, int32_t position_id, int32_t kind, int32_t equip_id) {
  // Both halves of the result are set or both are null, so callers test `detail` alone and may
  // then use `recipe`. A building under upgrade goes on working, at the level it has until the
  // upgrade settles.
  const Detail detail = BuildingAt(session, position_id);
  const int32_t status = detail ? detail->status.value_or(0) : 0;
  if (!detail || detail->buildings_base_id != kind || !detail->data_lianjin ||
      (status != BuildingsDefs::BUILDINGS_POSITION_STATUS_FREE &&
       status != BuildingsDefs::BUILDINGS_POSITION_STATUS_LEVEL_UPING)) {
    return {};
  }
  const Recipe recipe = TownWork::RecipeOf(kind, equip_id);
  if (!recipe || detail->buildings_level.value_or(0) < recipe->buildings_level) return {};
  return {detail, recipe};
}

BuildingsJuanZhou Scroll(int32_t equip_id, int32_t status) {
  BuildingsJuanZhou scroll;
  scroll.equip_id = equip_id;
  scroll.status = status;
  return scroll;
}

// Needs a detail from `Workshop`, which has checked that `data_lianjin` is there. Finished work
// that still waits to be collected is not idle.
bool Idle(const Detail& detail) { return detail->data_lianjin->status == LIAN_JIN_HOUSE_STATUS_FREE; }

}  // namespace

HANDLE(C2M_LIAN_JIN_HOUSE_MAIN) {
  const auto reply = New<M2C_LIAN_JIN_HOUSE_MAIN>();
  for (const auto& [equip_id, status] : SubjectOf<Scrolls>(session).status) {
    reply->data_juanzhou.Ensure().push_back(New<BuildingsJuanZhou>(Scroll(equip_id, status)));
  }
  session.Send(reply);
}

HANDLE(C2M_LIAN_JIN_HOUSE_YANJIU) {
  const auto [detail, recipe] = Workshop(session, request->position_id, request->buildings_base_id, request->equip_id);
  if (!detail) return Refuse(session, ErrorRow::RecipeNotNow, Format("a research at plot {0}", request->position_id));
  if (!Idle(detail))
    return Refuse(session, ErrorRow::BuildingBusy, Format("a research at busy plot {0}", request->position_id));
  // A scroll already researched is refused here, before anything is paid, so the same research
  // cannot be bought twice.
  if (SubjectOf<Scrolls>(session).status->Get(recipe->equip_id) != JUANZHOU_STATUS_HAS_LOCK) {
    return Refuse(session, ErrorRow::RecipeNotNow, Format("a research of {0}, not locked", recipe->equip_id));
  }
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  // Gold may cover missing silver and iron without the player being asked, unlike in the town's
  // build and upgrade requests, where `use_gold` decides. That is why a failed payment is reported
  // as too few diamonds.
  const Price price{.silver = recipe->yanjiu_cost_silver, .iron = recipe->yanjiu_cost_iron, .cover = Price::kAsNeeded};
  if (!Pay(change, price))
    return Refuse(session, ErrorRow::TooFewDiamonds, "a research that the account cannot pay for");
  change.Send();
  // The work starts after the payment has gone through, so a refusal leaves the building as it
  // was. A research has no units, hence the 0.
  TownWork::Start(detail, LIAN_JIN_HOUSE_STATUS_YANJIU, *recipe, 0, ServerTimeSec());
  SendBuildings(session, {detail});
  session.Send(Echo<M2C_LIAN_JIN_HOUSE_YANJIU>(request));
}

// The scroll comes first: with the building idle on its product and the scroll not yet researched, the row would
// read as researchable again.
HANDLE(C2M_LIAN_JIN_HOUSE_YANJIU_DONE) {
  const auto [detail, recipe] = Workshop(session, request->position_id, request->buildings_base_id, request->equip_id);
  // The product must match as well as the status, otherwise a finished research of one recipe
  // could unlock another. `recipe` is read after the test of `detail`, since the two are null
  // together.
  if (!detail || detail->data_lianjin->status != LIAN_JIN_HOUSE_STATUS_YANJIU_DONE ||
      detail->data_lianjin->equip_id != recipe->equip_id) {
    return Refuse(session, ErrorRow::RecipeNotNow, Format("the end of a research at plot {0}", request->position_id));
  }
  SubjectOf<Scrolls>(session).status->Set(recipe->equip_id, JUANZHOU_STATUS_CAN_BUILD);
  session.Send(Make<M2C_LIAN_JIN_HOUSE_UPDATE>([&](auto& r) {
    r.data_juanzhou = Array{New<BuildingsJuanZhou>(Scroll(recipe->equip_id, JUANZHOU_STATUS_CAN_BUILD))};
  }));
  TownWork::Stop(detail);
  SendBuildings(session, {detail});
  session.Send(Echo<M2C_LIAN_JIN_HOUSE_YANJIU_DONE>(request));
}

// The sign of `num` picks the action: a positive count orders units, a negative one takes units
// off the running craft, and zero is refused.
HANDLE(C2M_LIAN_JIN_HOUSE_ZHIZAO) {
  const auto [detail, recipe] = Workshop(session, request->position_id, request->buildings_base_id, request->equip_id);
  const int32_t num = request->num;
  if (!detail || num == 0)
    return Refuse(session, ErrorRow::RecipeNotNow, Format("{0} made at plot {1}", num, request->position_id));
  const int32_t now = ServerTimeSec();
  const auto& work = detail->data_lianjin;
  // An order for the product already in work extends it; an order for another product meets a busy
  // building.
  const bool running = work->status == LIAN_JIN_HOUSE_STATUS_ZHIZAO && work->equip_id == recipe->equip_id;
  // Units can be taken off a running craft alone, so a negative count at an idle building is
  // refused here too.
  if (!running && (!Idle(detail) || num < 0)) {
    return Refuse(session, ErrorRow::BuildingBusy, Format("a crafting at busy plot {0}", request->position_id));
  }
  // A running craft passed this test when it started, so it is not asked again.
  if (!running && SubjectOf<Scrolls>(session).status->Get(recipe->equip_id) != JUANZHOU_STATUS_CAN_BUILD) {
    return Refuse(session, ErrorRow::RecipeNotNow, Format("a crafting of {0}, not researched", recipe->equip_id));
  }
  Account& account = AccountOf(session);
  AccountChange change(session, account);
  if (num > 0) {
    const auto materials = TownWork::Materials(*recipe, num);
    for (const auto& [id, count] : materials) {
      // Checked ahead of `Pay` so that the player is told that materials are missing, not
      // diamonds.
      if (CountOf(account, id) < count)
        return Refuse(session, ErrorRow::TooFewMaterials, Format("a crafting of {0}", num));
    }
    // The product is widened first: 50,000 silver times 50,000 units is 2,500,000,000, more than
    // 32 bits hold.
    const Price price{.silver = int64_t{recipe->zhizao_cost_silver} * num,
                      .iron = int64_t{recipe->zhizao_cost_iron} * num,
                      .items = materials,
                      .cover = Price::kAsNeeded};
    if (!Pay(change, price))
      return Refuse(session, ErrorRow::TooFewDiamonds, "a crafting that the account cannot pay for");
    if (running) TownWork::Resize(detail, num, now);
    else TownWork::Start(detail, LIAN_JIN_HOUSE_STATUS_ZHIZAO, *recipe, num, now);
    // Each order counts with its own units, and units taken off later are not subtracted from the
    // task.
    CountTitleTasks(session, {.task_type = TaskDefs::TASK_TYPE_CNT_DAXUE_PRODUCE,
                              .param1 = detail->buildings_base_id.value_or(0),
                              .amount = num});
  } else {
    // Units taken off give their price back, as far as the stores hold it.
    const int32_t taken = std::min(-num, TownWork::Left(detail, now));
    const auto& purse = *account.character;
    const auto refund = [&](const char* field, int64_t held, int64_t most, int64_t price) {
      // With a price of 200, 3 units give 600 back, but a store of 10,000 that holds 9,700 takes
      // 300. The inner maximum keeps the upper bound from falling below 0 when the store is over
      // its limit, as `std::clamp` needs ordered bounds.
      change.AddMoney(field, std::clamp<int64_t>(price * taken, 0, std::max<int64_t>(0, most - held)));
    };
    refund("silver", purse.silver.value_or(0), purse.max_silver.value_or(0), recipe->zhizao_cost_silver);
    refund("iron", purse.iron.value_or(0), purse.max_iron.value_or(0), recipe->zhizao_cost_iron);
    // The materials come back in full; the limit above is for money.
    change.AddItems(TownWork::Materials(*recipe, taken));
    TownWork::Resize(detail, -taken, now);
    // Read after the resize. When nothing is left to make, units already made keep the building in
    // the done state so that they can be collected, and without any the work simply stops.
    if (TownWork::Left(detail, now) == 0) {
      if (TownWork::Made(detail, now) > 0) work->status = LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE;
      else TownWork::Stop(detail);
    }
  }
  change.Send();
  SendBuildings(session, {detail});
  session.Send(Echo<M2C_LIAN_JIN_HOUSE_ZHIZAO>(request));
}

}  // namespace dravik::sandbox
