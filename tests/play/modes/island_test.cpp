// The island expeditions against the sandbox, through the guild window's tab: the result of the team that came back,
// its like and its reward, the points that unlock a team, and the refusals of the task and lent heroes' windows.

#include "core/module/plugin_mm.h"
#include "features/island/island_explore_control.h"
#include "features/island/island_expore_help_panel.h"
#include "features/island/island_expore_result_panel.h"
#include "features/island/island_expore_task_panel.h"
#include "features/island/island_messages.h"
#include "tests/play/play.h"
#include "tests/ui/panels/modes/island_host.h"
#include "ui/framework/panel/ui_manager.h"

namespace dravik {
namespace {

using namespace PackIslandExplore;

class IslandPlay : public PlayTest {
 public:
  IslandPlay() { sandbox.game.RecordRequests(); }

  static IslandExploreModel& model() { return *PluginMM::island->model; }

  /// The tab, once the guild's opening has brought the islands and the heroes on offer.
  void OpenTab() {
    ReachHome();
    ShowNew<ExpeditionTabHost>();
    PluginMM::island->OnShowGangPanel();
    WaitUntil("the islands and the heroes on offer", [] { return model().ExploreInfo && model().HelpHeroList; });
    RunFor(0.3);
  }

  static Ref<TeamList> Team(int32_t id) {
    return model().ExploreInfo->team_list->Find([&](const auto& t) { return t->team_id == id; });
  }
};

TEST_F(IslandPlay, TheTeamBackFromTheFirstIslandShowsItsPerfectResultAndItsRewardBringsThePointsOfTheNextTeam) {
  OpenTab();
  EXPECT_EQ(sandbox.game.Requests<C2M_GET_ISLAND_LIST_INFO>().size(), 2);  // At the first scene and at the guild.
  EXPECT_EQ(model().SelfHelpList->size(), 2);
  ASSERT_EQ(Team(2)->state, 3);
  Tap("btn_reward");
  const Ref<IslandExporeResultPanel> result = WaitForPanel<IslandExporeResultPanel>();
  WaitUntil("the result shown", [&] { return result->Visible(); });
  EXPECT_EQ(result->GetText("precent_info/num"), "86%");
  EXPECT_EQ(result->Result->hero_datail.size(), 4);
  Tap("btn_zan");
  WaitUntil("the like", [&] { return !sandbox.game.Requests<C2M_GIVE_A_LIKE>().empty(); });
  RunFor(0.3);
  Tap("btn_zan");
  RunFor(0.3);
  EXPECT_EQ(sandbox.game.Requests<C2M_GIVE_A_LIKE>().size(), 1);  // Once liked, the button sends nothing.

  Tap("btn_ok");
  WaitUntil("the team idle again", [] { return Team(2)->state == 1; });
  EXPECT_EQ(*model().ExploreInfo->explore_point, 110);
  EXPECT_EQ(Team(4)->state, 0);
  model().UnLockTeam(4);
  WaitUntil("team 4 unlocked", [] { return Team(4)->state == 1; });
}

TEST_F(IslandPlay, TheTaskRefusesABusyLentHeroAndTheLentHeroesWindowASixthAndKeepsTheModelsListUntilConfirmed) {
  OpenTab();
  const auto task = ShowNew<IslandExporeTaskPanel>(10112, 1);
  WaitUntil("the task shown", [&] { return task->Visible(); });
  const auto busy = model().HelpHeroList->Find([](const auto& h) { return h->next_use_time.value_or(0) > 0; });
  ASSERT_TRUE(busy);
  Tap("hero_item_4");
  RunFor(0.3);
  EXPECT_EQ(task->Places()[3].ch_hero_id, 0);
  Tap("btn_exit");
  RunFor(0.3);

  const Array<int32_t> before = model().SelfHelpList.Copy();
  PluginMM::island->ShowHelpPanel();
  const Ref<IslandExporeHelpPanel> help = WaitForPanel<IslandExporeHelpPanel>();
  WaitUntil("the help shown", [&] { return help->Visible(); });
  Tap("btn_edit");
  RunFor(0.3);
  EXPECT_EQ(model().SelfHelpList.Copy(), before);
  Tap("btn_exit");
  RunFor(0.3);
  EXPECT_EQ(model().SelfHelpList.Copy(), before);  // Leaving unconfirmed sends nothing and keeps the list.
  EXPECT_TRUE(sandbox.game.Requests<C2M_SET_HELP_TEAM_ZHENGRONG>().empty());
}

}  // namespace
}  // namespace dravik
