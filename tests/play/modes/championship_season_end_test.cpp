// The season's end: its reward opened at the town, whether it ends at home, away from the town or during a battle of
// its own, and claimed from the mail.

#include <chrono>
#include <thread>

#include "tests/play/modes/championship_play.h"

namespace dravik {
namespace {

using namespace PackChampionships;

/// A season that ends while the player is away from the town keeps its reward in the mail, which opens it as the town
/// is entered.
TEST_F(ChampionshipPlay, ASeasonsEndAwayFromTheTownOpensItsRewardAtTheTownsEntry) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::SendEntry(session, kHomeWithoutTown); });
  WaitUntil("home without the town", [] {
    return PluginMM::scene->model->SceneBase->id == kHomeWithoutTown && PluginMM::scene->IsSceneLoaded();
  });
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 1);
  WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  RunFor(1);
  EXPECT_FALSE(FindOne<ChampionshipEndRewardPanel>());

  sandbox.game.ForEachSession([](sandbox::Session& session) { sandbox::EnterHome(session); });
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
}

/// At the season's end at home the reward opens at once; its claim shows the items, whose confirmation closes it, and
/// the mail no longer holds it. The hub no longer shows the season that ended.
TEST_F(ChampionshipPlay, TheSeasonsEndOpensItsRewardAtTheTownWhoseClaimShowsItsItems) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() + 1);
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  // Other rewards that arrive while it opens, such as other modes' that the same day brings, open no second.
  PluginMM::mailbox->model->RecvOtherReward.Invoke();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  PluginMM::mailbox->model->RecvOtherReward.Invoke();
  RunFor(0.5);
  EXPECT_EQ(FindOne<ChampionshipEndRewardPanel>(), ended);
  int shown = 0;
  for (const Ref<PanelInfo>& info : UIManager::PanelList())
    shown += As<ChampionshipEndRewardPanel>(info->panel) != nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(mygui_ext::GetText(ended->FindChild("player_info/info1/Text1")), "0");
  // The marker counts the share down as it climbs, and settles on the rank.
  const Weak<SceneObject> marker = ended->FindChild("result_info/img_toplist_info/progress_bar/item/content/text");
  WaitUntil("the marker climbing", [&] { return mygui_ext::GetText(marker).ends_with("%"); });
  // The climb takes its seconds on the device's clock, not the game's.
  for (int wait = 0; wait < 80 && mygui_ext::GetText(marker).ends_with("%"); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    RunFor(0.1);
  }
  const auto& outcome = *PluginMM::championship->GetEndReward()->incomes;
  EXPECT_EQ(mygui_ext::GetText(marker),
            ChampionshipControl::GetRankStr(std::stoi(*outcome.var2), std::stoi(*outcome.var3)));

  Tap(ended->FindChild("btn_leave"));
  const Ref<CommonRewardPanel> items = WaitForPanel<CommonRewardPanel>();
  WaitUntil("the items shown", [&] { return items->Visible(); });
  EXPECT_EQ(sandbox.game.Requests<PackReward::C2M_REWARD_FETCH_OTHER>().size(), 1);
  EXPECT_FALSE(PluginMM::championship->GetEndReward());
  Tap(items->FindChild("btn_ok"));
  WaitUntil("the season's end closed", [&] { return !ended->IsShow(); });
  EXPECT_FALSE(PluginMM::championship->CheckChampionShow());
}

/// A season that ends during a battle of its own: the return to the town opens the season's window and the town's
/// entry looks for the reward too, and one reward window opens, not one for each.
TEST_F(ChampionshipPlay, ASeasonsEndDuringItsBattleOpensOneRewardOnTheReturn) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  SaveLineup(WanFaDefs::WANFA_SORT_ID_CHAMPION_SHIP_ATTACK, SeasonKey());
  sandbox::SeedFights(1);
  // The season's last seconds, which the battle outlasts.
  const int32_t end = model().global_info->active->end_time;
  AdvanceServerClock(end - TimeUtils::GetServerTimeSec() - 3);
  model().SendC2M_CHAMPION_SHIP_START_PK();
  WaitUntil("the championship's battle",
            [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  sandbox::Player().PlayBattle();
  ASSERT_GT(TimeUtils::GetServerTimeSec(), end);
  WaitUntil("the season's reward", [] { return PluginMM::championship->GetEndReward() != nullptr; });
  const Ref<ChampionshipFinishPanel> result = WaitForPanel<ChampionshipFinishPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  Tap(result->FindChild("btn_ok"));
  const Ref<ChampionshipEndRewardPanel> ended = WaitForPanel<ChampionshipEndRewardPanel>();
  WaitUntil("the season's end shown", [&] { return ended->Visible(); });
  RunFor(1);
  int shown = 0;
  for (const Ref<PanelInfo>& info : UIManager::PanelList())
    shown += As<ChampionshipEndRewardPanel>(info->panel) != nullptr;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(FindOne<ChampionshipEndRewardPanel>(), ended);
}

/// The versus window stays open when the server reports no season running, as between two seasons: the change of the
/// attack then opens no editor, since there are no season's rules to edit under, and logs nothing.
TEST_F(ChampionshipPlay, TheVersusChangesNoAttackOnceNoSeasonRuns) {
  ReachHome();
  WaitUntil("the season and the standing", [] { return model().global_info && model().info_data; });
  SignUp();
  const Ref<ChampionshipVsPanel> versus = ChampionshipVsPanel::ShowPanel();
  WaitUntil("the versus shown", [&] { return versus->Visible(); });
  sandbox.game.ForEachSession(
      [](sandbox::Session& session) { session.Send(New<M2C_CHAMPION_SHIP_GET_GLOBAL_INFO>()); });
  WaitUntil("no season", [] { return !model().global_info->active; });
  Tap(versus->FindChild("btn_replace"));
  RunFor(1);
  const Ref<ZhenrongPanel> editor = PluginMM::zhenrong->zhenrongpanel;
  EXPECT_FALSE(editor && editor->IsShow());
  EXPECT_TRUE(versus->IsShow());
}

}  // namespace
}  // namespace dravik
