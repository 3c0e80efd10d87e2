// The island expeditions against the sandbox, through the guild window's tab: the result of the team that came back,
// its like and its reward, the points that unlock a team, a task's heroes, chance and start until its result, the lent
// heroes' edits and log, and the month card's team.

#include <algorithm>
#include <iostream>

#include "core/module/plugin_mm.h"
#include "features/gang/main/gang_main_panel.h"
#include "features/hero/hero_messages.h"
#include "features/hero/hero_model.h"
#include "features/hero/roster/hero_control.h"
#include "features/hero/roster/hero_info.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_result_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_messages.h"
#include "features/island/island_yueka_tips_panel.h"
#include "features/lineup/pickers/zhenrong_select_hero_logic.h"
#include "features/lineup/zhenrong_utils.h"
#include "features/shop/charge/charge_control.h"
#include "features/shop/charge/charge_messages.h"
#include "net/dispatch/opcode_map.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/heroes/sample_lenders.h"
#include "tests/play/play.h"
#include "tests/support/timing.h"
#include "ui/common/common_equip_list_info_panel.h"
#include "ui/common/common_message_panel.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"
#include "util/time/time_utils.h"

namespace dravik {
namespace {

using namespace PackIslandExplore;

constexpr int32_t kFreeIsland = 10112;

class IslandPlay : public PlayTest {
 public:
  IslandPlay() { sandbox.game.RecordRequests(); }

  static IslandExploreModel& model() { return *PluginMM::island->model; }

  /// From home into a guild by the quick join, and its expeditions tab, once the guild's opening has brought the
  /// islands and the heroes on offer.
  Ref<GangMainPanel> OpenTab() {
    ReachHome();
    const Ref<GangMainPanel> guild = sandbox::Roads::OpenGuildTab(*this, "gang_expedition");
    WaitUntil("the islands and the heroes on offer", [] { return model().ExploreInfo && model().HelpHeroList; });
    RunFor(0.3);
    return guild;
  }

  static Ref<TeamList> Team(int32_t id) {
    return model().ExploreInfo->team_list->Find([&](const auto& t) { return t->team_id == id; });
  }

  /// The tab's item of the team, in the row of teams shown.
  static Weak<SceneObject> TeamItem(const Ref<GangMainPanel>& guild, int32_t team_id) {
    return guild->FindChild<List>("viewstack/gang_expedition/team_list")->FindItemByData(Value(Team(team_id)));
  }

  static Ref<HeroInfo> TestHero(int32_t hero_id, int32_t ch_hero_id, int32_t level) {
    return PluginMM::hero->model->GetHeroinfoFromServer(Make<PackHero::HeroDetail>([&](auto& h) {
      h.hero_id = hero_id;
      h.ch_hero_id = ch_hero_id;
      h.level = level;
      h.star_level = 3;
    }));
  }
};

TEST_F(IslandPlay, TheTeamBackFromTheFirstIslandShowsItsPerfectResultAndItsRewardBringsThePointsOfTheNextTeam) {
  const Ref<GangMainPanel> guild = OpenTab();
  // At the first scene, then at the guild's opening, which alone asks for the heroes on offer.
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_ISLAND_LIST_INFO>().size(), 2);
  EXPECT_EQ(sandbox.game.Requests<C2B_HELP_HERO_LIST>().size(), 1);
  EXPECT_EQ(model().SelfHelpList.size(), 2);
  ASSERT_EQ(Team(2)->state, 3);
  Tap("btn_reward");
  const Ref<IslandExporeResultPanel> result = WaitForPanel<IslandExporeResultPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(result->GetText("precent_info/num"), "86%");
  EXPECT_EQ(result->Result->hero_datail.size(), 4);
  Tap("btn_zan");
  WaitUntil("the like", [&] { return !result->FindChild("btn_zan/on")->IsActiveSelf(); });
  Tap("btn_zan");
  RunFor(0.3);
  EXPECT_EQ(sandbox.game.Requests<C2M_GIVE_A_LIKE>().size(), 1);  // Once liked, the button sends nothing.

  Tap("btn_ok");
  WaitUntil("the team idle again", [] { return Team(2)->state == 1; });
  EXPECT_EQ(*model().ExploreInfo->explore_point, 110);
  ASSERT_EQ(Team(4)->state, 0);
  RunFor(0.3);
  Tap(TeamItem(guild, 4));
  WaitUntil("team 4 unlocked", [] { return Team(4)->state == 1; });
  EXPECT_EQ(sandbox.game.Requests<C2M_UNLOCK_ISLAND_TEAM>().size(), 1);
}

TEST_F(IslandPlay, ATaskCountsItsConditionsRefusesARestingLentHeroAndItsTeamComesBackWithAResult) {
  const Ref<GangMainPanel> guild = OpenTab();
  Tap("btn_tansuo");
  const Ref<IslandExporeTaskPanel> task = WaitForPanel<IslandExporeTaskPanel>();
  WaitUntil("the task shown", [&] { return task->Visible(); });
  EXPECT_EQ(task->IslandID, kFreeIsland);
  EXPECT_EQ(task->TeamID, 1);

  // The task's colour condition (3, 2, 15) and level condition (40, 3, 10), with heroes of the example.
  Tap(task->FindChild("hero_item_1"));
  RunFor(0.3);
  const auto& pick = task->Picker()->OnSelectHero;
  ASSERT_TRUE(pick(TestHero(11406, 901, 45)));
  ASSERT_TRUE(pick(TestHero(10103, 902, 38)));
  ASSERT_TRUE(pick(TestHero(11301, 903, 50)));
  EXPECT_FALSE(pick(TestHero(10202, 904, 20)));  // A fourth of the player's own.
  const Ref<HeroInfo> lent = TestHero(10202, 905, 60);
  lent->is_other = true;
  lent->other_unikey = "sample-elsewhere";
  ASSERT_TRUE(pick(lent));
  // Another lender's hero of the same instance id is a second lent hero, refused, and leaves the first in its place.
  const Ref<HeroInfo> namesake = TestHero(10103, 905, 30);
  namesake->is_other = true;
  namesake->other_unikey = "sample-namesake";
  EXPECT_FALSE(pick(namesake));
  EXPECT_EQ(task->Places()[3].unqiue_key, "sample-elsewhere");
  EXPECT_EQ(task->GetText("btn_help/Text"), "92%");
  EXPECT_TRUE(task->Tally().achieved);

  // A lent hero of the roster that rests from another expedition is refused and marked.
  const auto resting = model().HelpHeroList->Find([](const auto& h) { return h->next_use_time.value_or(0) > 0; });
  ASSERT_TRUE(resting);
  Tap(task->FindChild("hero_item_4"));
  RunFor(0.3);
  EXPECT_FALSE(task->Picker()->AllHerolist.empty() || !task->Picker()->AllHerolist[0]->is_other);
  EXPECT_EQ(task->Places()[3].ch_hero_id, 0);  // A tap on the open picker's place empties it.
  const auto offered = task->Picker()->AllHerolist.Find([&](const auto& h) {
    return h->ch_heroid() == resting->datail_base->ch_hero_id && h->other_unikey == *resting->unique_key;
  });
  ASSERT_TRUE(offered);
  EXPECT_EQ(task->Picker()->IsHeroLimitSelectFunc(offered), ZhenrongUtils::ZhenrongHeroBusy);
  EXPECT_FALSE(pick(offered));

  // Three of the player's own not out with team 2, who meet the conditions only in part: the start asks first, and the
  // team sets out.
  for (const int place : {1, 2, 3}) Tap(task->FindChild(Format("hero_item_{0}", place)));
  for (const int32_t id : {4, 5, 6}) ASSERT_TRUE(pick(PluginMM::hero->model->GetHeroinfo(id)));
  task->Picker()->OnClose();
  RunFor(0.3);
  Tap(task->FindChild("btn_expediton"));
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the question", [&] { return ask->Visible(); });
  Tap(ask->FindChild("btn1"));
  WaitUntil("the team out", [] { return Team(1)->state == 2; });
  WaitUntil("the task closed", [&] { return !task->IsShow(); });
  const auto sent = sandbox.game.Requests<C2M_SET_TEAM_ZHENGRONG>();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0]->team_member.size(), 3);
  EXPECT_FALSE(sent[0]->team_member[0]->unique_key);

  // Out, the island counts the team's time down. Its text counts whole minutes, and the first read may come a second
  // or so after the start, so only a minute's jump of the server's clock shows the count move.
  const auto out = model().ExploreInfo->island_list->Find([](const auto& i) { return i->island_id == kFreeIsland; });
  const Weak<SceneObject> clock = mygui_ext::FindChild(
      guild->FindChild<List>("viewstack/gang_expedition/island_list")->FindItemByData(Value(out)), "time_text");
  WaitUntil("the countdown", [&] { return clock->IsActiveInHierarchy() && !mygui_ext::GetText(clock).empty(); });
  const std::string first = mygui_ext::GetText(clock);
  AdvanceServerClock(61);
  WaitUntil("the countdown a minute on", [&] { return mygui_ext::GetText(clock) != first; });

  // Past its end the watcher asks again, and the island offers the result.
  AdvanceServerClock(Team(1)->explore_expire_time - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the team back", [] { return Team(1)->state == 3; }, 10);
  RunFor(0.3);
  const auto island = model().ExploreInfo->island_list->Find([](const auto& i) { return i->island_id == kFreeIsland; });
  const Weak<SceneObject> item =
      guild->FindChild<List>("viewstack/gang_expedition/island_list")->FindItemByData(Value(island));
  Tap(mygui_ext::FindChild(item, "btn_reward"));
  const Ref<IslandExporeResultPanel> result = WaitForPanel<IslandExporeResultPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(result->Result->team_id, 1);
  EXPECT_FALSE(result->FindChild("btn_zan")->IsActiveSelf());  // No lent hero went.
}

/// The picker's cards that carry a hero's name, and whether every one of them is shown.
std::vector<Weak<SceneObject>> NamedCards(const ZhenrongSelectHeroLogic& picker, bool& all_shown) {
  std::vector<Weak<SceneObject>> cards;
  all_shown = true;
  const Ref<List> rows = picker.RowListGo().Lock();
  for (int r = 0; rows && r < rows->ItemCount(); ++r) {
    const Weak<List> row = mygui_ext::FindChild<List>(rows->GetItem(r), "list", false, false);
    for (int c = 0; row && c < row->ItemCount(); ++c) {
      const Weak<SceneObject> card = row->GetItem(c);
      if (!card->name.starts_with("heroitem")) continue;
      cards.push_back(card);
      all_shown = all_shown && card->IsActiveSelf() && rows->GetItem(r)->IsActiveSelf();
    }
  }
  return cards;
}

TEST_F(IslandPlay, ThePickersRedrawRefillsItsCardsInPlaceAndKeepsTheRestingMarkWithTheHeroShown) {
  OpenTab();
  Tap("btn_tansuo");
  const Ref<IslandExporeTaskPanel> task = WaitForPanel<IslandExporeTaskPanel>();
  WaitUntil("the task shown", [&] { return task->Visible(); });
  const Ref<ZhenrongSelectHeroLogic>& picker = task->Picker();
  bool all_shown = false;

  // The heroes on offer, then the player's own, fewer: the cards left over name no hero.
  Tap(task->FindChild("hero_item_4"));
  RunFor(0.3);
  const size_t offered = picker->ShowHeroList().size();
  const auto cards = NamedCards(*picker, all_shown);
  EXPECT_EQ(cards.size(), offered);
  EXPECT_TRUE(all_shown);
  Tap(task->FindChild("hero_item_1"));
  RunFor(0.3);
  const size_t own = picker->ShowHeroList().size();
  ASSERT_GT(offered, own);
  EXPECT_EQ(NamedCards(*picker, all_shown).size(), own);
  EXPECT_TRUE(all_shown);
  Tap(task->FindChild("hero_item_4"));
  RunFor(0.3);

  // Back on offer, and again on a redraw, the same cards are filled, and the resting hero's keeps its mark.
  picker->updateview();
  const auto again = NamedCards(*picker, all_shown);
  ASSERT_EQ(again.size(), cards.size());
  for (size_t i = 0; i < cards.size(); ++i) EXPECT_EQ(again[i].get(), cards[i].get());
  const auto resting = model().HelpHeroList->Find([](const auto& h) { return h->next_use_time.value_or(0) > 0; });
  ASSERT_TRUE(resting);
  const auto card = std::ranges::find_if(again, [&](const Weak<SceneObject>& c) {
    const Ref<HeroInfo> hero = mygui_ext::GetData(c).As<HeroInfo>();
    return hero && hero->ch_heroid() == resting->datail_base->ch_hero_id && hero->other_unikey == *resting->unique_key;
  });
  ASSERT_NE(card, again.end());
  EXPECT_TRUE(mygui_ext::FindChild(*card, "limit")->IsActiveSelf());
  EXPECT_EQ((*card)->name, Format("heroitem{0}", resting->datail_base->ch_hero_id));
}

/// `count` heroes on offer, each of another lender, a tenth of them resting.
void OfferHeroes(int count) {
  const auto reply = sandbox::SampleLenders(count);
  OpcodeMap::DispatchProbuf(ToInt(reply->kOpcode), reply);
}

// Over 300 of the player's own heroes, the picker of the heroes on offer redraws 100 in at most 2.2 times what it
// takes for 50: each card asks whether its hero rests, by a map on the hero and its lender.
TEST_F(IslandPlay, ThePickerOfTwiceTheHeroesOnOfferRedrawsInAboutTwiceTheTime) {
  OpenTab();
  OpcodeMap::DispatchProbuf(ToInt(PackHero::M2C_HERO_LIST::kOpcode), Make<PackHero::M2C_HERO_LIST>([](auto& r) {
    for (int i = 1; i <= 300; ++i) {
      r.data.Ensure().push_back(Make<PackHero::HeroDetail>([&](auto& d) {
        d.ch_hero_id = i;
        d.hero_id = 10101 + i % 5;
        d.level = i % 9 + 1;
        d.star_level = 1;
        d.fight_capacity = 1000 + i;
      }));
    }
  }));
  const auto redraw = [&](int offered) {
    const Ref<IslandExporeTaskPanel> task = ShowNew<IslandExporeTaskPanel>(kFreeIsland, 1);
    WaitUntil("the task", [&] { return task->Visible(); });
    RunFor(1);  // After the sandbox's own list of the heroes on offer, which would take the place of these.
    OfferHeroes(offered);
    Tap(task->FindChild("hero_item_4"));
    WaitUntil("the picker", [&] { return task->Picker()->ShowHeroList().size() == static_cast<size_t>(offered); });
    const double best = BestSeconds(3, [&] { task->Picker()->updateview(); });
    task->Hide();
    RunFor(0.2);
    return best;
  };
  const auto [half, whole, ratio] = BestInTurns(3, [&] { return redraw(50); }, [&] { return redraw(100); });
  std::cout << "picker: " << whole * 1000 << " ms for 100, " << half * 1000 << " ms for 50, least ratio " << ratio
            << "\n";
  EXPECT_LE(ratio, 2.2) << whole << " s for 100, " << half << " s for 50";
}

TEST_F(IslandPlay, TheLentHeroesRefuseASixthKeepTheServersListUntilConfirmedAndCollectTheLogsRewards) {
  OpenTab();
  Tap("btn_zhuzhan");
  const Ref<IslandExporeHelpPanel> help = WaitForPanel<IslandExporeHelpPanel>();
  WaitUntil("the lent heroes shown", [&] { return help->Visible() && model().SelfHeroHelpInfo; });
  const Array<int32_t> before = model().SelfHelpList.Copy();
  ASSERT_EQ(before, (Array<int32_t>{1, 7}));

  Tap(help->FindChild("btn_edit"));
  RunFor(0.3);
  const auto& pick = help->Picker()->OnSelectHero;
  // Hero 7 is out with another player's team for ten more minutes.
  EXPECT_FALSE(pick(PluginMM::hero->model->GetHeroinfo(7)));
  for (const int32_t id : {2, 3, 4}) ASSERT_TRUE(pick(PluginMM::hero->model->GetHeroinfo(id)));
  EXPECT_FALSE(pick(PluginMM::hero->model->GetHeroinfo(5)));  // A sixth.
  EXPECT_EQ(help->EditedList().size(), 5);
  EXPECT_EQ(model().SelfHelpList.Copy(), before);  // The edits wait for the confirm.
  Tap(help->FindChild("btn_exit"));
  WaitUntil("the window closed", [&] { return !help->IsShow(); });
  EXPECT_EQ(model().SelfHelpList.Copy(), before);
  EXPECT_TRUE(sandbox.game.Requests<C2M_SET_HELP_TEAM_ZHENGRONG>().empty());

  Tap("btn_zhuzhan");
  const Ref<IslandExporeHelpPanel> again = WaitForPanel<IslandExporeHelpPanel>();
  WaitUntil("the lent heroes again", [&] { return again->Visible(); });
  Tap(again->FindChild("btn_edit"));
  RunFor(0.3);
  ASSERT_TRUE(again->Picker()->OnSelectHero(PluginMM::hero->model->GetHeroinfo(2)));
  again->Picker()->OnClose();
  WaitUntil("the new list", [] { return model().SelfHelpList.size() == 3; });
  EXPECT_EQ(sandbox.game.Requests<C2M_SET_HELP_TEAM_ZHENGRONG>().size(), 1);

  // One use waits for its reward: the collect-all takes it, and the log shows it taken.
  ASSERT_TRUE(PluginMM::island->HasUnFetchLog());
  Tap(again->FindChild("record_info/btn_surechange"));
  WaitForPanel<CommonEquipListInfoPanel>();
  WaitUntil("the log fetched", [] { return !PluginMM::island->HasUnFetchLog(); });
}

// A change that the server refuses still takes the server's list, which the window then shows, and asks for the lent
// heroes' counts again.
TEST_F(IslandPlay, ARefusedChangeOfTheLentHeroesTakesTheServersListAndAsksForTheirCountsAgain) {
  OpenTab();
  Tap("btn_zhuzhan");
  const Ref<IslandExporeHelpPanel> help = WaitForPanel<IslandExporeHelpPanel>();
  WaitUntil("the lent heroes shown", [&] { return help->Visible() && model().SelfHeroHelpInfo; });
  const size_t counts_asked = sandbox.game.Requests<C2B_GET_MY_HELP_HEROS>().size();
  sandbox.game.On<C2M_SET_HELP_TEAM_ZHENGRONG>([](sandbox::Session& session, auto) {
    session.Send(Make<M2C_SET_HELP_TEAM_ZHENGRONG>([](auto& r) {
      r.ch_hero_ids = Array<int32_t>{7};
      r.error_id = 1;
    }));
  });
  Tap(help->FindChild("btn_edit"));
  RunFor(0.3);
  ASSERT_TRUE(help->Picker()->OnSelectHero(PluginMM::hero->model->GetHeroinfo(2)));
  help->Picker()->OnClose();
  WaitUntil("the server's list", [] { return model().SelfHelpList.Copy() == Array<int32_t>{7}; });
  WaitUntil("the counts asked again",
            [&] { return sandbox.game.Requests<C2B_GET_MY_HELP_HEROS>().size() == counts_asked + 1; });
  EXPECT_EQ(help->EditedList(), Array<int32_t>{7});
  EXPECT_TRUE(help->FindChild("teamlist/hero_items_2/no_hero")->IsActiveSelf());
}

// A list whose exploring team comes without its end is passed over with one line, and the watcher goes on: the next
// list's team past its end is asked about every four seconds.
TEST_F(IslandPlay, AnExploringTeamWithoutItsEndLeavesTheWatcherAskingForTheNextTeamPastItsEnd) {
  sandbox.game.On<C2M_GET_ISLAND_LIST_INFO>([](sandbox::Session&, auto) {});  // Only the lists below arrive.
  ReachHome();
  const auto send = [](Optional<int64_t> end) {
    OpcodeMap::DispatchProbuf(ToInt(M2C_GET_ISLAND_LIST_INFO::kOpcode), Make<M2C_GET_ISLAND_LIST_INFO>([&](auto& r) {
      r.explore_point = 0;
      r.island_list.Ensure();
      r.team_list.Ensure().push_back(Make<TeamList>([&](auto& t) {
        t.team_id = 1;
        t.state = 2;
        t.hero_id = 0;
        if (end) t.explore_expire_time = static_cast<int32_t>(*end);
      }));
    }));
  };
  {
    const ExpectedErrors errors;
    send(std::nullopt);
    RunFor(2.5);
    EXPECT_EQ(errors.Count(), 1) << Join(errors.Lines(), "; ");
  }
  const size_t asked = sandbox.game.Requests<C2M_GET_ISLAND_LIST_INFO>().size();
  send(TimeUtils::GetServerTimeSec() - 10);
  RunFor(8.5);
  EXPECT_GE(sandbox.game.Requests<C2M_GET_ISLAND_LIST_INFO>().size(), asked + 2);
}

TEST_F(IslandPlay, TheMonthCardsTeamOffersTheCardWithoutItAndTheUnlockWithIt) {
  const Ref<GangMainPanel> guild = OpenTab();
  Tap(TeamItem(guild, 3));
  const Ref<IslandYuekaTipsPanel> offer = WaitForPanel<IslandYuekaTipsPanel>();
  WaitUntil("the offer shown", [&] { return offer->Visible(); });
  EXPECT_TRUE(offer->FindChild("not_plus")->IsActiveSelf());
  EXPECT_FALSE(offer->FindChild("is_plus")->IsActiveSelf());
  PressBack();
  WaitUntil("the offer closed", [&] { return !offer->IsShow(); });
  RunFor(1);  // The offer's hide plays out.

  PluginMM::charge->model->month_plusinfo = Make<PackMonthCard::month_card_info>([](auto& m) { m.haveCard = true; });
  Tap(TeamItem(guild, 3));
  const Ref<IslandYuekaTipsPanel> unlock = WaitForPanel<IslandYuekaTipsPanel>();
  WaitUntil("the unlock shown", [&] { return unlock->Visible(); });
  EXPECT_TRUE(unlock->FindChild("is_plus")->IsActiveSelf());
  EXPECT_NE(unlock->GetText("btn_unlock/Text").find("200"), std::string::npos);
  Tap(unlock->FindChild("btn_unlock"));
  const Ref<CommonMessagePanel> ask = WaitForPanel<CommonMessagePanel>();
  WaitUntil("the question", [&] { return ask->Visible(); });
  Tap(ask->FindChild("btn1"));
  WaitUntil("the unlock sent", [&] { return !sandbox.game.Requests<C2M_UNLOCK_ISLAND_TEAM>().empty(); });
}

}  // namespace
}  // namespace dravik
