// The work of the town's alchemy house and daxue as the sandbox keeps it, through the client's own model: research
// and its claim, crafting orders that grow and shrink, the gold that covers silver and iron, the refusals, and the
// collection of what a job made.

#include "core/module/base_mm.h"
#include "data/db/tables/city.h"
#include "data/defs/city_defs.h"
#include "data/entity/city.h"
#include "features/alchemy/alchemy_control.h"
#include "features/alchemy/alchemy_messages.h"
#include "features/alchemy/alchemy_model.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "tests/play/town/town_play.h"
#include "ui/common/notice_control.h"

namespace dravik {
namespace {

using enum AlchemyScrollStatus;
using namespace LianJinHouseDefs;

// Positions, not kinds: every request sends kind 25 with the house and kind 27 with the daxue, and
// the two numbers have to stay paired.
constexpr int kWorkHouse = 11;
constexpr int kWorkDaxue = 22;
constexpr int32_t kWorkFireSalt = 21012101;  // Researched, a quicksilver a unit, 10 s.
constexpr int32_t kWorkTincture = 21012102;  // Researched in 60 s for 500 silver.
constexpr int32_t kWorkSunwater = 21012103;  // Research above the seed's silver.
constexpr int32_t kKaelCharter = 21013001;   // Two courses a hero.
// The seed holds two, so the ten given in the crafting test make the 12 it counts down from.
constexpr int32_t kWorkQuicksilver = 21012001;
constexpr int32_t kCourse = 21010107;

// Drives the client's model without opening a window. The checks read the client's own copy of
// each building, which changes only when a record arrives, so every request is followed by a wait
// before its result is checked.
class AlchemyWork : public TownPlay {
 public:
  void SetUp() override {
    EnterTown();
    model().SendC2M_LIAN_JIN_HOUSE_MAIN();
    // main_info stays null until the reply to the request above comes, so no test starts before
    // it.
    WaitUntil("the scrolls", [] { return model().main_info != nullptr; });
  }
  static AlchemyControl& alchemy() { return *PluginMM::alchemy; }
  static AlchemyModel& model() { return *alchemy().model; }
  static Ref<entity::BuildingsLianJinHouse> Row(int32_t equip_id) {
    return DB::BuildingsLianJinHouseList.Find([&](const auto& row) { return row->equip_id == equip_id; });
  }
  // Worked out anew at each call from the record the client holds at that moment; called inside a
  // listener, it gives the state as of that event.
  static AlchemyScrollStatus StateOf(int position, int32_t equip_id) {
    return alchemy().CheckStatus(At(position), Row(equip_id));
  }
  // Dereferences the building's record straight away, so it can be used only for a position that
  // has alchemy data.
  static int WorkOf(int position) { return *At(position)->data_lianjin->status; }
  static int64_t Held(int32_t id) { return PluginMM::package->model->GetItemNum(id); }
  // Orders num units, or takes units off when num is negative. The reply count is noted before
  // sending, so a reply to an earlier order cannot end the wait. Listen() has to be called first:
  // without it the count never rises and the wait cannot succeed.
  void Craft(int position, int32_t kind, int32_t equip_id, int32_t num) {
    const int replies = _crafted;
    model().SendC2M_LIAN_JIN_HOUSE_ZHIZAO(position, kind, equip_id, num);
    WaitUntil("the crafting reply", [&] { return _crafted > replies; });
    // Leaves a few frames after the reply for other updates to land before the caller reads the
    // records.
    Step(5);
  }

 protected:
  // Not part of SetUp: only the tests that use Craft() need the count.
  void Listen() {
    model().OnRecvZhizao.AddLisenter(Unowned([this] { ++_crafted; }));
  }
  int _crafted = 0;
};

TEST_F(AlchemyWork, AClaimedResearchTurnsItsScrollBeforeTheBuildingGoesIdle) {
  EXPECT_EQ(StateOf(kWorkHouse, kWorkFireSalt), ALCHEMY_STATUS_BEFORE_CREATE);
  EXPECT_EQ(StateOf(kWorkHouse, kWorkTincture), ALCHEMY_STATUS_UNLOCK);
  const int silver = Role().silver;
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kWorkHouse, 25, kWorkTincture);
  WaitUntil("the research", [] { return WorkOf(kWorkHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  EXPECT_EQ(silver - Role().silver, 500);
  EXPECT_EQ(StateOf(kWorkHouse, kWorkTincture), ALCHEMY_STATUS_RESEARCHING);
  EXPECT_EQ(StateOf(kWorkHouse, kWorkFireSalt), ALCHEMY_STATUS_OTHER_RESEARCH_OR_CREATE);
  const auto timer = At(kWorkHouse)->data_lianjin->cd_info;
  EXPECT_EQ(*timer->end_time - *timer->begin_time, 60);

  // A minute of gold ends it.
  const int gold = Role().gold;
  // Item 0, number 0 and a final true pay with gold; the item test below passes an item, its
  // number and false instead.
  town().SpeedUpBuilding(kWorkHouse, 25, timer->cd_id, 0, 0, true);
  WaitUntil("the finished research", [] { return WorkOf(kWorkHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  EXPECT_EQ(gold - Role().gold, 1);

  // Each record of the house that arrives is read as the rows would read it.
  Array<AlchemyScrollStatus> seen;
  // Added before the claim is sent, so that the first record it causes is not missed.
  town().EventBuildingInfoUpdate.AddLisenter(Unowned([&](const MainCityModel::Detail& detail) {
    if (detail->position_id == kWorkHouse) seen.push_back(StateOf(kWorkHouse, kWorkTincture));
  }));
  Array<int32_t> claimed;
  model().OnRecvYanjiuDone.AddLisenter(Unowned([&](int32_t equip_id, int32_t kind) { claimed.push_back(equip_id); }));
  // On a finished research this call makes the claim rather than starting another one.
  alchemy().SendResearch(At(kWorkHouse), kWorkTincture);
  WaitUntil("the claim", [&] { return !claimed.empty(); });
  EXPECT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_FREE);
  ASSERT_FALSE(seen.empty());
  // The first record decides the test: had the building's update come ahead of the scroll's, a row
  // redrawn on it would have read a state other than ready to craft.
  EXPECT_EQ(seen.front(), ALCHEMY_STATUS_BEFORE_CREATE);
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("alchemy_research_ok"));
}

TEST_F(AlchemyWork, ShortSilverIsPaidInGoldAndTooLittleGoldIsRefusedWithNothingChanged) {
  // 50000 silver against 40000: 10000 short, 16 gold.
  Give("gold", 16 - Role().gold - 1);
  const int silver = Role().silver;
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kWorkHouse, 25, kWorkSunwater);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "You do not hold enough diamonds for that."; });
  EXPECT_EQ(Role().silver, silver);
  // The 15 given above, one under the price, is untouched: a refusal takes no part payment.
  EXPECT_EQ(Role().gold, 15);
  EXPECT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_FREE);

  Give("gold", 1);
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kWorkHouse, 25, kWorkSunwater);
  WaitUntil("the research", [] { return WorkOf(kWorkHouse) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  // 16 gold covers exactly the missing 10000, and the 40000 silver held goes with it, so both end
  // at zero.
  EXPECT_EQ(Role().gold, 0);
  EXPECT_EQ(Role().silver, 0);

  // A busy house takes no other research.
  BaseMM::notice->ShowTip("");
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kWorkHouse, 25, kWorkTincture);
  // No silver or gold is left to pay for this research either, yet the tip speaks of the busy
  // building: that refusal comes before the one about price.
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == "That building is busy with other work."; });
}

TEST_F(AlchemyWork, ACraftingJobGrowsShrinksAndIsCancelledWithItsPriceBack) {
  Listen();
  Give("", 10, kWorkQuicksilver);
  const int silver = Role().silver;
  Craft(kWorkHouse, 25, kWorkFireSalt, 2);
  ASSERT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_ZHIZAO);
  const auto timer = At(kWorkHouse)->data_lianjin->cd_info;
  EXPECT_EQ(*timer->max_value, 2);
  // Two units at 10 s each.
  EXPECT_EQ(*timer->end_time - *timer->begin_time, 20);
  EXPECT_EQ(*timer->updated, *timer->begin_time);
  EXPECT_EQ(Held(kWorkQuicksilver), 10);
  EXPECT_EQ(silver - Role().silver, 200);

  Craft(kWorkHouse, 25, kWorkFireSalt, 3);
  EXPECT_EQ(*At(kWorkHouse)->data_lianjin->cd_info->max_value, 5);
  // Five units at 10 s, measured from the first order's start: added units push the end back.
  EXPECT_EQ(*At(kWorkHouse)->data_lianjin->cd_info->end_time - *timer->begin_time, 50);
  // 12 held, less 2 and then 3; the unit taken off next brings it to 8.
  EXPECT_EQ(Held(kWorkQuicksilver), 7);
  Craft(kWorkHouse, 25, kWorkFireSalt, -1);
  EXPECT_EQ(*At(kWorkHouse)->data_lianjin->cd_info->max_value, 4);
  EXPECT_EQ(Held(kWorkQuicksilver), 8);

  // Taking off more than is left cancels what was not made.
  Craft(kWorkHouse, 25, kWorkFireSalt, -10);
  EXPECT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_FREE);
  // Only the four units left are paid back, not ten: 8 + 4 = 12. The silver evens out too, 500
  // spent against 100 and 400 returned. This holds only while no unit is finished, so the orders
  // above must all fit in the first 10 s.
  EXPECT_EQ(Held(kWorkQuicksilver), 12);
  EXPECT_EQ(Role().silver, silver);
}

TEST_F(AlchemyWork, AnItemSpeedUpEndsAJobWhoseUnitsAreCollectedIntoTheBag) {
  Listen();
  Craft(kWorkHouse, 25, kWorkFireSalt, 2);
  const auto timer = At(kWorkHouse)->data_lianjin->cd_info;
  // Past the first unit's 10 s and well short of the second's 20 s.
  RunFor(10.5);
  // One unit made: the collection takes it and leaves the job running.
  town().FetchResource(kWorkHouse, 25, timer->cd_id);
  WaitUntil("the first unit", [] { return Held(kWorkFireSalt) == 1; });
  EXPECT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_ZHIZAO);
  // The job remembers what was handed out, so the last collection brings one unit and not two.
  EXPECT_EQ(*At(kWorkHouse)->data_lianjin->cd_info->has_get_num, 1);

  town().SpeedUpBuilding(kWorkHouse, 25, timer->cd_id, 21050002, 1, false);
  WaitUntil("the finished job", [] { return WorkOf(kWorkHouse) == LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE; });
  EXPECT_EQ(Held(21050002), 4);
  // The timer's id is read again from the current record, as the speed-up has changed the job
  // since timer was taken.
  town().FetchResource(kWorkHouse, 25, At(kWorkHouse)->data_lianjin->cd_info->cd_id);
  WaitUntil("the rest", [] { return Held(kWorkFireSalt) == 2; });
  // The building goes idle only with the collection; a finished job left uncollected keeps it at
  // ZHIZAO_DONE.
  EXPECT_EQ(WorkOf(kWorkHouse), LIAN_JIN_HOUSE_STATUS_FREE);
}

TEST_F(AlchemyWork, ADaxueCollectionBringsItsHeroesToTheRoster) {
  Listen();
  // Gold for the two speed-ups below, one for the research and one for the training.
  Give("gold", 100);
  model().SendC2M_LIAN_JIN_HOUSE_YANJIU(kWorkDaxue, 27, kKaelCharter);
  WaitUntil("the research", [] { return WorkOf(kWorkDaxue) == LIAN_JIN_HOUSE_STATUS_YANJIU; });
  town().SpeedUpBuilding(kWorkDaxue, 27, At(kWorkDaxue)->data_lianjin->cd_info->cd_id, 0, 0, true);
  WaitUntil("the finished research", [] { return WorkOf(kWorkDaxue) == LIAN_JIN_HOUSE_STATUS_YANJIU_DONE; });
  alchemy().SendResearch(At(kWorkDaxue), kKaelCharter);
  WaitUntil("the claim", [] { return WorkOf(kWorkDaxue) == LIAN_JIN_HOUSE_STATUS_FREE; });

  // Counted after the claim, so the difference is the price of the one hero alone: two courses.
  const int64_t courses = Held(kCourse);
  Craft(kWorkDaxue, 27, kKaelCharter, 1);
  EXPECT_EQ(courses - Held(kCourse), 2);
  town().SpeedUpBuilding(kWorkDaxue, 27, At(kWorkDaxue)->data_lianjin->cd_info->cd_id, 0, 0, true);
  WaitUntil("the trained hero", [] { return WorkOf(kWorkDaxue) == LIAN_JIN_HOUSE_STATUS_ZHIZAO_DONE; });
  town().FetchResource(kWorkDaxue, 27, At(kWorkDaxue)->data_lianjin->cd_info->cd_id);
  // What the daxue makes is looked for in the roster, where the house's units were counted in the
  // bag.
  WaitUntil("Kael", [] { return PluginMM::hero->model->HasHeroByheroid(11301); });
  EXPECT_EQ(model().collect_status(), 1);
  EXPECT_EQ(WorkOf(kWorkDaxue), LIAN_JIN_HOUSE_STATUS_FREE);
}

}  // namespace
}  // namespace dravik
