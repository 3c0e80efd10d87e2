// The hero summon model and control against the records that the server sends.

#include <optional>

#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/equip_summon_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "resource/lang/lang.h"
#include "tests/features/summon/summon_records.h"
#include "tests/play/play.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "tests/ui/panels/panel_rows.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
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
  ExpectedErrors errors;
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
  // The pool without a row is left out, and said so.
  EXPECT_EQ(errors.Count(), 1);
  EXPECT_TRUE(errors.Has("Key not exist, key:99")) << Join(errors.Lines(), "; ");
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

// The stamp cards of an equipment pool go to their own records, and both screens hear of them; the adverts' counts
// are the last reply's, none when it carries no list.
TEST_F(SummonModel, StampAndAdvertRepliesKeepTheirOwnRecords) {
  int stamps_heard = 0;
  int32_t rewarded = 0;
  model()->EventPoolStampUpdate.AddLisenter(Unowned([&] { ++stamps_heard; }));
  model()->EventGetAdsReward.AddLisenter(Unowned([&](int32_t pool) { rewarded = pool; }));
  const auto hero_stamps = model()->HeroPoolStampDict;
  SummonSamples::DeliverStamps(2, 1, {{3, 2}});
  EXPECT_EQ(stamps_heard, 1);
  ASSERT_TRUE(model()->EquipPoolStampDict.contains(1));
  EXPECT_EQ(model()->EquipPoolStampDict.at(1)->cards[0]->stamp_suite_index, 2);
  EXPECT_EQ(model()->HeroPoolStampDict, hero_stamps);
  SummonSamples::DeliverStamps(1, 1, {});
  EXPECT_EQ(stamps_heard, 2);
  EXPECT_TRUE(model()->HeroPoolStampDict.contains(1));
  EXPECT_EQ(model()->EquipPoolStampDict.at(1)->cards[0]->stamp_suite_index, 2);

  const auto advert = [](int32_t pool, std::optional<int32_t> watched) {
    return Make<M2C_GET_HERO_VIEW_AD>([&](auto& r) {
      r.pool_id = pool;
      r.equip_id = r.equip_num = 0;
      if (watched) {
        r.hero_pool_view_ad = Array{Make<HeroPoolViewAd>([&](auto& v) {
          v.pool_id = pool;
          v.my_ad_view = *watched;
        })};
      }
    });
  };
  Deliver(advert(1, 2));
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(model()->GetViewAdsTimes(1), 2);
  EXPECT_EQ(model()->GetViewAdsTimes(2), 0);
  Deliver(advert(2, std::nullopt));
  EXPECT_EQ(rewarded, 2);
  EXPECT_EQ(model()->GetViewAdsTimes(1), 0);
}

// A restart forgets every reply, the month's count with them, and the model and its control answer as before the
// first reply.
TEST_F(SummonModel, ARestartForgetsTheRepliesAndTheQueriesAnswerTheirDefaults) {
  Deliver(Make<M2C_GET_HERO_GET_FREE_INFO>([](auto& r) {
    r.free_info = Make<FreeInfo>([](auto& f) {
      f.normal_get_hero = f.daily_get_hero = 1;
      f.next_normal_get_hero_time = f.next_daily_get_hero_time = 0;
      f.total_get_hero_times = 30;
      f.month_hero_times = 100;
    });
  }));
  DeliverPools(TimeUtils::GetServerTimeSec());
  SummonSamples::DeliverStamps(1, 2, {{1, 1}});
  SummonSamples::DeliverStamps(2, 1, {{3, 1}});
  ASSERT_EQ(model()->GetMonthHeroLeftTimes(), 50);
  ASSERT_EQ(model()->GetTotalSummonTimes(), 30);
  ASSERT_FALSE(model()->HasFirstTen(2));
  const Ref<HeroSummonControl>& control = PluginMM::hero_summon;
  ASSERT_TRUE(control->CanFreeSummon(1));

  model()->OnRestart();
  EXPECT_FALSE(model()->SummonPoolList);
  EXPECT_FALSE(model()->GetSummonPool(1));
  EXPECT_FALSE(model()->HeroPool3x);
  EXPECT_FALSE(model()->HeroPoolYuansu);
  EXPECT_TRUE(model()->HasFirstTen(2));
  EXPECT_EQ(model()->GetViewAdsTimes(1), 0);
  EXPECT_EQ(model()->GetTotalSummonTimes(), 0);
  EXPECT_EQ(model()->GetMonthHeroLeftTimes(), 150);
  EXPECT_TRUE(model()->HeroPoolStampDict.empty());
  EXPECT_TRUE(model()->EquipPoolStampDict.empty());
  EXPECT_FALSE(control->GetSummonPoolInfo());
  EXPECT_FALSE(control->CanFreeSummon(1));
  EXPECT_EQ(control->GetFreeTimeExpire(), -1);
  int32_t end_time = -1;
  EXPECT_FALSE(control->HasSummon3x(end_time));
  EXPECT_EQ(end_time, 0);
}

// The main pool's summary and the first listed pool whose free draw is spent: pool 2 (daily) lists before pool 1.
TEST_F(SummonModel, TheControlSumsUpTheMainPoolAndFindsTheFirstSpentFreeDraw) {
  const Ref<HeroSummonControl>& control = PluginMM::hero_summon;
  const int32_t now = TimeUtils::GetServerTimeSec();
  DeliverPools(now);
  const int32_t ticket = model()->GetSummonPool(1)->equip_id;
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(ticket);
  struct Case {
    int32_t normal, next_normal, daily, next_daily;
    int32_t free_time, free_summon_expire, first_spent;
  };
  const Case cases[] = {
      {1, 0, 0, now + 500, 1, 0, now + 500},
      {0, now + 900, 1, 0, 0, now + 900, now + 900},
      {0, now + 900, 0, now + 500, 0, now + 900, now + 500},
      {1, 0, 1, 0, 1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next_normal + c.next_daily);
    DeliverFree(c.normal, c.next_normal, c.daily, c.next_daily);
    const std::optional<MainSummonPoolInfo> info = control->GetSummonPoolInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->free_time, c.free_time);
    EXPECT_EQ(info->free_summon_expire, c.free_summon_expire);
    EXPECT_EQ(info->equip_num, held);
    EXPECT_EQ(info->each_equip_num, 1);
    EXPECT_EQ(control->GetFreeTimeExpire(), c.first_spent);
  }
  // Without the main pool in the list there is no summary.
  Deliver(Make<M2C_GET_HERO_POOL_LIST>([](auto& r) { r.hero_pool_list = Array{Pool(2)}; }));
  EXPECT_FALSE(control->GetSummonPoolInfo());
}

// The triple offer, its pack bought, runs exactly while a draw's worth of its pool's ticket is held; the month's hero
// is the row of the server's month, none in a month that no row names.
TEST_F(SummonModel, TheTripleOfferNeedsADrawsTicketAndTheMonthsHeroItsMonth) {
  DeliverPools(TimeUtils::GetServerTimeSec());
  const Ref<entity::HeroPool>& row = DB::HeroPoolMap[model()->HeroPool3x->id];
  const int32_t need = row->equip_num_for_1;
  const int64_t held = PluginMM::package->model->GetEquipNumberByID(row->equip_id);
  ASSERT_GT(held, 0);
  int32_t end_time = -1;
  row->equip_num_for_1 = static_cast<int32_t>(held);
  EXPECT_TRUE(PluginMM::hero_summon->HasSummon3x(end_time));
  EXPECT_EQ(end_time, 0);
  row->equip_num_for_1 = static_cast<int32_t>(held + 1);
  EXPECT_FALSE(PluginMM::hero_summon->HasSummon3x(end_time));
  row->equip_num_for_1 = need;

  const int month = TimeUtils::GetServerTimeAsDateTime().Month();
  const auto named = DB::HeroPoolMonthHerosList.Find([&](const auto& r) { return r->month_num == month; });
  ASSERT_TRUE(named);
  EXPECT_EQ(HeroSummonControl::GetMonthHeroId(), named->hero_id);
  named->month_num = 13;
  EXPECT_EQ(HeroSummonControl::GetMonthHeroId(), 0);
  named->month_num = month;
}

// Heroes from elsewhere while a card flip is on screen are dropped whole: not even their new heroes are marked.
TEST_F(SummonModel, HeroesFromElsewhereWhileTheCardsTurnAreDropped) {
  int32_t owned_once = 0;
  for (const auto& row : DB::HeroPoolHerosList) {
    if (PluginMM::hero->model->GetHeroNum(row->hero_id) == 1) owned_once = row->hero_id;
  }
  ASSERT_NE(owned_once, 0);
  const auto given = [&] { return SharedArray<Ref<GetOneHero>>{Array{SummonSamples::Hero(owned_once, 1, 0)}}; };
  PluginMM::hero_summon->OnSummonOneHero(SummonSamples::HeroOne(SummonSamples::kCommonHero, 1));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  ASSERT_TRUE(cards->IsShow());
  const auto during = given();
  PluginMM::hero_summon->OnSummonSeveralHero(during);
  EXPECT_EQ(during[0]->is_get_hero, 1);
  cards->Hide();
  Step(2);
  const auto after = given();
  PluginMM::hero_summon->OnSummonSeveralHero(after);
  EXPECT_EQ(after[0]->is_get_hero, 2);
}

// The equipment pools: a list of ended pools is present and empty and still heard; the day's honour draws are the
// last reply's, a later entry of a pool over an earlier one, and a reply without entries forgets them all and is heard;
// a draw answered while the forge is closed still turns its card; a refusal without an error names nothing and lets
// the screen draw again.
TEST_F(SummonModel, TheEquipmentPoolsAndTheirDayKeepOnlyTheLastReply) {
  const Ref<EquipSummonModel>& equip = PluginMM::equip_summon->model;
  int lists = 0;
  int days = 0;
  equip->EventPoolListUpdate.AddLisenter(Unowned([&] { ++lists; }));
  equip->EventBaseInfoUpdate.AddLisenter(Unowned([&] { ++days; }));
  const int32_t now = TimeUtils::GetServerTimeSec();
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_POOL_LIST>([&](auto& r) {
    r.equip_pool_list = Array{Make<PackGetEquip::EquipPool>([&](auto& p) {
      p.id = 1;
      p.end_time = now - 1;
      p.equip_id = p.equip_num_for_1 = p.equip_num_for_10 = p.is_use_gold = p.gold_num_for_1 = p.gold_num_for_10 = 0;
    })};
  }));
  EXPECT_EQ(lists, 1);
  ASSERT_TRUE(equip->SummonPoolList);
  EXPECT_TRUE(equip->SummonPoolList->empty());
  EXPECT_FALSE(equip->GetSummonPool(1));
  // A pool that the tables lack is left out with a line, and the known ones stay listed.
  {
    ExpectedErrors errors;
    Deliver(Make<PackGetEquip::M2C_GET_EQUIP_POOL_LIST>([&](auto& r) {
      for (const int32_t id : {99, 2, 1}) {
        r.equip_pool_list.Ensure().push_back(Make<PackGetEquip::EquipPool>([&](auto& p) {
          p.id = id;
          p.equip_id = p.equip_num_for_1 = p.equip_num_for_10 = p.is_use_gold = p.gold_num_for_1 = p.gold_num_for_10 =
              0;
        }));
      }
    }));
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(errors.Has("Key not exist, key:99")) << Join(errors.Lines(), "; ");
    Array<int32_t> ids;
    for (const auto& pool : equip->SummonPoolList) ids.push_back(pool->id);
    EXPECT_EQ(ids, (Array<int32_t>{1, 2}));
  }

  const auto day = [](int32_t pool, int32_t times) {
    return Make<PackGetEquip::BaseInfo>([&](auto& b) {
      b.pool_id = pool;
      b.today_use_honor_time = times;
    });
  };
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_GET_BASE_INFO>([&](auto& r) { r.base_info = Array{day(1, 2), day(1, 5)}; }));
  EXPECT_EQ(days, 1);
  EXPECT_EQ(equip->GetHonorTimes(1), 5);
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_GET_BASE_INFO>([](auto&) {}));
  EXPECT_EQ(days, 2);
  EXPECT_EQ(equip->GetHonorTimes(1), 0);

  // A draw answered while the forge is closed still turns its card.
  ASSERT_FALSE(PluginMM::equip_summon->_summon_panel && PluginMM::equip_summon->_summon_panel->IsShow());
  Deliver(SummonSamples::EquipOne(SummonSamples::kLegendaryPiece));
  const auto cards = WaitForPanel<EquipSummmonFanpaiPanel>();
  WaitUntil("the card", [&] { return cards->Visible(); });
  cards->Hide();
  PluginMM::equip_summon->ShowBgPanel(false);

  SummonSamples::DeliverEquipPools();
  PluginMM::equip_summon->ShowSummonPanel(1);
  WaitUntil("the forge",
            [] { return PluginMM::equip_summon->_summon_panel && PluginMM::equip_summon->_summon_panel->Visible(); });
  PluginMM::equip_summon->SetWaitingResult(true);
  ASSERT_GT(PluginMM::equip_summon->NextSummonExpire(), 0);
  const std::string tip = BaseMM::notice->LastTip();
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_HAS_ERROR>([](auto& r) { r.error_id = 0; }));
  EXPECT_EQ(PluginMM::equip_summon->NextSummonExpire(), 0);
  EXPECT_EQ(BaseMM::notice->LastTip(), tip);
}

// Opening the hall asks for the hero and the equipment pools, and opening a pool's screen for its stamp cards.
TEST_F(SummonModel, TheHallAsksForBothPoolListsAndAPoolsScreenForItsStamps) {
  const size_t heroes = sandbox.game.Requests<C2M_GET_HERO_POOL_LIST>().size();
  const size_t equipment = sandbox.game.Requests<PackGetEquip::C2M_GET_EQUIP_POOL_LIST>().size();
  PluginMM::hero_summon->ShowSummonListPanel();
  WaitUntil("both lists asked for", [&] {
    return sandbox.game.Requests<C2M_GET_HERO_POOL_LIST>().size() == heroes + 1 &&
           sandbox.game.Requests<PackGetEquip::C2M_GET_EQUIP_POOL_LIST>().size() == equipment + 1;
  });
  PluginMM::hero_summon->ShowSummonPanel(2);
  WaitUntil("the stamps asked for",
            [&] { return !sandbox.game.Requests<PackHeroPoolStamp::C2M_HERO_POOL_STAMP>().empty(); });
  const auto asked = sandbox.game.Requests<PackHeroPoolStamp::C2M_HERO_POOL_STAMP>().back();
  EXPECT_EQ(asked->pool_id, 2);
  EXPECT_EQ(asked->pool_type, 1);
  WaitUntil("the stamps", [] { return model()->HeroPoolStampDict.contains(2); });
}

// A timed equipment pool whose countdown in the hall runs out asks for the hero pools again, not for the equipment's,
// and the answer's rebuild shows that the pool has ended.
TEST_F(SummonModel, AnEquipmentPoolsCountdownInTheHallAsksForTheHeroPoolsAndItsEntryEnds) {
  OpenEveryFeature();
  PluginMM::hero_summon->ShowSummonListPanel();
  const auto hall = WaitForPanel<HeroSummonListPanel>();
  WaitUntil("the hall", [&] { return hall->Visible(); });
  RunFor(0.5);
  const int32_t now = TimeUtils::GetServerTimeSec();
  Deliver(Make<PackGetEquip::M2C_GET_EQUIP_POOL_LIST>([&](auto& r) {
    r.equip_pool_list = Array{Make<PackGetEquip::EquipPool>([&](auto& p) {
      p.id = 2;
      p.equip_id = p.equip_num_for_1 = p.equip_num_for_10 = 0;
      p.is_use_gold = 1;
      p.gold_num_for_1 = 300;
      p.gold_num_for_10 = 2700;
      p.end_time = now + 2;
    })};
  }));
  ASSERT_TRUE(PluginMM::equip_summon->model->GetSummonPool(2));
  const auto heroes = [&] { return sandbox.game.Requests<C2M_GET_HERO_POOL_LIST>().size(); };
  const auto equipment = [&] { return sandbox.game.Requests<PackGetEquip::C2M_GET_EQUIP_POOL_LIST>().size(); };
  const size_t heroes_before = heroes();
  const size_t equipment_before = equipment();
  const auto text = [&] { return mygui_ext::GetText(hall->FindChild("activity_list_equip_item_2/end_info/Text")); };
  ASSERT_TRUE(hall->FindChild("activity_list_equip_item_2"));
  EXPECT_NE(text(), Lang::GetString("summon_activity_ended"));
  RunFor(3.5);
  EXPECT_EQ(heroes(), heroes_before + 1);
  EXPECT_EQ(equipment(), equipment_before);
  WaitUntil("the ended pool", [&] { return text() == Lang::GetString("summon_activity_ended"); });
}

// One hero given outside the summons, as a sign-in gives it, is marked new when it is the first of its kind and turns
// as one card.
TEST_F(SummonModel, AHeroGivenElsewhereIsMarkedNewAndTurnsAsOneCard) {
  int32_t owned_once = 0;
  for (const auto& row : DB::HeroPoolHerosList) {
    if (PluginMM::hero->model->GetHeroNum(row->hero_id) == 1) owned_once = row->hero_id;
  }
  ASSERT_NE(owned_once, 0);
  const auto hero = SummonSamples::Hero(owned_once, 1, 0);
  PluginMM::hero_summon->PlayGetHeroEffect(hero);
  EXPECT_EQ(hero->is_get_hero, 2);
  WaitUntil("the background", [] { return PluginMM::hero_summon->IsInSummon(); });
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the card", [&] { return cards->Visible() && cards->CanSpeedUp(); });
}

}  // namespace
}  // namespace dravik
