// Hero summoning of a logged-in player against the sandbox: its free draw, its ten-draw, its refusals and its costs.

#include "data/db/tables/heroes/summon.h"

#include "base/system/scope_exit.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "data/defs/hero_defs.h"
#include "data/entity/character.h"
#include "data/entity/store/summon.h"
#include "features/bag/gift_panels.h"
#include "features/bag/package_control.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/main_city/main_city_control.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/hero_summon3x_panel.h"
#include "features/summon/screens/hero_summon_active_logic.h"
#include "features/summon/screens/hero_summon_list_panel.h"
#include "features/summon/screens/hero_summon_panel.h"
#include "features/summon/screens/hero_summon_payments.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "features/summon/screens/yuansu_ads_panel.h"
#include "net/dispatch/opcode_map.h"
#include "net/records/character.h"
#include "platform/host/host.h"
#include "resource/lang/lang.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/campaign/fights.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/game/tables/sample_tables.h"
#include "sandbox/server/heroes/summons.h"
#include "tests/play/play.h"
#include "tests/support/screen_rects.h"
#include "ui/common/common_message_panel.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/my_panel2.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/image/image.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGetHero;

constexpr uint32_t kSummonSeed = 11;
constexpr int32_t kStandard = 1;
constexpr int32_t kStarlit = 2;
constexpr int32_t kGrove = 7;

class SummonPlay : public PlayTest {
 public:
  SummonPlay() {
    sandbox::SeedSummons(kSummonSeed);
    sandbox.game.RecordRequests();
  }

  static const Ref<HeroSummonModel>& model() { return PluginMM::hero_summon->model; }
  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }
  static int64_t Diamonds() { return PluginMM::character->model->Character->gold; }

  void EnterWithPools() {
    EnterGame();
    WaitUntil("the pools",
              [] { return model()->SummonPoolList && model()->SummonFreeInfo && PluginMM::package->model->HasBag(); });
  }

  /// Holds the draws' answers back, or lets them go; meanwhile the fixed time step, which would wait for them, runs on.
  void StallTheServer(bool stalled) {
    sandbox.game.SetStalled(stalled);
    Host::SetHoldForIo(!stalled);
    waits_for_game_server = !stalled;
  }

  /// By taps from home: the main screen's summon, and the hall's first pool.
  Ref<HeroSummonPanel> OpenTheFirstPoolsScreen() {
    Tap("summon");
    WaitForPanel<HeroSummonListPanel>();
    RunFor(0.6);
    Tap("activity_list_item_1");
    const auto screen = WaitForPanel<HeroSummonPanel>();
    WaitUntil("the screen", [&] { return screen->Visible(); });
    return screen;
  }

  /// Skips a drawn hero's cards, takes the list of results by its get button, and leaves the screen for the hall.
  void TakeTheDrawAndLeave(const Ref<HeroSummonPanel>& screen) {
    sandbox::Roads::TakeTheDraw(*this);
    RunFor(1.1);
    Tap(screen->FindChild("btn_exit"));
    WaitUntil("the hall", [&] { return !screen->IsShow(); });
  }

  /// The first pool's screen, opened again once its free draw is spent, with the advert's draw in the one-draw's place.
  Ref<HeroSummonPanel> OpenTheFirstPoolWithItsAdvert() {
    WaitUntil("the advert ready", [] { return PluginMM::mainCity->CanPlayAds(AdsViewType::summon); });
    const auto screen = OpenTheFirstPoolsScreen();
    RunFor(1.1);
    Tap("button_one");
    // Out to the hall and in again.
    TakeTheDrawAndLeave(screen);
    RunFor(0.6);
    Tap("activity_list_item_1");
    WaitUntil("the advert's draw",
              [&] { return screen->Visible() && screen->FindChild("button_ads")->IsActiveInHierarchy(); });
    return screen;
  }

  Ref<M2C_GET_HERO_TEN_HERO> Ten(const SummonPayment& plan, int32_t pool_id) {
    Ref<M2C_GET_HERO_TEN_HERO> got;
    // Taken off again before `got` goes, for the next ten-draw.
    const decltype(model()->EventSummonTenHero)::Listener listener =
        Unowned([&](Ref<M2C_GET_HERO_TEN_HERO> reply) { got = reply; });
    model()->EventSummonTenHero.AddLisenter(listener);
    plan.Send(pool_id);
    WaitUntil("the ten-draw", [&] { return got != nullptr; });
    RunFor(0.2);
    model()->EventSummonTenHero.RemoveLisenter(listener);
    return got;
  }

  /// What the pool's screen would hold and pay now.
  static SummonPayment::Held Holding(int32_t pool_id) {
    const Ref<HeroPool> pool = model()->GetSummonPool(pool_id);
    SummonPayment::Held held;
    held.equip1 = pool->equip_id > 0 ? Held(pool->equip_id) : 0;
    held.equip2 = pool->equip_id2 > 0 ? Held(pool->equip_id2) : 0;
    held.diamonds = Diamonds();
    held.free = PluginMM::hero_summon->HasFreeTime(pool);
    held.count = [](int32_t id) { return Held(id); };
    return held;
  }
};

TEST_F(SummonPlay, AFreeDrawGivesItsHeroAndStartsTheFourHourWait) {
  EnterWithPools();
  const Ref<HeroPool> pool = model()->GetSummonPool(kStandard);
  ASSERT_TRUE(PluginMM::hero_summon->CanFreeSummon(kStandard));
  Ref<M2C_GET_HERO_ONE_HERO> got;
  model()->EventSummonOneHero.AddLisenter(Unowned([&](Ref<M2C_GET_HERO_ONE_HERO> reply) { got = reply; }));
  const int64_t tickets = Held(pool->equip_id);
  const SummonPayment plan = SummonPayment::One(*pool, *DB::HeroPoolMap[kStandard], Holding(kStandard));
  ASSERT_TRUE(plan.free);
  plan.Send(kStandard);
  WaitUntil("the draw", [&] { return got != nullptr; });
  WaitUntil("the free draw spent", [&] { return !PluginMM::hero_summon->HasFreeTime(pool); });

  int32_t next = 0;
  PluginMM::hero_summon->HasFreeTime(pool, next);
  EXPECT_NEAR(next - TimeUtils::GetServerTimeSec(), 4 * 3600, 5);
  EXPECT_EQ(PluginMM::hero_summon->GetFreeTimeExpire(), next);
  EXPECT_EQ(Held(pool->equip_id), tickets);
  EXPECT_EQ(*got->pool_id, kStandard);
  const Ref<GetOneHero>& hero = got->result;
  if (hero->is_get_hero != 0) {
    EXPECT_TRUE(PluginMM::hero->model->GetHeroinfo(hero->ch_hero_id)) << hero->hero_id;
  } else {
    EXPECT_GT(hero->add_equip_id.value_or(0), 0);
  }
}

TEST_F(SummonPlay, TheMainScreensSummonLeadsByTapsToTheFreeDrawAndTheHallCountsDownToTheNext) {
  EnterWithPools();
  const auto screen = OpenTheFirstPoolsScreen();
  EXPECT_EQ(mygui_ext::GetText(screen->FindChild("button_one/number")), Lang::GetString("summon_btn_mianfei"));
  Ref<M2C_GET_HERO_ONE_HERO> got;
  model()->EventSummonOneHero.AddLisenter(Unowned([&](Ref<M2C_GET_HERO_ONE_HERO> reply) { got = reply; }));
  RunFor(1.1);
  Tap("button_one");
  WaitUntil("the free draw", [&] { return got != nullptr; });
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().back()->is_free, 1);
  WaitUntil("the screen's countdown", [&] { return screen->FindChild("times")->IsActiveInHierarchy(); });
  TakeTheDrawAndLeave(screen);
  WaitUntil("the hall's countdown", [] {
    const Weak<SceneObject> wait = FindNode("activity_list_item_1/end_info2");
    return wait && wait->IsActiveInHierarchy();
  });
}

// The back key during the cards skips them to the results, as the skip button does, and leaves the screen beneath.
TEST_F(SummonPlay, TheBackKeyDuringTheCardsSkipsToTheResultsAndKeepsTheScreen) {
  EnterWithPools();
  const auto screen = OpenTheFirstPoolsScreen();
  RunFor(1.1);
  Tap("button_one");
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  RunFor(1.2);
  PressBack();
  const auto list = WaitForPanel<HeroSummonResultListPanel>();
  const auto skip = FindOne<HeroSummonSkipPanel>();
  WaitUntil("the results", [&] { return list->Visible() && !cards->IsShow() && !skip->IsShow(); });
  EXPECT_TRUE(screen->IsShow());
}

/// The shown message boxes whose text is this one.
int OpenBoxes(const std::string& text) {
  int open = 0;
  for (const auto& info : UIManager::PanelList()) {
    const auto box = As<CommonMessagePanel>(info->panel);
    if (box && box->intro == text) ++open;
  }
  return open;
}

// With the free draw spent, the advert's draw stands in for the one-draw. After the screen has opened more than once,
// one advert still asks the server for one scroll and offers its draw once, and the offer's yes draws with the scroll:
// the screen then shows the cards.
TEST_F(SummonPlay, AnAdvertsDrawAsksForOneScrollOffersItOnceAndItsYesDrawsWithIt) {
  EnterWithPools();
  const auto screen = OpenTheFirstPoolWithItsAdvert();
  RunFor(1.1);
  Tap("button_ads");
  Tap("btn1");
  const std::string offer = Lang::GetString("task_tip_ads_summon_tips2");
  WaitUntil("the scroll's offer", [&] { return OpenBoxes(offer) > 0; });
  RunFor(1);
  EXPECT_EQ(OpenBoxes(offer), 1);
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_VIEW_AD>().size(), 1);
  const size_t draws = sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().size();
  Tap("btn1");
  // The pool's coupon goes with the scroll: the screen asks before it spends both.
  WaitForNode("btn_yes");
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().size(), draws);
  Tap("btn_yes");
  WaitUntil("the draw", [&] { return sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().size() == draws + 1; });
  const auto request = sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().back();
  EXPECT_EQ(request->is_free, 0);
  EXPECT_EQ(request->is_use_equip, 1);
  EXPECT_EQ(request->coupon_id, DB::HeroPoolMap[kStandard]->coupon_equip_ids[0]);
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the cards", [&] { return cards->Visible(); });
  WaitUntil("the offer closed", [&] { return OpenBoxes(offer) == 0; });
}

TEST_F(SummonPlay, ATenDrawMarksEachNewHeroOnceAndGivesDuplicatesAsFragmentsAndSeeds) {
  EnterWithPools();
  EXPECT_FALSE(model()->HasFirstTen(kStarlit));
  const int64_t seeds = Held(21010344);
  const Ref<M2C_GET_HERO_TEN_HERO> got = Ten(
      SummonPayment::Ten(*model()->GetSummonPool(kStarlit), *DB::HeroPoolMap[kStarlit], Holding(kStarlit)), kStarlit);

  ASSERT_EQ(got->result.size(), 10);
  EXPECT_EQ(Held(21010027), 0);
  std::map<int32_t, int> marked;
  int duplicates = 0;
  int64_t seeds_given = 0;
  for (const auto& hero : got->result) {
    if (hero->is_get_hero == 2) ++marked[hero->hero_id];
    if (hero->is_get_hero == 0) {
      ++duplicates;
      EXPECT_GT(hero->add_equip_id.value_or(0), 0) << hero->hero_id;
      seeds_given += hero->add_hero_seed.value_or(0);
    }
  }
  EXPECT_GT(duplicates, 0);
  EXPECT_GT(seeds_given, 0);
  for (const auto& [hero_id, count] : marked) {
    EXPECT_EQ(count, 1) << hero_id;
    EXPECT_EQ(PluginMM::hero->model->GetHeroNum(hero_id), 1) << hero_id;
  }
  // The card's first slot gives 5 seeds more.
  EXPECT_EQ(Held(21010344), seeds + seeds_given + 5);
  EXPECT_EQ(got->stamp_suite_id.value_or(0), 1);
  EXPECT_EQ(got->stamp_suite_index.value_or(0), 1);
  EXPECT_TRUE(model()->HasFirstTen(kStarlit));
  WaitUntil("the stamp", [] { return model()->HeroPoolStampDict.contains(kStarlit); });
  EXPECT_EQ(HeroSummonPanel::StampProgress(kStarlit, 1), (std::pair{1, 5}));
}

/// A ten-draw that stamps its card and brings seeds: the stamp and the seeds that it gives come first, and the seeds'
/// tip once they have closed. Shown at once, the tip lay over the stamp's card, and the stamp's reward over the tip.
TEST_F(SummonPlay, ATenDrawsStampAndItsRewardComeBeforeTheSeedsTip) {
  EnterWithPools();
  Ten(SummonPayment::Ten(*model()->GetSummonPool(kStarlit), *DB::HeroPoolMap[kStarlit], Holding(kStarlit)), kStarlit);
  WaitForPanel<HeroSummmonFanpaiPanel>();
  RunFor(1);
  Tap("btn_skip");
  const auto list = WaitForPanel<HeroSummonResultListPanel>();
  WaitUntil("the get button", [&] { return list->Visible() && list->FindChild("btn_get")->IsActiveInHierarchy(); });
  ASSERT_FALSE(list->SeedHeros().empty());
  Tap("btn_get");
  const auto stamp = WaitForPanel<HeroSummonStampResultPanel>();
  const auto reward = WaitForPanel<GiftEquipListPanel>();
  WaitUntil("the stamp's seeds", [&] { return reward->Visible() && stamp->CanClose(); });
  EXPECT_EQ(UIManager::FindPanel<HeroSummonSeedTipsPanel>(), nullptr) << "the seeds' tip under the stamp's reward";
  Tap(reward->FindChild("btn_ok"));
  WaitUntil("the reward closed", [&] { return !reward->IsShow(); });
  EXPECT_EQ(UIManager::FindPanel<HeroSummonSeedTipsPanel>(), nullptr) << "the seeds' tip over the stamp's card";
  // Where it asks for the tap that continues: its middle is the card's, whose rewards open their tips.
  Click(CenterOf(stamp->FindChild("hint")));
  const auto tips = WaitForPanel<HeroSummonSeedTipsPanel>();
  EXPECT_FALSE(stamp->IsShow());
  EXPECT_EQ(tips->SeedHeros->size(), list->SeedHeros().size());
}

TEST_F(SummonPlay, TheConfirmationsAfterIsWhatTheBarsShowNext) {
  EnterWithPools();
  // Ten scrolls with ten draws' worth of coupons, then the last scroll and diamonds lowered by the coupons left over.
  for (int draw = 0; draw < 2; ++draw) {
    SCOPED_TRACE(draw);
    const SummonPayment coupons =
        SummonPayment::Ten(*model()->GetSummonPool(kStandard), *DB::HeroPoolMap[kStandard], Holding(kStandard));
    ASSERT_EQ(coupons.step, SummonPayment::Step::AskCosts);
    EXPECT_GT(coupons.coupon_id1_num, 0);
    Ten(coupons, kStandard);
    for (const auto& cost : coupons.costs) {
      EXPECT_EQ(cost->equip_id == 21011702 ? Diamonds() : Held(cost->equip_id), cost->right) << cost->equip_id;
    }
  }

  Ten(SummonPayment::Ten(*model()->GetSummonPool(kGrove), *DB::HeroPoolMap[kGrove], Holding(kGrove)), kGrove);
  const SummonPayment diamonds =
      SummonPayment::Ten(*model()->GetSummonPool(kGrove), *DB::HeroPoolMap[kGrove], Holding(kGrove));
  ASSERT_EQ(diamonds.step, SummonPayment::Step::AskDiamonds);
  Ten(diamonds, kGrove);
  EXPECT_EQ(Diamonds(), diamonds.right);
}

// Five scrolls and two coupons: the screen names 400 diamonds, the coupons on two of the scrolls' draws, and the
// server, which splits them the same way, takes what it names.
TEST_F(SummonPlay, TheServerTakesForATenDrawOfScrollsAndCouponsWhatTheScreenNames) {
  EnterWithPools();
  const int32_t coupon = DB::HeroPoolMap[kStandard]->coupon_equip_ids[0];
  const int32_t scroll = model()->GetSummonPool(kStandard)->equip_id;
  SummonPayment::Held held = Holding(kStandard);
  held.equip1 = 5;
  held.count = [coupon](int32_t id) { return id == coupon ? 2 : 0; };
  const SummonPayment plan = SummonPayment::Ten(*model()->GetSummonPool(kStandard), *DB::HeroPoolMap[kStandard], held);
  ASSERT_EQ(plan.step, SummonPayment::Step::AskCosts);
  EXPECT_EQ(plan.equip_time, 5);
  EXPECT_EQ(plan.coupon_id1, coupon);
  EXPECT_EQ(plan.coupon_id1_num, 2);
  ASSERT_EQ(plan.costs[0]->equip_id, 21011702);
  EXPECT_EQ(plan.costs[0]->left - plan.costs[0]->right, 400);
  const int64_t diamonds = Diamonds();
  const int64_t scrolls = Held(scroll);
  const int64_t coupons = Held(coupon);
  Ten(plan, kStandard);
  EXPECT_EQ(diamonds - Diamonds(), 400);
  EXPECT_EQ(scrolls - Held(scroll), 5);
  EXPECT_EQ(coupons - Held(coupon), 2);
}

// A coupon that takes the whole scroll off a draw: the confirmation names no scroll taken, and the server takes none,
// only the coupon.
TEST_F(SummonPlay, ACouponThatSavesTheWholeScrollTakesNoScrollForOneDraw) {
  const Ref<entity::HeroPool> served =
      sandbox::FindSampleRow<entity::HeroPool>("HeroPool", [](const auto& row) { return row->id == kStandard; });
  const int32_t saved = served->coupon_equip_num;
  served->coupon_equip_num = served->equip_num_for_1;
  const ScopeExit restore([&] { served->coupon_equip_num = saved; });
  EnterWithPools();
  DB::HeroPoolMap[kStandard]->coupon_equip_num = DB::HeroPoolMap[kStandard]->equip_num_for_1;
  const int32_t coupon = DB::HeroPoolMap[kStandard]->coupon_equip_ids[0];
  const int32_t scroll = model()->GetSummonPool(kStandard)->equip_id;
  SummonPayment::Held held = Holding(kStandard);
  held.free = false;
  held.count = [coupon](int32_t id) { return id == coupon ? Held(coupon) : 0; };
  ASSERT_GT(Held(coupon), 0);
  const SummonPayment plan = SummonPayment::One(*model()->GetSummonPool(kStandard), *DB::HeroPoolMap[kStandard], held);
  ASSERT_EQ(plan.step, SummonPayment::Step::AskCosts);
  ASSERT_EQ(plan.coupon_id, coupon);
  ASSERT_EQ(plan.costs[0]->equip_id, scroll);
  EXPECT_EQ(plan.costs[0]->left, plan.costs[0]->right);
  const int64_t scrolls = Held(scroll);
  const int64_t coupons = Held(coupon);
  plan.Send(kStandard);
  WaitForPanel<HeroSummmonFanpaiPanel>();
  RunFor(0.3);
  EXPECT_EQ(scrolls - Held(scroll), 0);
  EXPECT_EQ(coupons - Held(coupon), 1);
}

TEST_F(SummonPlay, ADrawTheServerRefusesChangesNothingAndLetsTheNextOneThrough) {
  EnterWithPools();
  PluginMM::hero_summon->ShowSummonPanel(kGrove);
  WaitUntil("the screen", [] { return PluginMM::hero_summon->_summon_panel->Visible(); });
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = 0; });
  const int64_t diamonds = Diamonds();
  const int64_t tickets = Held(21010026);
  model()->SummonTen(kGrove, 0, 0, 0, 0, 0, 0);
  EXPECT_GT(PluginMM::hero_summon->NextSummonExpire(), 0);
  WaitUntil("the refusal", [] { return PluginMM::hero_summon->NextSummonExpire() == 0; });
  RunFor(0.2);
  EXPECT_EQ(Diamonds(), diamonds);
  EXPECT_EQ(Held(21010026), tickets);
  int64_t server_tickets = 0;
  sandbox.game.ForEachSession(
      [&](sandbox::Session& session) { server_tickets = sandbox::CountOf(AccountOf(session), 21010026); });
  EXPECT_EQ(server_tickets, tickets);
}

/// Takes what the account holds of the item and its diamonds down to that many, as a purchase elsewhere would.
void Spend(PlayTest& test, int32_t item, int64_t diamonds_left) {
  test.sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.TakeItem(item, CountOf(account, item));
    change.AddMoney("gold", diamonds_left - account.character->gold.value_or(0));
    change.Send();
  });
  PlayTest::RunFor(0.3);
}

// Out of tickets, a draw costs diamonds; with too few the mall is offered and nothing is asked of the server.
TEST_F(SummonPlay, TooFewDiamondsOfferTheMallAndSendNothing) {
  EnterWithPools();
  Spend(*this, 21010026, 10);
  ASSERT_EQ(Held(21010026), 0);
  ASSERT_EQ(Diamonds(), 10);
  PluginMM::hero_summon->ShowSummonPanel(kGrove);
  WaitUntil("the screen", [] { return PluginMM::hero_summon->_summon_panel->Visible(); });
  RunFor(1.1);
  for (const char* button : {"button_one", "button_ten"}) {
    Tap(button);
    WaitForNode("btn_no");
    EXPECT_EQ(OpenBoxes(Lang::GetString("charge_moshibuzu")), 1) << button;
    Tap("btn_no");
    RunFor(1.1);
  }
  EXPECT_TRUE(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().empty());
  EXPECT_TRUE(sandbox.game.Requests<C2M_GET_HERO_TEN_HERO>().empty());
}

// While a draw waits for its answer, another tap is told to wait and sends nothing.
TEST_F(SummonPlay, ATapWhileADrawWaitsForTheServerIsToldToWait) {
  EnterWithPools();
  OpenTheFirstPoolsScreen();
  RunFor(1.1);
  StallTheServer(true);
  Tap("button_one");
  RunFor(1.1);
  Tap("button_ten");
  EXPECT_EQ(BaseMM::notice->LastTip(), Lang::GetString("summon_wait"));
  StallTheServer(false);
  WaitForPanel<HeroSummmonFanpaiPanel>();
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().size(), 1);
  EXPECT_TRUE(sandbox.game.Requests<C2M_GET_HERO_TEN_HERO>().empty());
}

// Every click of the hero pools' screens takes its turn, the close's too: a close within the second of a draw is
// dropped, and one after it closes the screen.
TEST_F(SummonPlay, ACloseWithinTheSecondOfADrawIsDroppedAndOneAfterItClosesTheScreen) {
  EnterWithPools();
  for (const bool triple : {true, false}) {
    const char* draw = triple ? "btn_summon" : "button_one";
    Ref<MyPanel2> screen;
    if (triple) {
      Tap("summon3x");
      screen = WaitForPanel<HeroSummon3xPanel>();
      WaitUntil("the offer", [&] { return screen->Visible(); });
    } else {
      screen = OpenTheFirstPoolsScreen();
    }
    RunFor(1.1);
    // Held back, the draw's answer cannot cover the screen before the close is tapped.
    StallTheServer(true);
    Tap(screen->FindChild(draw));
    Tap(screen->FindChild("btn_exit"));
    RunFor(0.5);
    EXPECT_TRUE(screen->IsShow()) << draw;
    RunFor(0.6);
    Tap(screen->FindChild("btn_exit"));
    WaitUntil("the screen closed", [&] { return !screen->IsShow(); });
    StallTheServer(false);
    sandbox::Roads::TakeTheDraw(*this);
  }
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().size(), 2);
}

// The refusal's text is for the game's developers: the player sees it only in the editor.
TEST_F(SummonPlay, ARefusalsTextShowsOnlyInTheEditor) {
  EnterWithPools();
  PluginMM::hero_summon->ShowSummonPanel(kGrove);
  WaitUntil("the screen", [] { return PluginMM::hero_summon->_summon_panel->Visible(); });
  // The diamonds go on the server alone, so that the client still asks.
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).character->gold = 0; });
  const auto refuse = [&] {
    model()->SummonOne(kGrove, false, false, true, 0, false);
    ASSERT_GT(PluginMM::hero_summon->NextSummonExpire(), 0);
    WaitUntil("the refusal", [] { return PluginMM::hero_summon->NextSummonExpire() == 0; });
    RunFor(0.3);
  };
  const std::string before = BaseMM::notice->LastTip();
  refuse();
  EXPECT_EQ(BaseMM::notice->LastTip(), before);
  Host::SetEditor(true);
  refuse();
  EXPECT_NE(BaseMM::notice->LastTip(), before);
  Host::SetEditor(false);
}

// The triple offer, once its pack is no longer for sale, draws once with its ticket.
TEST_F(SummonPlay, TheTripleOffersSummonDrawsWithItsTicket) {
  EnterWithPools();
  Tap("summon3x");
  const auto offer = WaitForPanel<HeroSummon3xPanel>();
  WaitUntil("the offer", [&] { return offer->Visible(); });
  RunFor(1.1);
  ASSERT_TRUE(offer->FindChild("btn_summon")->IsActiveInHierarchy());
  const int32_t pool = model()->HeroPool3x->id;
  const int64_t tickets = Held(DB::HeroPoolMap[pool]->equip_id);
  Tap("btn_summon");
  WaitUntil("the draw", [&] { return !sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().empty(); });
  const auto request = sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().back();
  EXPECT_EQ(request->pool_id, pool);
  EXPECT_EQ(request->is_use_equip, 1);
  WaitForPanel<HeroSummmonFanpaiPanel>();
  EXPECT_EQ(Held(DB::HeroPoolMap[pool]->equip_id), tickets - DB::HeroPoolMap[pool]->equip_num_for_1);
}

/// Whether a window dims what lies behind it: by its background layer, or by a dark picture of its own over the whole
/// screen.
bool DimsTheScreen(const MyPanel2& window) {
  if (window.backgroundMode() != BackgroundMode::None) return true;
  for (const Weak<Image>& image : window.sceneObject()->GetComponentsInChildren<Image>()) {
    const Color& shade = image->color();
    const bool dark = shade.a >= 0.5F && std::max({shade.r, shade.g, shade.b}) <= 0.2F;
    if (dark && image->IsActiveAndEnabled() && LiesWithin(WholeScreen(), ScreenRect(*image->sceneObject())))
      return true;
  }
  return false;
}

// The first entry's element advert dims home, leads to its pool's screen, and stays under it.
TEST_F(SummonPlay, TheElementAdvertsGoOpensItsPoolsScreen) {
  first_entry_offers = true;
  EnterWithPools();
  const auto advert = WaitForPanel<YuansuAdsPanel>();
  WaitUntil("the advert", [&] { return advert->Visible(); });
  RunFor(1.1);
  EXPECT_TRUE(DimsTheScreen(*advert)) << "home behind the advert";
  Tap("btn_go");
  const auto screen = WaitForPanel<HeroSummonPanel>();
  WaitUntil("the screen", [&] { return screen->Visible(); });
  EXPECT_EQ(DB::HeroPoolMap[screen->PoolID]->sort_id, HeroPoolDefs::POOL_SORT_ID_FOR_YUANSU);
  EXPECT_TRUE(advert->IsShow());
}

// Declined once, the advert's draw gives way to the one-draw for the rest of the run.
TEST_F(SummonPlay, ADeclinedAdvertLeavesTheOneDrawForTheRestOfTheRun) {
  EnterWithPools();
  const auto screen = OpenTheFirstPoolWithItsAdvert();
  RunFor(1.1);
  Tap("button_ads");
  Tap("btn_no");
  WaitUntil("the one-draw", [&] { return screen->FindChild("button_one")->IsActiveInHierarchy(); });
  EXPECT_FALSE(screen->FindChild("button_ads")->IsActiveInHierarchy());
  EXPECT_FALSE(HeroSummonPanel::WantViewAds);
  EXPECT_TRUE(sandbox.game.Requests<C2M_GET_HERO_VIEW_AD>().empty());
}

// On the home without the town, whose screen is the campaign's map, the free draw plays its cards and lists its hero.
TEST_F(SummonPlay, AFreeDrawOnTheHomeWithoutTheTownPlaysItsCardsAndListsItsHero) {
  constexpr int32_t kHomeWithoutTown = 10002;
  EnterWithPools();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town",
            [] { return PluginMM::scene->model->SceneID == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded(); });
  RunFor(1);
  PluginMM::hero_summon->ShowSummonListPanel();
  WaitForPanel<HeroSummonListPanel>();
  RunFor(0.6);
  Tap("activity_list_item_1");
  const auto screen = WaitForPanel<HeroSummonPanel>();
  WaitUntil("the screen", [&] { return screen->Visible(); });
  RunFor(1.1);
  Tap("button_one");
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the cards", [&] { return cards->Visible() && cards->CanSpeedUp(); });
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_HERO_ONE_HERO>().back()->is_free, 1);
  TakeTheDrawAndLeave(screen);
  EXPECT_EQ(PluginMM::scene->model->SceneID, kHomeWithoutTown);
}

// The month's hero's banner counts down to the first of the next month, and in December to the first of January.
TEST_F(SummonPlay, TheMonthsHeroBannerOfDecemberCountsDownToTheFirstOfJanuary) {
  EnterWithPools();
  constexpr int64_t kMidDecember = 1'797'336'000'000;  // 15 December 2026, 12:00 UTC.
  TimeUtils::SetServerTime(TimeUtils::GetClientTimeMs(), kMidDecember, 0);
  Step();
  ASSERT_EQ(TimeUtils::GetServerTimeAsDateTime().Month(), 12);
  const auto banners = HeroSummonActiveLogic::Banners();
  const auto month = banners.Find([](const auto& banner) { return banner->sort_id == 4; });
  ASSERT_TRUE(month);
  EXPECT_EQ(month->end_time, TimeUtils::GetServerTimeSecByDateTime(DateTime(2027, 1, 1)));
  const auto row = DB::HeroPoolMonthHerosList.Find([](const auto& r) { return r->month_num == 12; });
  ASSERT_TRUE(row);
  EXPECT_EQ(month->hero_id, row->hero_id);
}

// Once the pool's adverts are all watched, its screen offers the one-draw again.
TEST_F(SummonPlay, APoolWhoseAdvertsAreAllWatchedOffersTheOneDrawAgain) {
  EnterWithPools();
  const auto screen = OpenTheFirstPoolWithItsAdvert();
  const int32_t most = DB::HeroPoolMap[kStandard]->view_ad_num;
  ASSERT_GT(most, 0);
  // Another pool's advert answer, which carries every pool's counts: this pool's are all watched.
  OpcodeMap::DispatchProbuf(ToInt(M2C_GET_HERO_VIEW_AD::kOpcode), Make<M2C_GET_HERO_VIEW_AD>([&](auto& r) {
    r.pool_id = kStarlit;
    r.equip_id = r.equip_num = 0;
    r.hero_pool_view_ad = Array{Make<HeroPoolViewAd>([&](auto& v) {
      v.pool_id = kStandard;
      v.my_ad_view = most;
    })};
  }));
  WaitUntil("the one-draw", [&] { return screen->FindChild("button_one")->IsActiveInHierarchy(); });
  EXPECT_FALSE(screen->FindChild("button_ads")->IsActiveInHierarchy());
  EXPECT_TRUE(HeroSummonPanel::WantViewAds);
}

}  // namespace
}  // namespace dravik
