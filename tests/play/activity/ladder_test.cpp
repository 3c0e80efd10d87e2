// The ladder of the festival against the sandbox: its lists and boards, a claim refused and then made, and a fight's
// scores kept as the stage's best.

#include "core/module/plugin_mm.h"
#include "data/entity/tollgate.h"
#include "features/activity/active_tollgate_control.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/campaign/tollgate_messages.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/game/sample_tables.h"
#include "tests/play/play.h"
#include "ui/common/reward/common_reward_panel.h"

namespace dravik {
namespace {

using namespace PackActivityTollgate;

constexpr int kFestival = 7;

class LadderPlay : public PlayTest {
 protected:
  Ref<B2C_ACTIVITY_TOLLGATE_LIST> ListOf(int difficult) const {
    return PluginMM::active_tollgate->model->GetTollgateList(kFestival, difficult);
  }

  /// The sandbox takes a won fight of each easy stage.
  void WinTheEasyStages() {
    sandbox.game.ForEachSession([](sandbox::Session& session) {
      for (const auto& stage : sandbox::SampleRows<entity::TollgateBase>("TollgateBase")) {
        if (stage->parent_sort_id != 6 || stage->function_value1 != 1) continue;
        PackTollgate::M2C_TOLLGATE_FINISH finish;
        sandbox::FinishActivityStage(session, *stage, true, finish);
      }
    });
  }
};

TEST_F(LadderPlay, TheSandboxListsTheStagesAndBoardsAndGivesAClearedDifficultysAwardOnce) {
  EnterGame();
  const Ref<ActiveTollgateModel>& model = PluginMM::active_tollgate->model;
  for (int difficult = 1; difficult <= 3; ++difficult) model->SendC2B_ACTIVITY_TOLLGATE_LIST(kFestival, difficult);
  model->SendC2B_ACTIVITY_TOLLGATE_GET_RANK(kFestival);
  WaitUntil("the lists and boards", [&] { return ListOf(3) && model->GetRankInfo(kFestival) != nullptr; });
  const auto easy = ListOf(1);
  ASSERT_EQ(easy->items->size(), 3U);
  EXPECT_EQ((*easy->items)[0]->status, TollgateItem::STATUS_OPEN);
  EXPECT_EQ((*easy->items)[2]->status, TollgateItem::STATUS_LOCKED);
  EXPECT_EQ(easy->my_rank_id, 0);  // Nothing fought yet.
  const auto boards = PluginMM::active_tollgate->model->GetRankInfo(kFestival);
  ASSERT_EQ(boards->ranks->size(), 3U);
  EXPECT_FALSE((*boards->ranks)[0]->persons->empty());
  EXPECT_FALSE(PluginMM::active_tollgate->CheckRewardHasRedflag(kFestival));

  // Before its stages are passed the pass award is refused, and nothing comes.
  sandbox.game.RecordRequests();
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(kFestival, 1, AWARD_SORT_PASS);
  WaitUntil("the claim", [&] { return sandbox.game.Requests<C2B_ACTIVITY_TOLLGATE_GET_AWARD>().size() == 1; });
  RunFor(0.5);
  EXPECT_FALSE(UIManager::FindPanel<CommonRewardPanel>());

  WinTheEasyStages();
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_LIST(kFestival, 1);
  WaitUntil("the passed stages", [&] { return ListOf(1)->my_value > 0; });
  EXPECT_GT(ListOf(1)->my_rank_id, 0);
  EXPECT_TRUE(PluginMM::active_tollgate->CheckTongguanRewardRedflag(kFestival, 1));
  PluginMM::active_tollgate->model->SendC2B_ACTIVITY_TOLLGATE_GET_AWARD(kFestival, 1, AWARD_SORT_PASS);
  WaitForPanel<CommonRewardPanel>();
  model->SendC2B_ACTIVITY_TOLLGATE_LIST(kFestival, 1);
  WaitUntil("the claimed award", [&] { return ListOf(1)->get_chapter_award != 0; });
  EXPECT_FALSE(PluginMM::active_tollgate->CheckTongguanRewardRedflag(kFestival, 1));
}

TEST_F(LadderPlay, AFightsFourPartsComeWithTheBestBeforeItAndTheBestStays) {
  EnterGame();
  PackTollgate::M2C_TOLLGATE_FINISH first;
  PackTollgate::M2C_TOLLGATE_FINISH lost;
  sandbox.game.ForEachSession([&](sandbox::Session& session) {
    const auto stage =
        sandbox::FindSampleRow<entity::TollgateBase>("TollgateBase", [](const auto& row) { return row->id == 601021; });
    sandbox::FinishActivityStage(session, *stage, true, first);
    sandbox::FinishActivityStage(session, *stage, false, lost);
  });
  const auto& won = *first.activity_tollgate_finish;
  EXPECT_EQ(won.active_id, kFestival);
  EXPECT_EQ(won.difficult, 2);
  EXPECT_EQ(won.can_get_score, 1);
  EXPECT_EQ(won.history_max_score, 0);
  const int total = won.hurt_score + won.time_score + won.combo_score + won.left_hp_score;
  EXPECT_GT(total, 0);
  EXPECT_EQ(lost.activity_tollgate_finish->can_get_score, 0);
  EXPECT_EQ(lost.activity_tollgate_finish->history_max_score, total);  // A loss keeps the best.
}

}  // namespace
}  // namespace dravik
