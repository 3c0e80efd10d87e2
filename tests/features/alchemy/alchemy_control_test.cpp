// A recipe's state in a building, what the player can pay for, the gold offers, and the scrolls' merge.

#include "features/alchemy/alchemy_control.h"

#include "core/module/plugin_mm.h"
#include "data/db/tables/city.h"
#include "data/db/tables/heroes/equip.h"
#include "data/defs/city_defs.h"
#include "data/entity/character.h"
#include "data/entity/city.h"
#include "data/entity/equip.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/bag/package_control.h"
#include "features/main_city/main_city_messages.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "net/dispatch/opcode_map.h"
#include "resource/lang/lang.h"
#include "tests/play/play.h"
#include "ui/common/common_message_panel.h"

namespace dravik {
namespace {

using enum AlchemyScrollStatus;
using namespace PackLianJinHouse;
using PackBuildings::BuildingsPositionDetail;
using PackBuildings::C2M_BUY_BUILDINGS_RESOURCES;

// Product ids. `Recipe` subtracts 400 from them for its row id, so the log lines expected below
// name data ids 100 and 101.
constexpr int32_t kA = 500;
constexpr int32_t kB = 501;

// Takes the opcode from the reply's own type, so a message cannot be sent under another one's
// number.
template <class Reply>
void Deliver(const Ref<Reply>& reply) {
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

Ref<BuildingsJuanZhou> Scroll(int32_t equip_id, int32_t status) {
  return Make<BuildingsJuanZhou>([&](auto& s) {
    s.equip_id = equip_id;
    s.status = status;
  });
}

// Builds the row in memory, so a test can set its level and prices without touching the loaded
// tables. The building id matches the one in `House`.
Ref<entity::BuildingsLianJinHouse> Recipe(int32_t equip_id, int32_t level = 1) {
  const auto row = New<entity::BuildingsLianJinHouse>();
  row->id = equip_id - 400;
  row->equip_id = equip_id;
  row->buildings_base_id = 25;
  row->buildings_level = level;
  return row;
}

/// A house of that level (none for 0) working on `equip_id` with that status; without `work`, no work record.
Ref<BuildingsPositionDetail> House(int32_t level, Optional<int32_t> work = {}, int32_t equip_id = 0) {
  return Make<BuildingsPositionDetail>([&](auto& d) {
    d.position_id = 11;
    d.buildings_base_id = 25;
    // Level 0 leaves the field absent, which `CheckStatus` treats differently from a level that is
    // too low.
    if (level > 0) d.buildings_level = level;
    if (work) {
      d.data_lianjin = Make<PackBuildings::BuildingsLianJinHouse>([&](auto& w) {
        w.status = *work;
        if (equip_id != 0) w.equip_id = equip_id;
      });
    }
  });
}

class AlchemyRules : public PlayTest {
 protected:
  // `control()` and `Role()` dereference what `PluginMM` holds, so they may be used only once the
  // game has been entered.
  void SetUp() override { EnterGame(); }
  static AlchemyControl& control() { return *PluginMM::alchemy; }
  static entity::Character& Role() { return *PluginMM::character->model->Character; }
  static void Scrolls(std::initializer_list<Ref<BuildingsJuanZhou>> scrolls) {
    Deliver(Make<M2C_LIAN_JIN_HOUSE_MAIN>([&](auto& r) { r.data_juanzhou = Array<Ref<BuildingsJuanZhou>>(scrolls); }));
  }
};

TEST_F(AlchemyRules, ARecipesStateFollowsTheLevelTheScrollAndTheBuildingsWork) {
  const auto a = Recipe(kA, 2);
  const auto b = Recipe(kB);
  // The level suffices and the house is idle, so the missing list is the one reason left for the
  // lock.
  EXPECT_EQ(control().CheckStatus(House(3, 0), a), ALCHEMY_STATUS_LOCK) << "no scroll list yet";
  Scrolls({Scroll(kA, 1), Scroll(kB, 2)});
  EXPECT_EQ(control().CheckStatus(House(0, 0), a), ALCHEMY_STATUS_UNLOCK) << "an absent level locks nothing";
  // The house is at level 1 and the recipe needs 2.
  EXPECT_EQ(control().CheckStatus(House(1, 0), a), ALCHEMY_STATUS_LOCK);
  EXPECT_EQ(control().CheckStatus(House(2), a), ALCHEMY_STATUS_UNLOCK) << "no work record is idle";
  // Work statuses 1 to 4 on the recipe's own product give its state directly, and the values
  // outside that range tried here, 5 and -1, lock it. Work on another product makes the recipe
  // wait, unless the status is 0: then the house is idle and the recipe's own scroll decides.
  const struct {
    int32_t work;
    int32_t product;
    AlchemyScrollStatus a;
  } cases[] = {
      {1, kA, ALCHEMY_STATUS_RESEARCHING},
      {2, kA, ALCHEMY_STATUS_RESEARCH_DONE},
      {3, kA, ALCHEMY_STATUS_CREATING},
      {4, kA, ALCHEMY_STATUS_CREATE_DONE},
      {5, kA, ALCHEMY_STATUS_LOCK},
      {-1, kA, ALCHEMY_STATUS_LOCK},
      {3, kB, ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE},
      {0, kB, ALCHEMY_STATUS_UNLOCK},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(control().CheckStatus(House(2, c.work, c.product), a), c.a) << c.work << " on " << c.product;
  }
  // A scroll at 2 counts as researched only while the building's product is another.
  EXPECT_EQ(control().CheckStatus(House(2, 0, kA), b), ALCHEMY_STATUS_BEFORE_CREATE);
  const ExpectedErrors errors;
  // The idle house names this same product while the scroll still says 2. The two disagree, so the
  // recipe is locked and the mismatch logged.
  EXPECT_EQ(control().CheckStatus(House(2, 0, kB), b), ALCHEMY_STATUS_LOCK);
  EXPECT_TRUE(errors.Has("data id 101 equip_id 501 upgrade status 2 not equal out info status 0"));
}

TEST_F(AlchemyRules, APushMergesIntoTheListAndIsDroppedBeforeOne) {
  {
    // The inner scope ends the error collection before the valid messages below are sent.
    const ExpectedErrors errors;
    Deliver(Make<M2C_LIAN_JIN_HOUSE_UPDATE>([](auto& r) { r.data_juanzhou = Array{Scroll(kA, 3)}; }));
    // A push does not create the list; otherwise the scrolls it leaves out would look as if the
    // player lacked them.
    EXPECT_FALSE(control().model->main_info);
    EXPECT_TRUE(errors.Has("scrolls pushed before their list"));
  }
  int updates = 0;
  // Added after the dropped push, so the count covers the list and the one merged push.
  control().model->OnRecvUpdate.AddLisenter(Unowned([&] { ++updates; }));
  Scrolls({Scroll(kA, 1)});
  Deliver(Make<M2C_LIAN_JIN_HOUSE_UPDATE>([](auto& r) { r.data_juanzhou = Array{Scroll(kA, 3), Scroll(kB, 1)}; }));
  EXPECT_EQ(updates, 2) << "the list redraws as the push does";
  const auto& list = control().model->main_info->data_juanzhou;
  // The scroll already listed keeps its index and takes status 3, and the new one is appended
  // behind it.
  ASSERT_EQ(list.size(), 2);
  EXPECT_EQ(*list[0]->status, 3);
  EXPECT_EQ(*list[1]->equip_id, kB);
}

// What the server or the tables leave out is left out with a log line and the rest still counts: each of these threw,
// and every window that asked stopped half drawn.
TEST_F(AlchemyRules, WhatCannotBeReadIsLeftOutWithALogLineAndTheRestStillCounts) {
  const ExpectedErrors errors;
  const auto no_product = [] { return Make<BuildingsJuanZhou>([](auto& s) { s.status = 3; }); };
  const auto no_status = [](int32_t equip_id) {
    return Make<BuildingsJuanZhou>([&](auto& s) { s.equip_id = equip_id; });
  };
  // The entry without a product comes first, so finding `kA` shows that the search carries on past
  // it.
  Scrolls({no_product(), Scroll(kA, 1), no_status(kB)});
  EXPECT_TRUE(control().model->FindScroll(kA));
  EXPECT_TRUE(errors.Has("a scroll without its product is left out"));
  const auto a = Recipe(kA);
  const auto b = Recipe(kB);
  // A work record whose status is missing is not the same as no record at all: the former locks
  // the recipe, the latter counts as idle.
  const auto statusless = House(2, 0);
  statusless->data_lianjin->status.reset();
  // The scroll of `kB` has no status, which matters only when the state has to come from the
  // scroll. With work status 1 on `kB` the house answers first, so the recipe is researching and
  // nothing is logged.
  const struct {
    Ref<BuildingsPositionDetail> house;
    Ref<entity::BuildingsLianJinHouse> row;
    AlchemyScrollStatus state;
    std::string_view logged;
  } cases[] = {
      {House(2, 0), a, ALCHEMY_STATUS_UNLOCK, ""},
      {House(2, 0), b, ALCHEMY_STATUS_LOCK, "data id 101 equip_id 501 scroll without a status"},
      {House(2, 0, kB), b, ALCHEMY_STATUS_LOCK, "data id 101 equip_id 501 scroll without a status"},
      {House(2, 1, kB), b, ALCHEMY_STATUS_RESEARCHING, ""},
      {statusless, a, ALCHEMY_STATUS_LOCK, "data id 100 equip_id 500 building work without a status"},
  };
  for (const auto& c : cases) {
    // A fresh collector for each row, so that a count of 0 speaks for that row alone.
    const ExpectedErrors logged;
    EXPECT_EQ(control().CheckStatus(c.house, c.row), c.state) << c.row->equip_id << " " << c.logged;
    if (!c.logged.empty()) EXPECT_TRUE(logged.Has(c.logged)) << c.logged;
    else EXPECT_EQ(logged.Count(), 0) << c.row->equip_id;
  }

  // A push without a product or a status changes nothing; the rest of it merges.
  Deliver(Make<M2C_LIAN_JIN_HOUSE_UPDATE>(
      [&](auto& r) { r.data_juanzhou = Array{no_product(), no_status(kA), Scroll(kA, 3), Scroll(kB, 3)}; }));
  EXPECT_TRUE(errors.Has("a pushed scroll without its product or status is left out"));
  const auto& list = control().model->main_info->data_juanzhou;
  // Still the three original entries: the push updated two of them and appended nothing. The one
  // without a product stays in the list and is merely passed over in searches.
  EXPECT_EQ(list.size(), 3);
  EXPECT_EQ(control().CheckStatus(House(2, 0), a), ALCHEMY_STATUS_BEFORE_CREATE);
  EXPECT_EQ(control().CheckStatus(House(2, 0), b), ALCHEMY_STATUS_BEFORE_CREATE);

  // A material entry that is no pair of numbers costs nothing; the pair after it still does.
  a->zhizao_cost_equips = Value::ListOf({Value::ListOf({"21012001"}), "21012001", Value::ListOf({"quicksilver", "1"}),
                                         Value::ListOf({"21012001", "2"})})
                              .AsList();
  // Of the four entries, one has a single value, one is no list and one has a word for its id.
  // Only the last is a usable pair.
  EXPECT_EQ(AlchemyControl::Materials(*a), (Array<std::pair<int32_t, int32_t>>{{21012001, 2}}));
  // Two are needed per unit, so the limit is half of what the bag holds, rounded down.
  EXPECT_EQ(AlchemyControl::CalculateMaxCreateNumber(a), PluginMM::package->model->GetItemNum(21012001) / 2);
  EXPECT_TRUE(errors.Has("recipe 100 material"));
}

TEST_F(AlchemyRules, TheAffordableCountIsTheLeastOfWhatEachPricePays) {
  const auto row = Recipe(kA);
  // With no price set there is nothing to divide by, and the largest 32-bit integer stands for no
  // limit.
  EXPECT_EQ(AlchemyControl::CalculateMaxCreateNumber(row), 2147483647) << "nothing to pay";
  Role().iron = 1000;
  Role().silver = 100000;
  row->zhizao_cost_iron = 300;
  row->zhizao_cost_silver = 5000;
  // Iron pays for 1000 / 300 = 3 units and silver for 100000 / 5000 = 20, so iron decides.
  EXPECT_EQ(AlchemyControl::CalculateMaxCreateNumber(row), 3);
  // A material of count 0 limits nothing; one the bag lacks stops every unit.
  row->zhizao_cost_equips = Value::ListOf({Value::ListOf({"21010107", "0"})}).AsList();
  EXPECT_EQ(AlchemyControl::CalculateMaxCreateNumber(row), 3);
  // The bag holds none of this item, so this price pays for 0 units whatever iron and silver
  // allow.
  row->zhizao_cost_equips = Value::ListOf({Value::ListOf({"90099999", "1"})}).AsList();
  EXPECT_EQ(AlchemyControl::CalculateMaxCreateNumber(row), 0);
}

// A product of the house shows a picture that no other item shows, as a row draws it beside its name.
TEST_F(AlchemyRules, EveryProductOfTheHouseHasAPictureOfItsOwn) {
  // Collects the items of the three equipment tables by picture, so that a clash with an item the
  // house does not make is found too.
  std::map<int32_t, std::vector<int32_t>> items_of_picture;
  const auto take = [&](const auto& rows) {
    for (const auto& row : rows) items_of_picture[row->pic_id].push_back(row->id);
  };
  take(DB::EquipDJBaseList);
  take(DB::EquipZBBaseList);
  take(DB::EquipSPBaseList);
  for (const auto& recipe : DB::BuildingsLianJinHouseList) {
    // The recipe table is filtered by building, since the rule is about this house's products.
    if (recipe->buildings_base_id != BuildingsDefs::BUILDINGS_BASE_ID_LIANJIN_HOUSE) continue;
    const int32_t picture = DB::EquipBaseDic[recipe->equip_id]->pic_id;
    // The picture must belong to exactly one item, the recipe's product. A second item with it
    // fails the check and is listed in the failure.
    EXPECT_THAT(items_of_picture[picture], testing::ElementsAre(recipe->equip_id)) << "picture " << picture;
  }
}

TEST_F(AlchemyRules, AGoldOfferSumsTheCeilingOfEachShortfall) {
  // Kind 1 is silver, 2 is iron, 3 is both and 0 is no offer; a negative shortfall counts as none.
  // Each part is rounded up before the sum: 1250 iron costs 1 and 1251 costs 2, so 600 silver with
  // 1500 iron costs 1 + 2 = 3.
  const struct {
    int64_t silver, iron;
    int32_t kind, price;
  } cases[] = {{600, 0, 1, 1}, {600, 1500, 3, 3}, {0, 1250, 2, 1}, {0, 1251, 2, 2}, {0, 0, 0, 0}, {-5, -5, 0, 0}};
  for (const auto& c : cases) {
    const AlchemyGoldOffer offer = AlchemyGoldOffer::For(c.silver, c.iron);
    EXPECT_EQ(offer.kind, c.kind) << c.silver << " " << c.iron;
    EXPECT_EQ(offer.price, c.price) << c.silver << " " << c.iron;
  }
  EXPECT_EQ(AlchemyGoldOffer::For(600, 1500).Text(), Lang::GetString("alchemy_cost_short3", 3));
}

TEST_F(AlchemyRules, AShortResourceIsOfferedAsHalfItsStoreIronBeforeSilver) {
  // Needed before the first tap, because the test reads the purchases back from the recorded
  // requests.
  sandbox.game.RecordRequests();
  const auto recipe = Recipe(kA);
  recipe->zhizao_cost_iron = 300;
  recipe->zhizao_cost_silver = 100;
  // Odd limits show that the half is rounded down: 10001 gives 5000 iron for 4, and 1251 gives 625
  // silver for 1.
  Role().max_iron = 10001;
  Role().max_silver = 1251;
  struct Case {
    int32_t iron, type, amount, price;
    std::string_view icon;
  };
  // In the first case both resources are short and iron (type 2) is offered. In the second, 300
  // iron is exactly enough, so the offer moves on to silver (type 1).
  for (const Case& c : {Case{0, 2, 5000, 4, "#570"}, Case{300, 1, 625, 1, "#571"}}) {
    SCOPED_TRACE(c.type);
    // Set at each step, as the purchase's answer brings the account's own stores.
    Role().iron = c.iron;
    Role().silver = 0;
    control().CheckOverMaxCreateNumber(recipe, 1, House(1));
    const auto box = WaitForPanel<CommonMessagePanel>();
    EXPECT_EQ(box->GetText("content"),
              Lang::GetString("shop_item_tip2", Format("#572{0}", c.price), Format("{0}{1}", c.icon, c.amount)));
    Tap(box->FindChild("btn1"));
    // Recorded requests add up over the loop: one after the iron purchase, two after the silver
    // one. Waiting for the exact count keeps `back()` from returning the previous purchase.
    WaitUntil("the purchase",
              [&] { return sandbox.game.Requests<C2M_BUY_BUILDINGS_RESOURCES>().size() == (c.type == 2 ? 1U : 2U); });
    const auto bought = sandbox.game.Requests<C2M_BUY_BUILDINGS_RESOURCES>().back();
    EXPECT_EQ(bought->type, c.type);
    EXPECT_EQ(bought->buy_num, static_cast<uint32_t>(c.amount));
    EXPECT_EQ(bought->total_price, static_cast<uint32_t>(c.price));
    // Without this wait the next round could find the old box still on screen and read its text.
    WaitUntil("the box to close", [&] { return !box->IsShow(); });
  }
  // Enough of both: nothing is offered.
  Role().iron = 300;
  Role().silver = 100;
  control().CheckOverMaxCreateNumber(recipe, 1, House(1));
  // Gives a box time to appear, so that its absence afterwards means something.
  RunFor(0.2);
  EXPECT_FALSE(UIManager::FindPanel<CommonMessagePanel>());
}

}  // namespace
}  // namespace dravik
