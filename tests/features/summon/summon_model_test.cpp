// The hero summon model and control against the records that the server sends.

#include "core/module/plugin_mm.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "tests/features/summon/summon_records.h"
#include "tests/play/play.h"
#include "ui/framework/panel/ui_manager.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGetHero;
using namespace summon_records;

class SummonModel : public PlayTest {
 protected:
  void SetUp() override {
    sandbox.game.RecordRequests();
    EnterGame();
    WaitUntil("the pools", [] { return model()->SummonPoolList && model()->SummonFreeInfo; });
  }
  static const Ref<HeroSummonModel>& model() { return PluginMM::hero_summon->model; }
  int FreeInfoRequests() const { return sandbox.game.Requests<C2M_GET_HERO_GET_FREE_INFO>().size(); }
};

TEST_F(SummonModel, APoolListKeepsTheOpenPoolsByTheirOrderAndTheOffersApart) {
  const int32_t now = TimeUtils::GetServerTimeSec();
  Deliver(Make<M2C_GET_HERO_POOL_LIST>([&](auto& r) {
    auto& pools = r.hero_pool_list.Ensure();
    pools.push_back(Pool(7, now + 60));  // order 40, the element pool
    pools.push_back(Pool(3, now - 1));   // ended a second ago
    pools.push_back(Pool(6));            // the triple offer
    pools.push_back(Pool(2, now));       // ends this second: still open
    pools.push_back(Make<HeroPool>([&](auto& p) {
      p.id = 99;  // no table row
      p.equip_id = p.equip_num_for_1 = p.equip_num_for_10 = p.is_use_gold = p.gold_num_for_1 = p.gold_num_for_10 = 0;
      p.free_id = p.equip_id2 = 0;
    }));
    const auto later = Pool(1);
    later->start_time = now + 3600;
    pools.push_back(later);
  }));
  Array<int32_t> ids;
  for (const auto& pool : model()->SummonPoolList) ids.push_back(pool->id);
  EXPECT_EQ(ids, (Array<int32_t>{2, 7}));
  ASSERT_TRUE(model()->HeroPool3x);
  EXPECT_EQ(*model()->HeroPool3x->id, 6);
  ASSERT_TRUE(model()->HeroPoolYuansu);
  EXPECT_EQ(*model()->HeroPoolYuansu->id, 7);
  EXPECT_FALSE(model()->GetSummonPool(6));
  // Without first-ten records every pool counts as done, and without advert counts none were watched.
  EXPECT_TRUE(model()->HasFirstTen(2));
  EXPECT_EQ(model()->GetViewAdsTimes(1), 0);
}

TEST_F(SummonModel, ATenDrawReplyMarksTheFirstTenThenPassesTheDrawThenTheMonthsCount) {
  std::string heard;
  model()->EventPoolListUpdate.AddLisenter(Unowned([&] { heard += "pools;"; }));
  model()->EventSummonTenHero.AddLisenter(Unowned([&](Ref<M2C_GET_HERO_TEN_HERO>) { heard += "ten;"; }));
  model()->EventMonthHeroTimeUpdate.AddLisenter(Unowned([&] { heard += "month;"; }));
  DeliverPools(TimeUtils::GetServerTimeSec());
  heard.clear();
  ASSERT_FALSE(model()->HasFirstTen(2));
  // No results at all: the draw reads as empty, and the summon scene ends.
  Deliver(Make<M2C_GET_HERO_TEN_HERO>([](auto& r) { r.pool_id = 2; }));
  EXPECT_EQ(heard, "pools;ten;month;");
  EXPECT_TRUE(model()->HasFirstTen(2));
  EXPECT_EQ(model()->GetMonthHeroLeftTimes(), 150);

  Deliver(Make<M2C_GET_HERO_ONE_HERO>([](auto& r) {
    r.result = Make<GetOneHero>([](auto& h) {
      h.hero_id = 10101;
      h.hero_star_level = 1;
      h.is_get_hero = 0;
      h.add_piece_num = 0;
      h.ch_hero_id = 1;
    });
    r.month_hero_times = 149;
  }));
  EXPECT_EQ(model()->GetMonthHeroLeftTimes(), 1);
}

TEST_F(SummonModel, ASpentFreeDrawIsAskedForOnlyOnceItsTimeHasPassed) {
  const int32_t now = TimeUtils::GetServerTimeSec();
  const int before = FreeInfoRequests();
  DeliverFree(0, now + 3600, 1, 0);
  PluginMM::hero_summon->CheckFreeInfoRefresh();
  // A spent draw without a time has nothing coming due.
  DeliverFree(1, 0, 0, 0);
  PluginMM::hero_summon->CheckFreeInfoRefresh();
  RunFor(0.2);
  EXPECT_EQ(FreeInfoRequests(), before);
  DeliverFree(0, now - 1, 1, 0);
  PluginMM::hero_summon->CheckFreeInfoRefresh();
  WaitUntil("the request", [&] { return FreeInfoRequests() == before + 1; });
}

TEST_F(SummonModel, TheTripleOfferRunsWhileADrawsTicketIsHeldOnceItsPackIsBought) {
  int32_t end_time = -1;
  DeliverPools(TimeUtils::GetServerTimeSec());
  EXPECT_TRUE(PluginMM::hero_summon->HasSummon3x(end_time));
  EXPECT_EQ(end_time, 0);
  model()->HeroPool3x = nullptr;
  EXPECT_FALSE(PluginMM::hero_summon->HasSummon3x(end_time));
}

TEST_F(SummonModel, RebuildingTheHallLeavesNothingBehindThatGrows) {
  PluginMM::hero_summon->ShowSummonListPanel();
  WaitUntil("the hall", [] {
    const auto hall = UIManager::FindPanel<HeroSummonListPanel>();
    return hall && hall->Visible();
  });
  const int32_t now = TimeUtils::GetServerTimeSec();
  const auto rebuild = [&](int times) {
    for (int i = 0; i < times; ++i) {
      DeliverPools(now);
      Step();
    }
    return LiveObjects::CountByClass();
  };
  LiveObjects::StartCounting();
  // The first rebuilds fill the caches; what each one left behind would grow by fifty with the fifty more, where the
  // countdowns and the turning banners come and go by one or two.
  const std::map<std::string, int> after_fifty = rebuild(50);
  const std::map<std::string, int> after_hundred = rebuild(50);
  for (const auto& [type, count] : after_hundred) {
    EXPECT_LE(count, (after_fifty.contains(type) ? after_fifty.at(type) : 0) + 2) << type;
  }
}

}  // namespace
}  // namespace dravik
