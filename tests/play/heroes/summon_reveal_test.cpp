// A summon's presentation and the equipment summon of a logged-in player against the sandbox: the cards over their
// aura, the speed that a tap doubles and that the end puts back, the skip to the results, the new marks, the stamp, and
// the equipment screen's draws and refusals.

#include "battle/control/fight_control.h"
#include "core/config/builder_config.h"
#include "core/module/base_mm.h"
#include "core/module/plugin_mm.h"
#include "data/db/tables/heroes/equip.h"
#include "data/db/tables/heroes/hero.h"
#include "data/db/tables/heroes/summon.h"
#include "data/entity/character.h"
#include "data/entity/equip.h"
#include "data/entity/hero.h"
#include "data/entity/store/summon.h"
#include "features/bag/package_control.h"
#include "features/equip/equip_tip_panel.h"
#include "features/role/character_control.h"
#include "features/role/character_model.h"
#include "features/summon/equip_summon_control.h"
#include "features/summon/hero_summon_control.h"
#include "features/summon/reveal/summon_bg_panels.h"
#include "features/summon/reveal/summon_detail_panels.h"
#include "features/summon/reveal/summon_fanpai_panels.h"
#include "features/summon/reveal/summon_result_lists.h"
#include "features/summon/screens/equip_summon_panel.h"
#include "features/summon/screens/summon_stamp_panels.h"
#include "platform/host/clock.h"
#include "resource/lang/lang.h"
#include "sandbox/server/game/accounts/account.h"
#include "sandbox/server/heroes/summons.h"
#include "tests/play/play.h"
#include "tests/ui/panels/heroes/summon_samples.h"
#include "ui/common/notice_control.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackGetEquip;
using namespace SummonSamples;

constexpr uint32_t kRevealSeed = 11;
constexpr int32_t kForge = 1;
constexpr int32_t kForgeTicket = 21010041;

class SummonRevealPlay : public PlayTest {
 public:
  SummonRevealPlay() {
    sandbox::SeedSummons(kRevealSeed);
    sandbox.game.RecordRequests();
  }

  static const Ref<EquipSummonControl>& equip() { return PluginMM::equip_summon; }
  static int64_t Held(int32_t item) { return PluginMM::package->model->GetEquipNumberByID(item); }

  void EnterWithPools() {
    EnterGame();
    WaitUntil("the pools", [] { return equip()->model->SummonPoolList && PluginMM::package->model->HasBag(); });
  }

  Ref<EquipSummonPanel> OpenForge() {
    equip()->ShowSummonPanel(kForge);
    const auto screen = WaitForPanel<EquipSummonPanel>();
    WaitUntil("the forge", [&] { return screen->Visible(); });
    RunFor(1.1);
    return screen;
  }

  /// Skips the cards and waits for the list's get button.
  template <class List>
  Ref<List> SkipToList() {
    const auto skip = []() -> Ref<MyPanel2> {
      if constexpr (std::is_same_v<List, EquipSummonResultListPanel>) return FindOne<EquipSummonSkipPanel>();
      return FindOne<HeroSummonSkipPanel>();
    };
    WaitUntil("the skip", [&] { return skip() && skip()->Visible(); });
    Tap("btn_skip");
    WaitUntil("the results", [] { return FindOne<List>() && FindOne<List>()->Visible(); });
    return FindOne<List>();
  }
};

TEST_F(SummonRevealPlay, AForgeDrawPaysATicketAndPutsANewPieceInTheBagThatItsListMarks) {
  EnterWithPools();
  const auto screen = OpenForge();
  const int64_t tickets = Held(kForgeTicket);
  Ref<M2C_GET_EQUIP_ONE_EQUIP> got;
  equip()->model->EventSummonOneHero.AddLisenter(Unowned([&](Ref<M2C_GET_EQUIP_ONE_EQUIP> reply) { got = reply; }));
  Tap("button_one");
  WaitUntil("the draw", [&] { return got != nullptr; });
  const auto request = sandbox.game.Requests<C2M_GET_EQUIP_ONE_EQUIP>().back();
  EXPECT_EQ(request->is_use_equip, 1);
  EXPECT_EQ(request->is_use_gold, 0);
  EXPECT_EQ(Held(kForgeTicket), tickets - 1);
  EXPECT_EQ(PluginMM::equip_summon->NextSummonExpire(), 0) << "the reply opens the screen again";
  // The piece is in the bag before its card turns.
  EXPECT_GE(Held(got->result->equip_id), 1);
  const auto list = SkipToList<EquipSummonResultListPanel>();
  const auto card = list->FindChild("one_hero/equip_box");
  EXPECT_EQ(mygui_ext::FindChild(card, "new")->IsActiveSelf(), Held(got->result->equip_id) == 1);
  Tap("btn_get");
  WaitUntil("the scene's end", [&] { return !list->IsShow() && !equip()->IsInSummon(); });
}

TEST_F(SummonRevealPlay, AForgeTenDrawGivesTenPiecesMarksTheFirstOfEachNewIdAndStampsTheCard) {
  EnterWithPools();
  OpenForge();
  Ref<M2C_GET_EQUIP_TEN_EQUIP> got;
  equip()->model->EventSummonTenHero.AddLisenter(Unowned([&](Ref<M2C_GET_EQUIP_TEN_EQUIP> reply) { got = reply; }));
  std::map<int32_t, int64_t> before;
  for (const auto& row : DB::EquipPoolEquipsList) before[row->equip_id] = Held(row->equip_id);
  Tap("button_ten");
  WaitUntil("the ten-draw", [&] { return got != nullptr; });
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_EQUIP_TEN_EQUIP>().back()->use_equip_times, 10);
  ASSERT_EQ(got->result.size(), 10);
  EXPECT_EQ(got->stamp_suite_id.value_or(0), kForgeCard);
  EXPECT_EQ(got->stamp_suite_index.value_or(0), 1);

  // The aura of the best quality stands behind the cards before they fly.
  const auto& background = equip()->_summon_bg_panel;
  WaitUntil("the aura", [&] { return background->PlayingEffect() != 0; });
  int32_t best = 0;
  for (const auto& piece : got->result) best = std::max(best, DB::EquipBaseDic[piece->equip_id]->quality);
  EXPECT_EQ(background->PlayingEffect(), SummonFanpaiBase::GetBgParticalID(best));

  const auto list = SkipToList<EquipSummonResultListPanel>();
  const auto cards = list->FindChild<List>("herolist");
  ASSERT_EQ(cards->ItemCount(), 10);
  std::set<int32_t> marked;
  for (int i = 0; i < 10; ++i) {
    const int32_t id = got->result[i]->equip_id;
    const bool is_new = mygui_ext::FindChild(cards->GetItem(i), "new")->IsActiveSelf();
    EXPECT_EQ(is_new, before[id] == 0 && !marked.contains(id)) << "card " << i << " of " << id;
    if (is_new) marked.insert(id);
  }
  // A card's tap opens the tip of its piece.
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveInHierarchy(); });
  Tap(cards->GetItem(0));
  const auto tip = WaitForPanel<EquipTipPanel>();
  PressBack();
  WaitUntil("the tip to close", [&] { return !tip->IsShow(); });
  Tap("btn_get");
  const auto stamp = WaitForPanel<HeroSummonStampResultPanel>();
  EXPECT_EQ(stamp->StampId, kForgeCard);
  EXPECT_EQ(stamp->StampIndex, 1);
  // It closes only once its stamp has landed and its reward shows.
  WaitUntil("the stamp", [&] { return stamp->CanClose(); });
}

TEST_F(SummonRevealPlay, AnEquipmentTenDrawIntoAFullBagIsRefusedAndChangesNothing) {
  EnterWithPools();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::AccountOf(session).size_show_zb = 1; });
  OpenForge();
  const int64_t tickets = Held(kForgeTicket);
  Tap("button_ten");
  WaitUntil("the request", [&] { return !sandbox.game.Requests<C2M_GET_EQUIP_TEN_EQUIP>().empty(); });
  // The refusal lifts the screen's wait.
  WaitUntil("the refusal", [&] { return equip()->NextSummonExpire() == 0; });
  RunFor(0.5);
  EXPECT_EQ(Held(kForgeTicket), tickets);
  EXPECT_EQ(equip()->NextSummonExpire(), 0) << "the next draw goes through";
  EXPECT_FALSE(equip()->IsInSummon());
}

/// A draw paid with honour is refused for want of honour in its own words, and once paid is the day's first, which the
/// pools' information then counts until the server's midnight.
TEST_F(SummonRevealPlay, AnHonourDrawIsRefusedForWantOfHonourAndCountedForTheDay) {
  EnterWithPools();
  const auto& pool = *DB::EquipPoolMap[kForge];
  equip()->model->SummonOne(kForge, false, false, true);
  WaitUntil("the refusal", [] { return BaseMM::notice->LastTip() == Lang::FindError(4606); });
  EXPECT_EQ(equip()->model->GetHonorTimes(kForge), 0);

  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.AddMoney("honor", pool.honor_num_for_1);
    change.Send();
  });
  Ref<M2C_GET_EQUIP_ONE_EQUIP> got;
  equip()->model->EventSummonOneHero.AddLisenter(Unowned([&](Ref<M2C_GET_EQUIP_ONE_EQUIP> reply) { got = reply; }));
  equip()->model->SummonOne(kForge, false, false, true);
  WaitUntil("the draw counted", [&] { return got && equip()->model->GetHonorTimes(kForge) == 1; });
  EXPECT_EQ(PluginMM::character->model->Character->honor, 0);
  EXPECT_GE(Held(got->result->equip_id), 1);

  const int32_t now = TimeUtils::GetServerTimeSec();
  AdvanceServerClock(86400 - now % 86400 + 1);  // Just past midnight.
  equip()->model->GetSummonBaseInfo();
  WaitUntil("the new day's count", [&] { return equip()->model->GetHonorTimes(kForge) == 0; });
}

/// A ten-draw with a new hero and a duplicate: the aura, the cards in flight, a tap's double speed, the new hero's
/// stars at normal speed, and the skip to the list; hiding the cards puts the speed back.
TEST_F(SummonRevealPlay, ATenDrawsCardsTurnAtDoubleSpeedAfterATapAndSkipToTheList) {
  EnterWithPools();
  const auto ten = HeroTen();
  PluginMM::hero_summon->OnSummonTenHero(ten);
  const auto& background = PluginMM::hero_summon->_summon_bg_panel;
  WaitUntil("the aura", [&] { return background->PlayingEffect() != 0; });
  EXPECT_EQ(background->PlayingEffect(), SummonFanpaiBase::GetBgParticalID(5));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  WaitUntil("the flight", [&] { return cards->CanSpeedUp(); });
  EXPECT_EQ(cards->TrailCount(), 9) << "the backs after the first";
  Tap("tap_speed");
  EXPECT_EQ(HostClock::TimeScale(), 2);
  // The new hero's details light its stars, after which a tap does nothing.
  const auto details = WaitForPanel<HeroSummonDetailInfoPanel>();
  WaitUntil("the stars", [&] { return details->EffectFinish(); });
  RunFor(0.1);
  EXPECT_EQ(HostClock::TimeScale(), 1);
  cards->TrySpeedUp();
  EXPECT_EQ(HostClock::TimeScale(), 1);

  const auto list = SkipToList<HeroSummonResultListPanel>();
  const float buttons_y = list->FindChild("bottom")->rectTransform()->AnchoredPosition().y;
  EXPECT_FALSE(cards->IsShow());
  EXPECT_FALSE(details->IsShow());
  EXPECT_EQ(HostClock::TimeScale(), 1);
  const auto items = list->FindChild<List>("herolist");
  ASSERT_EQ(items->ItemCount(), 10);
  EXPECT_TRUE(mygui_ext::FindChild(items->GetItem(1), "icon_new")->IsActiveSelf());
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveInHierarchy(); });
  // The buttons rise into the place that the layout gives them, clear of the screen's bottom edge.
  RunFor(0.5);
  EXPECT_EQ(list->FindChild("bottom")->rectTransform()->AnchoredPosition().y, buttons_y);
  // The duplicate with seeds leads on to the seed tip.
  ASSERT_EQ(list->SeedHeros().size(), 1);
  Tap("btn_get");
  const auto tips = WaitForPanel<HeroSummonSeedTipsPanel>();
  EXPECT_EQ(tips->SeedHeros->size(), 1);
  EXPECT_FALSE(PluginMM::hero_summon->IsInSummon());
}

TEST_F(SummonRevealPlay, ATapDuringTheFlightThenHidingTheCardsLeavesNormalSpeed) {
  EnterWithPools();
  equip()->OnSummonTenHero(EquipTen());
  const auto cards = WaitForPanel<EquipSummmonFanpaiPanel>();
  WaitUntil("the flight", [&] { return cards->CanSpeedUp(); });
  cards->TrySpeedUp();
  EXPECT_EQ(HostClock::TimeScale(), 2);
  cards->Hide();
  EXPECT_EQ(HostClock::TimeScale(), 1);
  EXPECT_EQ(cards->TrailCount(), 0);
}

/// A stamp at a place that its card lacks shows the card, plays nothing and lets the window close.
TEST_F(SummonRevealPlay, AStampOutsideItsCardEndsTheStampAndLetsTheWindowClose) {
  EnterWithPools();
  for (const int32_t index : {0, 6, -3}) {
    const auto stamp = HeroSummonStampResultPanel::ShowPanel(true, kForgeCard, index);
    WaitUntil("the stamp window", [&] { return stamp->Visible(); });
    WaitUntil("its end", [&] { return stamp->CanClose(); }, 2);
    stamp->Debug_OnClick("btn_get");
    RunFor(0.5);
    EXPECT_FALSE(stamp->IsShow()) << index;
  }
}

/// Heroes from elsewhere, such as the college's award: without one of quality 4 or more no card turns and the list
/// opens at once; with some, only those turn, and the list shows every hero by quality, the best first.
TEST_F(SummonRevealPlay, HeroesFromElsewhereTurnOnlyTheRareOnesAndListByQuality) {
  EnterWithPools();
  const auto heroes = [](std::initializer_list<int32_t> ids) {
    auto list = SharedArray<Ref<PackGetHero::GetOneHero>>::Make();
    for (const int32_t id : ids) list->push_back(Hero(id, 0, 0));
    return list;
  };
  const auto quality = [](const Ref<PackGetHero::GetOneHero>& hero) { return DB::HeroBaseMap[hero->hero_id]->quality; };

  PluginMM::hero_summon->OnSummonSeveralHero(heroes({kCommonHero, 10201, 10102}));
  const auto cards = WaitForPanel<HeroSummmonFanpaiPanel>();
  // The skip panel's fade takes 0.4 s; a turned card takes over two.
  bool turned = false;
  EXPECT_TRUE(RunUntil([&] {
    const Weak<SceneObject> card =
        cards->IsShow() && cards->sceneObject() ? cards->FindChild("one_hero", false, false) : nullptr;
    turned = turned || (card && card->IsActiveSelf());
    const auto shown = FindOne<HeroSummonResultListPanel>();
    return shown && shown->Visible();
  }, 1.5));
  EXPECT_FALSE(turned);
  auto list = FindOne<HeroSummonResultListPanel>();
  WaitUntil("the get button", [&] { return list->FindChild("btn_get")->IsActiveInHierarchy(); });
  Tap("btn_get");
  WaitUntil("the list's end", [&] { return !list->IsShow() && !PluginMM::hero_summon->IsInSummon(); });

  const auto mixed = heroes({kCommonHero, kRareHero, 10201, kDuplicateHero});
  PluginMM::hero_summon->OnSummonSeveralHero(mixed);
  WaitUntil("a rare card", [&] {
    const Weak<SceneObject> card =
        cards->IsShow() && cards->sceneObject() ? cards->FindChild("one_hero", false, false) : nullptr;
    return card && card->IsActiveSelf();
  });
  list = SkipToList<HeroSummonResultListPanel>();
  Array<int32_t> order;
  for (const auto& hero : *mixed) order.push_back(quality(hero));
  EXPECT_EQ(order, (Array<int32_t>{5, 4, 3, 1}));
  EXPECT_EQ(list->FindChild<List>("herolist")->ItemCount(), 4);
}

/// A store-review build asks for an equipment draw's diamonds in its own words, and a mixed ten-draw whole in diamonds.
TEST_F(SummonRevealPlay, TheReviewBuildAsksForAnEquipmentDrawsDiamondsInItsOwnWords) {
  EnterWithPools();
  sandbox.game.ForEachSession([](sandbox::Session& session) {
    sandbox::Account& account = sandbox::AccountOf(session);
    sandbox::AccountChange change(session, account);
    change.TakeItem(kForgeTicket, CountOf(account, kForgeTicket) - 4);
    change.Send();
  });
  RunFor(0.3);
  ASSERT_EQ(Held(kForgeTicket), 4);
  const std::string kept = BuilderConfig::ly_id;
  BuilderConfig::ly_id = "100";
  OpenForge();
  const int64_t diamonds = PluginMM::character->model->Character->gold;
  const auto& pool = *DB::EquipPoolMap[kForge];
  Tap("button_ten");
  WaitForNode("btn_yes");
  EXPECT_EQ(TextOf("intro"), Format("你将消费魔石{0}/{1}购买金币20000，额外附赠一次召唤，是否确认购买？",
                                    pool.gold_num_for_10, diamonds));
  Tap("btn_no");
  BuilderConfig::ly_id = kept;
}

}  // namespace
}  // namespace dravik
