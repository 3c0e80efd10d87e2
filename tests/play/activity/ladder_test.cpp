// The ladder of the festival against the sandbox: its lists and boards, a claim refused and then made, a fight's
// scores kept as the stage's best, and a fight from home by taps with a hero above the difficulty's quality.

#include "battle/control/fight_control.h"
#include "core/module/plugin_mm.h"
#include "core/scene/scene_control.h"
#include "core/scene/scene_model.h"
#include "data/defs/common_defs.h"
#include "data/entity/hero.h"
#include "data/entity/scene.h"
#include "data/entity/tollgate.h"
#include "features/activity/active_tollgate_control.h"
#include "features/activity/activity_tollgate_messages.h"
#include "features/activity/stages/active_tollgate_panels.h"
#include "features/campaign/tollgate_control.h"
#include "features/campaign/tollgate_messages.h"
#include "features/campaign/tollgate_model.h"
#include "features/hero/hero_info.h"
#include "features/lineup/zhenrong_info.h"
#include "features/lineup/zhenrong_panel.h"
#include "features/main_ui/main_ui_control.h"
#include "features/main_ui/main_ui_mode.h"
#include "features/main_ui/main_ui_panel.h"
#include "sandbox/player/player.h"
#include "sandbox/player/tour/roads.h"
#include "sandbox/server/activities.h"
#include "sandbox/server/fights.h"
#include "sandbox/server/game/sample_tables.h"
#include "tests/play/play.h"
#include "ui/common/reward/common_reward_panel.h"
#include "ui/framework/helpers/mygui_ext.h"
#include "ui/framework/panel/ui_manager.h"
#include "ui/widgets/list/list.h"

namespace dravik {
namespace {

using namespace PackActivityTollgate;

constexpr int kFestival = 7;
/// Garrick, of quality 5, and the easy difficulty's highest quality.
constexpr int32_t kGarrick = 9;
constexpr int kEasyQuality = 3;
constexpr uint32_t kWinningSeed = 1;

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

/// The ways out of the ladder's finish: its leave, its close and the back key.
class LadderFinish : public LadderPlay, public testing::WithParamInterface<std::string_view> {};

// The easy line-up with Garrick put in: the tips list the heroes above quality 3 before the fight, whose scene shows no
// bars; the finish adds up its four parts and marks the first score a record. Each way out of it leaves the battle for
// the ladder, since the finish alone hidden would leave the player on the ended battle's field.
TEST_P(LadderFinish, AHeroAboveTheQualityIsToldBeforeTheFightWhoseFinishAddsUpItsScoreAndLeadsHome) {
  ReachHome();
  sandbox::Roads::OpenPeriodActivity(*this, kFestival);
  Tap("activity_tiaozhan");
  const Ref<ActiveTollgateMainPanel> ladder = WaitForPanel<ActiveTollgateMainPanel>();
  WaitUntil("the three lists", [&] { return ListOf(1) && ListOf(2) && ListOf(3); });
  RunFor(0.5);
  const Weak<List> stages = ladder->FindChild<List>("stage_info/scroll_rect_stage/content");
  ASSERT_GT(stages->ItemCount(), 0);
  EXPECT_EQ(mygui_ext::GetData(stages->GetItem(0)).As<TollgateItem>()->status, TollgateItem::STATUS_OPEN);
  Tap(mygui_ext::FindChild(stages->GetItem(0), "stage"));
  const Ref<ZhenrongPanel> editor = WaitForPanel<ZhenrongPanel>();
  WaitUntil("the editor shown", [&] { return editor->Visible(); });
  EXPECT_EQ(editor->ZhenrongView->Wanfaid, 9);
  sandbox::Roads::PutHeroInLineup(*this, editor, kGarrick);
  sandbox.game.RecordRequests();
  Tap(editor->FindChild("btn2"));  // The fight button with its stamina.

  const Ref<ActiveTollgateTipsPanel> tips = WaitForPanel<ActiveTollgateTipsPanel>();
  WaitUntil("the tips shown", [&] { return tips->Visible(); });
  ASSERT_FALSE(tips->heroInfos.empty());
  bool told = false;
  for (const Ref<ZhenRongHeroInfo>& place : tips->heroInfos) {
    EXPECT_GT(place->ch_hero->qualityinfo()->quality, kEasyQuality);
    told = told || place->ch_hero->ch_heroid() == kGarrick;
  }
  EXPECT_TRUE(told);
  EXPECT_EQ(tips->FindChild<List>("condition_info/hero_list")->ItemCount(), tips->heroInfos.size());
  EXPECT_TRUE(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().empty());  // Not before the tips' answer.

  sandbox::SeedFights(kWinningSeed);
  Tap(tips->FindChild("btn_countiune"));
  WaitUntil("the ladder's battle", [] { return PluginMM::fight->IsFighting && PluginMM::scene->IsSceneLoaded(); });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, ActiveTollgateControl::kSceneSort);
  EXPECT_EQ(sandbox.game.Requests<PackTollgate::C2M_TOLLGATE_ENTRY_NEW>().size(), 1);
  EXPECT_EQ(PluginMM::mainUI->mainui_panel->cur_mode(), MainUIMode::None);  // Home's bars stay away.
  ASSERT_TRUE(sandbox::Player(sandbox::Player::Style::kSensible).PlayBattle().is_win);

  const Ref<ActiveTollgateFinishPanel> finish = WaitForPanel<ActiveTollgateFinishPanel>();
  WaitUntil("the finish shown", [&] { return finish->Visible(); });
  const auto& score = *PluginMM::tollgate->model->_finish_info->activity_tollgate_finish;
  ASSERT_EQ(score.can_get_score, 1);
  EXPECT_TRUE(finish->FindChild("title_win")->IsActiveSelf());
  EXPECT_EQ(finish->GetText("item_result/score/score"),
            ToText(score.hurt_score + score.time_score + score.combo_score + score.left_hp_score));
  EXPECT_TRUE(finish->FindChild("item_result/score/icon_new_record")->IsActiveSelf());

  if (GetParam() == "back") PressBack();
  else Tap(finish->FindChild(GetParam()));
  WaitUntil("the ladder again", [&] {
    const Ref<ActiveTollgateMainPanel> again = UIManager::FindPanel<ActiveTollgateMainPanel>();
    return again && again != ladder && again->Visible() && again->Tag() == "tiaozhan";
  });
  EXPECT_EQ(PluginMM::scene->model->SceneBase->scene_sort_id, SceneDefs::SCENE_SORT_ID_NORMAL_MCITY);
}
INSTANTIATE_TEST_SUITE_P(Ways, LadderFinish, testing::Values("btn_leave", "btn_exit", "back"), [](const auto& info) {
  return std::string(info.param == "back" ? "BackKey" : info.param == "btn_exit" ? "Close" : "Leave");
});

}  // namespace
}  // namespace dravik
